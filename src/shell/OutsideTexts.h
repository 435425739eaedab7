#pragma once
#include <QtGlobal>

namespace vantrel {

// Texts the program shows outside its interface, which the build writes from the translation
// files into each language: the command line's usage and the lines said before a window
// opens, of `vantrel` and `vantrel-widget` (cmake/FreeSpaceTexts.cmake), the
// desktop entries and the AppStream metainfo (cmake/MenuEntries.cmake, from the templates in
// resources/). Listed here so that they are translatable source texts like the others.
// Keywords are a list ending in ";", as the desktop entry writes it.
inline constexpr const char* outsideTexts[] = {
    // The usage (`vantrel --help`).
    QT_TRANSLATE_NOOP("Vantrel", "Cách dùng:"),
    QT_TRANSLATE_NOOP("Vantrel", "Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước."),
    QT_TRANSLATE_NOOP("Vantrel", "Mở Vantrel và quét ổ đĩa."),
    QT_TRANSLATE_NOOP("Vantrel", "In dung lượng trống của ổ chứa thư mục nhà rồi thoát."),
    QT_TRANSLATE_NOOP("Vantrel", "Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình."),
    QT_TRANSLATE_NOOP("Vantrel", "Mở Vantrel ở một trang: %1."),
    QT_TRANSLATE_NOOP("Vantrel", "In hướng dẫn này rồi thoát."),
    QT_TRANSLATE_NOOP("Vantrel", "In phiên bản rồi thoát."),
    QT_TRANSLATE_NOOP("Vantrel", "Không có tuỳ chọn %1."),
    QT_TRANSLATE_NOOP("Vantrel", "Tuỳ chọn %1 chỉ dùng cùng với %2."),
    QT_TRANSLATE_NOOP("Vantrel", "Không nhận đối số %1."),
    // Said before a window opens, by `vantrel` and `vantrel-widget`.
    QT_TRANSLATE_NOOP("Vantrel", "Không mở được cửa sổ: không có màn hình nào (X11 hoặc Wayland) để hiện nó."),
    QT_TRANSLATE_NOOP("Vantrel", "Thư mục nhà %1 không có: cài đặt và lịch sử sẽ không được lưu."),
    // The widget's usage (`vantrel-widget --help`), besides the texts it shares with the above.
    QT_TRANSLATE_NOOP("Vantrel", "Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước)."),
    QT_TRANSLATE_NOOP("Vantrel", "Tuỳ chọn %1 nhận một trong các giá trị: %2."),
    // The application's desktop entry and metainfo.
    QT_TRANSLATE_NOOP("Vantrel", "Dọn dẹp ổ đĩa"),
    QT_TRANSLATE_NOOP("Vantrel", "Xem dung lượng ổ đĩa đi đâu và giải phóng an toàn"),
    QT_TRANSLATE_NOOP("Vantrel", "dung lượng;ổ đĩa;dọn dẹp;bộ nhớ đệm;tệp lớn;tệp trùng lặp;gỡ ứng dụng;"),
    QT_TRANSLATE_NOOP("Vantrel", "Dung lượng trống"),
    QT_TRANSLATE_NOOP("Vantrel", "Quét ổ đĩa bằng Vantrel"),
    QT_TRANSLATE_NOOP("Vantrel",
                      "Vantrel đo bộ nhớ đệm, nhật ký, dữ liệu lập trình và các thư mục cá nhân trong thư mục nhà, "
                      "xếp mỗi mục theo mức an toàn và chỉ xoá những gì bạn đã xem và xác nhận."),
    QT_TRANSLATE_NOOP("Vantrel",
                      "Vantrel còn có bản đồ dung lượng, tệp lớn, tệp trùng lặp, gỡ ứng dụng cùng tệp còn sót, dịch "
                      "vụ khởi động, theo dõi hệ thống và lịch sử dung lượng trống. Chương trình nhỏ vantrel-widget "
                      "hiện dung lượng trống trên màn hình nền."),
    // The widget's desktop entry.
    QT_TRANSLATE_NOOP("Vantrel", "Dung lượng trống Vantrel"),
    QT_TRANSLATE_NOOP("Vantrel", "Tiện ích dung lượng trống"),
    QT_TRANSLATE_NOOP("Vantrel", "Dung lượng trống của ổ chính. Bấm để mở Vantrel."),
    QT_TRANSLATE_NOOP("Vantrel", "dung lượng trống;ổ đĩa;tiện ích;"),
    QT_TRANSLATE_NOOP("Vantrel", "Cỡ vừa"),
};

}  // namespace vantrel

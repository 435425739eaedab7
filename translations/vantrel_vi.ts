<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="vi">
    <context>
        <name>Vantrel</name>
        <message>
            <source>dung lượng trống đo được %1 (macOS có thể cập nhật chậm)</source>
            <translation>dung lượng trống đo được %1 (hệ thống có thể cập nhật chậm)</translation>
        </message>
        <message>
            <source>+%1 macOS có thể giải phóng</source>
            <translation>+%1 hệ thống có thể giải phóng</translation>
        </message>
        <message>
            <source>Dữ liệu build Xcode trong /private/tmp. Xcode có thể tạo lại khi build.</source>
            <translation>Dữ liệu build Xcode trong /tmp. Xcode có thể tạo lại khi build.</translation>
        </message>
        <message>
            <source>Tệp tạm của bạn trong /private/tmp (macOS dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</source>
            <translation>Tệp tạm của bạn trong /tmp (hệ thống thường dọn khi khởi động lại); kiểm tra trước — chỉ chuyển vào Thùng rác.</translation>
        </message>
        <message>
            <source>Build Xcode trong /private/tmp</source>
            <translation>Tệp tạm và dữ liệu build trong /tmp</translation>
        </message>
        <message>
            <source>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua ~/Library, tệp ẩn và nội dung bên trong gói (.app, thư viện Ảnh).</source>
            <translation>Chỉ nhóm các tệp giống hệt nhau từng byte (so bằng SHA-256). Bỏ qua tệp và thư mục ẩn.</translation>
        </message>
        <message>
            <source>Cảnh báo nền (menu bar)</source>
            <translation>Cảnh báo nền (khay hệ thống)</translation>
        </message>
        <message>
            <source>Thông báo đang bị macOS chặn</source>
            <translation>Thông báo đang bị màn hình nền chặn</translation>
        </message>
        <message>
            <source>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong Cài đặt hệ thống để nhận cảnh báo.</source>
            <translation>Các tuỳ chọn bên dưới vẫn được lưu. Cho phép Vantrel gửi thông báo trong phần cài đặt thông báo của màn hình nền để nhận cảnh báo.</translation>
        </message>
        <message>
            <source>Đã tắt (hoặc chờ duyệt trong System Settings → Login Items).</source>
            <translation>Đã tắt (hoặc chưa có trong danh sách tự khởi động).</translation>
        </message>
        <message>
            <source>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc. macOS có thể bảo vệ riêng Mail, Safari và dữ liệu ứng dụng khác.</source>
            <translation>Kết quả dưới đây chỉ áp dụng cho các thư mục được thử đọc: thư mục nhà, bộ nhớ đệm chung (~/.cache) và Thùng rác (~/.local/share/Trash). Thư mục khác có thể có quyền riêng.</translation>
        </message>
        <message>
            <source>Cấp quyền chỉ cho phép kiểm tra; không tự xoá tệp. Sau khi đổi quyền trong macOS, có thể cần mở lại ứng dụng.</source>
            <translation>Việc kiểm tra chỉ đọc, không xoá tệp nào. Sau khi đổi quyền của thư mục, bấm Kiểm tra lại.</translation>
        </message>
        <message>
            <source>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Ứng dụng chỉ dùng Internet để kiểm tra bản cập nhật mới. Bạn có thể tắt trong Cài đặt → Chung; khi tắt, ứng dụng không kết nối Internet. Không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong thư mục bạn đã cấp quyền.
• Dữ liệu duy nhất app lưu là lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và tuỳ chọn giao diện, lưu cục bộ trong vùng dữ liệu riêng của app. Gỡ app sẽ xoá các dữ liệu này.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Quyền truy cập thư mục có thể thu hồi bất cứ lúc nào trong System Settings.</source>
            <translation>Vantrel không thu thập, không lưu trữ ngoài máy và không chia sẻ dữ liệu cá nhân của bạn.

• Bản Vantrel này không bao giờ kết nối Internet: không kiểm tra cập nhật, không có phân tích (analytics), quảng cáo hay SDK bên thứ ba.
• Việc quét thư mục, tính dung lượng và gợi ý dọn dẹp chạy hoàn toàn trên máy của bạn, chỉ trong những thư mục tài khoản của bạn được phép đọc.
• App lưu trên máy: lịch sử dung lượng trống của ổ đĩa (thời điểm, dung lượng trống/tổng) và lịch sử quét (dung lượng của vài thư mục cá nhân sau mỗi lần quét) trong ~/.local/share/Vantrel; tuỳ chọn, đường dẫn các mục trong giỏ chờ xoá và của các bản backup khi chuyển thư mục ra ổ ngoài trong ~/.config/Vantrel/Vantrel.ini. Gỡ app không xoá các tệp này; bạn có thể tự xoá chúng.
• Tệp chỉ bị xoá hoặc chuyển vào Thùng rác khi bạn xác nhận. Việc đọc thư mục tuân theo quyền của tệp, bạn có thể đổi bất cứ lúc nào.</translation>
        </message>
        <message>
            <source>Mở trong Finder</source>
            <translation>Mở trong trình quản lý tệp</translation>
        </message>
        <message>
            <source>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần.</source>
            <translation>Bộ nhớ đệm, nhật ký và dữ liệu tạm mà hệ thống hoặc ứng dụng tự tạo lại khi cần.</translation>
        </message>
        <message>
            <source>Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.</source>
            <translation>Dung lượng trống: %1 → %2 (%3). Hệ thống có thể cập nhật chậm vài giây.</translation>
        </message>
        <message>
            <source>có thể cần cấp Full Disk Access</source>
            <translation>có thể cần quyền đọc thư mục</translation>
        </message>
        <message>
            <source>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần Full Disk Access. (Không đụng ~/Library/Mail.)</source>
            <translation>Tệp đính kèm Mail đã mở; tải lại được từ máy chủ mail khi mở lại thư. Cần quyền đọc thư mục này. (Không đụng thư mục thư.)</translation>
        </message>
        <message>
            <source>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.</source>
            <translation>Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong trình quản lý tệp.</translation>
        </message>
        <message>
            <source> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel không tự xoá bản sao đó.</source>
            <translation> Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong trình quản lý tệp; Vantrel không tự xoá bản sao đó.</translation>
        </message>
        <message>
            <source>Hiện trong Finder</source>
            <translation>Hiện trong trình quản lý tệp</translation>
        </message>
        <message>
            <source>Finder</source>
            <translation>Trình quản lý tệp</translation>
        </message>
        <message>
            <source>Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · viền trắng = đã trong giỏ</source>
            <translation>Bấm ô thư mục để vào sâu · chuột phải: trình quản lý tệp / thêm vào giỏ · viền trắng = đã trong giỏ</translation>
        </message>
            <message>
            <source>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2</source>
            <translation>Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy mở thư mục của ứng dụng trong trình quản lý tệp và kiểm tra quyền truy cập. %2</translation>
        </message>
        <message>
            <source>Gỡ lỗi: %1 — dùng System Settings → Login Items.</source>
            <translation>Gỡ lỗi: %1 — dùng mục ứng dụng khởi động trong cài đặt của môi trường làm việc.</translation>
        </message>
        <message>
            <source>App của Apple được ẩn (không gỡ được).</source>
            <translation>Ứng dụng của hệ thống được ẩn (không gỡ được).</translation>
        </message>
                <message>
            <source>Tìm theo tên / bundle id</source>
            <translation>Tìm theo tên / ID ứng dụng</translation>
        </message>
        <message>
            <source>Đoán theo tên/bundle id không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</source>
            <translation>Đoán theo tên/ID ứng dụng không khớp app nào đã cài — CÂN NHẮC, chỉ chuyển vào Thùng rác.</translation>
        </message>
        <message>
            <source>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính</source>
            <translation>Ổ ngoài: %1 — gỡ app giải phóng ổ ngoài; tệp liên quan trong thư mục nhà vẫn nằm ở ổ chính</translation>
        </message>
        <message>
            <source>Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</source>
            <translation>Swap lớn: RAM thiếu nên hệ thống ghi ra ổ. Không xoá tay được — khởi động lại máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.</translation>
        </message>
        <message>
            <source>Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.</source>
            <translation>Không đọc được cảm biến — hiện trạng thái nhiệt của hệ thống.</translation>
        </message>
        <message>
            <source>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. macOS: %1.</source>
            <translation>Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh &lt;80°C · vàng 80–90 · đỏ ≥90. Hệ thống: %1.</translation>
        </message>
        <message>
            <source>Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</source>
            <translation>Tính từ bộ đếm giao diện của nhân (/sys/class/net) mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng ra ngoài.</translation>
        </message>
        <message>
            <source>Khởi động lại: menu Apple → Restart. App không tự restart máy.</source>
            <translation>Khởi động lại: menu nguồn của môi trường làm việc → Khởi động lại. App không tự restart máy.</translation>
        </message>
        <message>
            <source>Launch Agents</source>
            <translation>Dịch vụ nền</translation>
        </message>
        <message>
            <source>Dịch vụ nền (launchd)</source>
            <translation>Dịch vụ nền (systemd)</translation>
        </message>
        <message>
            <source>Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</source>
            <translation>Dịch vụ systemd của bạn (~/.config/systemd/user) tắt/bật ngay; dịch vụ trong /etc/systemd cần quyền quản trị: polkit sẽ hỏi mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy).</translation>
        </message>
        <message>
            <source>Cần quyền quản trị — macOS sẽ hỏi mật khẩu</source>
            <translation>Cần quyền quản trị — polkit sẽ hỏi mật khẩu</translation>
        </message>
        <message>
            <source>

Dịch vụ hệ thống: macOS sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</source>
            <translation>

Dịch vụ hệ thống: polkit sẽ hỏi mật khẩu quản trị (Vantrel không thấy mật khẩu).
Lệnh sẽ chạy:
</translation>
        </message>
        <message>
            <source>Login Items</source>
            <translation>Mở cùng máy</translation>
        </message>
        <message>
            <source>Mở cùng máy (Login Items)</source>
            <translation>Mở cùng máy (tự khởi động)</translation>
        </message>
        <message>
            <source>Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có thể không hiện ở đây — xem trong System Settings.</source>
            <translation>Danh sách từ các mục tự khởi động (~/.config/autostart và /etc/xdg/autostart). App tự chạy bằng dịch vụ systemd không hiện ở đây — xem tab Dịch vụ nền.</translation>
        </message>
        <message>
            <source>Mở System Settings</source>
            <translation>Mở cài đặt tự khởi động</translation>
        </message>
        <message>
            <source>Không đọc được (cần quyền Automation cho System Events): %1</source>
            <translation>Không đọc được các mục tự khởi động: %1</translation>
        </message>
        <message>
            <source>Gỡ %1 khỏi Login Items?</source>
            <translation>Gỡ %1 khỏi danh sách tự khởi động?</translation>
        </message>
        <message>
            <source>App không bị xoá, chỉ không tự mở khi đăng nhập. macOS có thể hỏi quyền Automation lần đầu.</source>
            <translation>App không bị xoá, chỉ không tự mở khi đăng nhập: mục được ẩn bằng một bản sao trong ~/.config/autostart.</translation>
        </message>
        <message>
            <source>Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor.</source>
            <translation>Không kiểm tra được app treo trên hệ thống này (cần phiên X11). Xem trình quản lý tác vụ của hệ thống.</translation>
        </message>
        <message>
            <source>Cache bản đồ Apple.</source>
            <translation>Cache bản đồ.</translation>
        </message>
        <message>
            <source>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.
</source>
            <translation>Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ Thùng rác.
</translation>
        </message>
        <message numerus="yes">
            <source>- %n app (không tính app Apple), tổng %1
</source>
            <translation>
                <numerusform>- %n app (không tính app hệ thống), tổng %1
</numerusform>
            </translation>
        </message>
        <message>
            <source>Đã gỡ %1 khỏi Login Items (app vẫn còn).</source>
            <translation>Đã gỡ %1 khỏi danh sách tự khởi động (app vẫn còn).</translation>
        </message>
        <message>
            <source>Swap (hết khi restart)</source>
            <translation>Swap đang dùng trên ổ</translation>
        </message>
        <message>
            <source>Thùng rác của ổ hệ thống — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</source>
            <translation>Thùng rác trong thư mục nhà của bạn — xoá vĩnh viễn, kiểm tra trước nếu cần lấy lại file.</translation>
        </message>
        <message>
            <source>Ảnh / Photos Library.</source>
            <translation>Ảnh của bạn.</translation>
        </message>
        <message>
            <source>Video / project (CapCut, Final Cut).</source>
            <translation>Video và project dựng phim.</translation>
        </message>
        <message>
            <source>iCloud Drive; xoá là mất dữ liệu trên cloud.</source>
            <translation>Bộ nhớ đám mây; xoá là mất dữ liệu trên cloud.</translation>
        </message>
        <message>
            <source>Application Support không khớp app nào đã cài — có thể còn sót sau khi gỡ.</source>
            <translation>Dữ liệu ứng dụng không khớp app nào đã cài — có thể còn sót sau khi gỡ.</translation>
        </message>
        <message>
            <source>Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</source>
            <translation>Dung lượng trống của ổ chứa thư mục nhà. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng dưới 5% hoặc 10 GB. Bấm để mở Vantrel.</translation>
        </message>
        <message>
            <source>Cấu hình công cụ dòng lệnh.</source>
            <translation>Cài đặt của mọi ứng dụng và công cụ dòng lệnh.</translation>
        </message>
    </context>
</TS>

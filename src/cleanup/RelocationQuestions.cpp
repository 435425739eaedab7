/*
 * Builds the wording of the questions RelocationVM puts to the user; nothing is asked or changed
 * here. A relocation takes the confirmation first and the folder choice after it, while cleaning a
 * backup has a single confirmation of its own.
 */
#include "cleanup/RelocationQuestions.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "platform/system/SystemPaths.h"

namespace vantrel {

// RelocationVM passes the last part of the cleaned source path, so "/a/b/" is asked about as "b".
ConfirmQuestion relocationQuestion(const QString& name) {
    return ConfirmQuestion{
        Vantrel::tr("Chuyển “%1” sang ổ ngoài?").arg(name),
        Vantrel::tr("Dữ liệu sẽ được sao chép, kiểm tra nội dung rồi tạo liên kết tại vị trí cũ. Hãy thoát ứng dụng "
                    "đang dùng thư mục trước khi tiếp tục.\n\nỔ ngoài phải luôn được kết nối khi sử dụng dữ liệu; một "
                    "số ứng dụng không hỗ trợ liên kết này. Bản gốc được giữ làm backup, vì vậy chưa giải phóng dung "
                    "lượng ổ chính. Bạn chỉ dọn backup sau khi đã kiểm tra ứng dụng hoạt động bình thường."),
        Vantrel::tr("Chọn thư mục đích…"), false};
}

FolderQuestion relocationDestinationQuestion() {
    return FolderQuestion{QString(), platform::volumesRoot(), Vantrel::tr("Chọn nơi lưu")};
}

// Only the text shown goes through displayPath; the cleaning itself works with the record's own
// path.
ConfirmQuestion backupCleaningQuestion(const QString& backup) {
    return ConfirmQuestion{
        Vantrel::tr("Bạn đã kiểm tra ứng dụng hoạt động bình thường?"),
        Vantrel::tr("Backup %1 sẽ được chuyển vào Thùng rác, vẫn lấy lại được. Chỉ giải phóng dung lượng sau khi dọn "
                    "Thùng rác. Vantrel sẽ kiểm tra lại bản sao trước khi tiếp tục.")
            .arg(displayPath(backup)),
        Vantrel::tr("Chuyển backup vào Thùng rác"), true};
}

}  // namespace vantrel

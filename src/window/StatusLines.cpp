/*
 * Turns a count of unread folders into a warning, and zero or less into nothing; %n lets the
 * translation pick its plural form.
 */
#include "window/StatusLines.h"

#include "core/Tr.h"

namespace vantrel {

std::optional<QString> incompleteScanWarning(int unreadFolders) {
    if (unreadFolders <= 0) return std::nullopt;
    return Vantrel::tr("Có %n thư mục chưa đọc đầy đủ. Dung lượng quét có thể thiếu; kiểm tra quyền truy cập.", nullptr,
                       unreadFolders);
}

}  // namespace vantrel

/*
 * Builds the basket page's strings anew at each call; only the summary takes values.
 */
#include "engine/ui/BasketTexts.h"

#include "core/Format.h"
#include "core/Tr.h"

namespace vantrel {

QString basketSummary(qsizetype count, qint64 kb) {
    // tr receives the count, narrowed to int, for %n; arg then puts the formatted size in place of
    // %1.
    return Vantrel::tr("%n mục · %1", nullptr, int(count)).arg(fmt(kb));
}

QString basketNote() {
    return Vantrel::tr(
        "Gom từ Bản đồ dung lượng và Tệp lớn để xem lại một chỗ. Xoá = chuyển vào Thùng rác (lấy lại được).");
}

QString basketEmptyText() {
    return Vantrel::tr("Giỏ trống — bấm biểu tượng giỏ ở Bản đồ dung lượng hoặc Tệp lớn để thêm.");
}

}  // namespace vantrel

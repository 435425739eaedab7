/*
 * Tallies what a removal did and words it as one line. The sizes and the lists of failed and
 * skipped items are kept apart, and summary joins only the parts that apply.
 */
#include "storage/CleanResult.h"

#include "core/Format.h"
#include "core/Sizes.h"
#include "core/Tr.h"

#include <limits>

namespace vantrel {

void CleanResult::addDone(qint64 kb) { doneKB = addSizes(doneKB, kb); }

void CleanResult::addTrashed(qint64 kb) {
    trashedKB = addSizes(trashedKB, kb);
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (trashedItems < std::numeric_limits<int>::max()) ++trashedItems;
}

QString CleanResult::summary(qint64 freeBefore, qint64 freeAfter) const {
    QStringList parts;
    if (doneKB >= 1) parts << Vantrel::tr("Đã xoá vĩnh viễn ~%1").arg(fmt(doneKB));
    // A trashed empty file adds 0 KB yet still counts here, so it is not reported as nothing
    // processed.
    if (anyTrashed())
        parts << Vantrel::tr("Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)").arg(fmt(trashedKB));
    else if (parts.isEmpty() && failed.isEmpty() && skipped.isEmpty() && busy == 0)
        parts << Vantrel::tr("Không có mục nào được xử lý");

    if (!failed.isEmpty()) {
        QString listed = failed.mid(0, 3).join(QStringLiteral("; "));
        // At most three reasons are listed: five failures show the count 5, three lines and "…".
        if (failed.size() >= 4) listed += QStringLiteral("…");
        // One substitution pass: a reason line may itself hold "%1"-like text.
        parts << Vantrel::tr("%n mục lỗi: %1", nullptr, int(failed.size())).arg(listed);
    }
    if (busy > 0) parts << Vantrel::tr("bỏ qua %n thư mục đang được dùng", nullptr, int(busy));
    if (!skipped.isEmpty()) {
        QString listed = skipped.mid(0, 3).join(QStringLiteral("; "));
        if (skipped.size() >= 4) listed += QStringLiteral("…");
        parts << Vantrel::tr("bỏ qua %n mục: %1", nullptr, int(skipped.size())).arg(listed);
    }

    // Left out when items only went to the Trash, as that frees no space yet.
    if (doneKB > 0) {
        const qint64 change = freeAfter - freeBefore;
        // The sign is written by hand and bytes gets the magnitude: 500 before and 300 after gives
        // "−" and bytes(200).
        const QString signedChange =
            change >= 0 ? QStringLiteral("+") + bytes(change) : QStringLiteral("\u2212") + bytes(-change);
        parts << Vantrel::tr("dung lượng trống đo được %1 (macOS có thể cập nhật chậm)").arg(signedChange);
    }
    return parts.join(QStringLiteral(" · "));
}

}  // namespace vantrel

/*
 * Words the questions put before files are deleted or moved to the Trash; nothing is removed here.
 * Counts, sizes and paths come from the caller, so a text is only as fresh as the snapshot or list
 * handed in. For emptying the Trash two functions share the work: emptyTrashNotice() gives a text
 * when the bins hold no entry, and emptyTrashConfirmation() words the question when it returns
 * nothing.
 */
#include "engine/Confirmations.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "engine/CleanGroup.h"
#include "storage/DeleteFailure.h"

#include <algorithm>

namespace vantrel {

Confirmation cleanConfirmation(const QList<Item>& deletable, qint64 selectedKB,
                               const std::optional<TrashSnapshot>& held) {
    int safe = 0, caution = 0;
    bool trash = false;
    for (const Item& it : deletable) {
        // Tested before the level, so a trash finding is counted neither as safe nor as caution,
        // whatever its level.
        if (it.group() == CleanGroup::trash)
            trash = true;
        else if (it.level == Level::safe)
            ++safe;
        else if (it.level == Level::caution)
            ++caution;
    }
    // The user's own trashed files are no cache or log: the Trash is named apart, with the
    // number of items its bins held when read for this question.
    const bool trashLine = trash && held;
    // The safe line is dropped only when it would count 0 and the Trash line takes its place. With
    // 0 safe, 3 caution and no Trash it still says 0, so the caution text, which begins with a
    // line break, never opens the message.
    QString message;
    if (safe > 0 || !trashLine)
        message =
            Vantrel::tr("Mục an toàn (%1): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.")
                .arg(safe);
    if (trashLine) {
        if (!message.isEmpty()) message += QLatin1Char('\n');
        // tr() itself puts the item count in for %n, which leaves %1 for the size.
        message += Vantrel::tr("Thùng rác: xoá VĨNH VIỄN %n mục (~%1), không lấy lại được.", nullptr, held->items)
                       .arg(fmt(held->kb));
    }
    if (caution > 0)
        message += Vantrel::tr(
                       "\nMục cần cân nhắc (%1): chuyển vào Thùng rác — dọn Thùng rác mới giải phóng ổ đĩa. "
                       "Bạn đã xem lý do từng mục chưa?")
                       .arg(caution);
    return {Vantrel::tr("Xoá khoảng %1?").arg(fmt(selectedKB)), message, Vantrel::tr("Xoá")};
}

Confirmation emptyTrashConfirmation(const TrashSnapshot& held) {
    const QStringList bins = held.paths();
    QStringList shown;
    for (const QString& bin : bins) shown << displayPath(bin);
    const QString message = Vantrel::tr("Xoá VĨNH VIỄN nội dung %n thùng rác:\n", nullptr, int(bins.size())) +
                            shown.join(QLatin1Char('\n')) + Vantrel::tr("\nKhông lấy lại được.");
    // Here %n counts the items in the bins, while in the message above it counts the bins.
    const QString title = Vantrel::tr("Dọn sạch %n mục trong Thùng rác (~%1)?", nullptr, held.items).arg(fmt(held.kb));
    return {title, message, Vantrel::tr("Xoá vĩnh viễn")};
}

std::optional<TrashNotice> emptyTrashNotice(const TrashSnapshot& held) {
    // One bin with entries is enough to ask the question, even if another could not be read.
    if (held.holdsEntries()) return std::nullopt;
    // The first unreadable bin supplies the text; only when no bin has an error is the Trash
    // called empty.
    for (const TrashBinContents& bin : held.bins)
        if (bin.error) return TrashNotice{deleteFailure(*bin.error, bin.path), true};
    return TrashNotice{Vantrel::tr("Thùng rác đã trống."), false};
}

Confirmation basketConfirmation(const QList<BasketItem>& basket, qint64 kb) {
    QStringList shown;
    // first() must not be asked for more entries than there are, hence the minimum. A basket of 15
    // shows 12 paths and "…", one of exactly 12 shows no "…".
    for (const BasketItem& b : basket.first(std::min<qsizetype>(basket.size(), basketPathsListed)))
        shown << displayPath(b.path);
    QString message = shown.join(QLatin1Char('\n'));
    if (basket.size() > basketPathsListed) message += QStringLiteral("\n…");
    message += Vantrel::tr("\nVẫn lấy lại được cho tới khi bạn dọn Thùng rác.");
    // Path and size go into one arg() call, which fills both places at once, so a path that
    // contains "%2" is not filled in by mistake. The first entry is read only when the basket has
    // exactly one.
    const QString title =
        basket.size() == 1 ? Vantrel::tr("Chuyển “%1” (%2) vào Thùng rác?").arg(displayPath(basket.first().path), fmt(kb))
                           : Vantrel::tr("Chuyển %n mục (%1) vào Thùng rác?", nullptr, int(basket.size())).arg(fmt(kb));
    return {title, message, Vantrel::tr("Chuyển")};
}

Confirmation trashBigConfirmation(const QStringList& paths) {
    // Only a single path is named; for any other number, the count stands in the title and
    // paths.first() is not read.
    return {paths.size() == 1 ? Vantrel::tr("Chuyển “%1” vào Thùng rác?").arg(displayPath(paths.first()))
                              : Vantrel::tr("Chuyển %n tệp vào Thùng rác?", nullptr, int(paths.size())),
            Vantrel::tr("Vẫn lấy lại được cho tới khi bạn dọn Thùng rác."), Vantrel::tr("Chuyển")};
}

}  // namespace vantrel

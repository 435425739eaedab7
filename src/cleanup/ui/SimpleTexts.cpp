/*
 * Works out the lists, figures and wording of the cleanup page from the model's results, and draws
 * nothing itself. The lists of the review, the confirmation and a card's top three go through one
 * stable largest-first sort, so equal sizes do not swap places between screens. The review takes
 * its figure from the same source as the overview's card, and rowsNote accounts for rows that add
 * up to something else. Sizes are carried in KB, apart from the disk figures, which are in bytes.
 */
#include "cleanup/ui/SimpleTexts.h"

#include "engine/Confirmations.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "engine/CleanGroup.h"
#include "engine/RowsNote.h"
#include "engine/VM.h"

#include <algorithm>

namespace vantrel {

namespace {

// Largest first; findings of equal size keep their order.
QList<Item> largestFirst(QList<Item> list) {
    // The comparison must stay a strict >: with >= two equal sizes would each come before the
    // other, which is not an ordering the sort accepts. The list is taken by value, so the
    // caller's own order is untouched.
    std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.kb > b.kb; });
    return list;
}

bool isTrashBin(const Item& it) { return inTrashGroup(it.path); }

}  // namespace

// ---- overview ----

LevelFigures levelFigures(const VM& vm, Level level) {
    // For safe, f.kb is not the sum of f.items: the items include findings that may not be
    // removed, while recreatableKB() leaves them out. Summing the items here instead would make
    // the card promise more space than a removal can give.
    LevelFigures f;
    if (level == Level::safe) {
        for (const Item& it : vm.results().items())
            if (it.level == Level::safe && !isTrashBin(it)) f.items << it;
        f.kb = vm.results().recreatableKB();
        return f;
    }
    f.items = vm.results().items(level);
    f.kb = vm.results().total(level);
    return f;
}

// With fewer than three findings mid() returns what there is, and an empty list stays empty.
QList<Item> topThree(const QList<Item>& cardItems) { return largestFirst(cardItems).mid(0, 3); }

QString levelSummary(qsizetype count, qint64 kb) {
    if (count == 0) return Vantrel::tr("Không có mục nào");
    // tr() fills %n from the count and arg() fills %1. bytes() takes bytes, hence the factor: 2048
    // KB is passed as 2097152. A count of 0 has returned above, so a leftover size is not shown
    // beside it.
    return Vantrel::tr("%1 · %n mục", nullptr, int(count)).arg(bytes(kb * 1024));
}

QString reasonLine(const Item& item) {
    // The three values go in through one arg() call, which replaces the places in a single pass.
    // Chained calls would also replace a "%2" that happens to stand in the path.
    return Vantrel::tr("• %1 (%2) — %3").arg(item.display(), fmt(item.kb), item.why);
}

LevelCardLook levelCardLook(Level level) {
    switch (level) {
    case Level::safe:
        return {Vantrel::tr("Có thể tạo lại"),
                QStringLiteral("arrow.triangle.2.circlepath"),
                Theme::green,
                Vantrel::tr("Bộ nhớ đệm, nhật ký và dữ liệu tạm mà macOS hoặc ứng dụng tự tạo lại khi cần."),
                Vantrel::tr("Xoá xong không mất tài liệu cá nhân, nhưng ứng dụng có thể chậm hơn một lần đầu khi tạo "
                            "lại. Nội dung bị xoá vĩnh viễn, không lấy lại từ Thùng rác."),
                Vantrel::tr("Xem và chọn")};
    case Level::caution:
        return {Vantrel::tr("Cần xem lại"),
                QStringLiteral("eye"),
                Theme::yellow,
                Vantrel::tr("Dữ liệu có thể còn hữu ích, ví dụ bản sao lưu thiết bị hoặc dữ liệu công cụ lập trình."),
                Vantrel::tr("Chỉ chuyển vào Thùng rác, có thể lấy lại. Nên xem từng mục trước khi quyết định."),
                Vantrel::tr("Xem và chọn")};
    // Leaves the switch for the shared return below, which also gives the function a result after
    // the last case. Without a default label, the compiler can warn when a level is added and not
    // handled here.
    case Level::never: break;
    }
    return {Vantrel::tr("Được bảo vệ"),
            QStringLiteral("lock.shield"),
            Theme::gray,
            Vantrel::tr("Dữ liệu hệ thống hoặc ứng dụng cần để hoạt động."),
            Vantrel::tr("Vantrel không cho xoá các mục này."),
            Vantrel::tr("Xem danh sách")};
}

QString reasonsToggleTitle(bool open) { return open ? Vantrel::tr("Ẩn lý do") : Vantrel::tr("Vì sao?"); }

QString diskFreeTitle(qint64 freeBytes) { return Vantrel::tr("Ổ đĩa còn %1 trống").arg(bytes(freeBytes)); }

double usedFraction(qint64 freeBytes, qint64 totalBytes) {
    // For 500 in total and 125 free this gives 375 / 500 = 0.75. A total of 0 is divided as 1, and
    // the clamp turns the negative result of more free than total into 0, so a bar drawn from it
    // stays within its ends.
    const double used = double(totalBytes - freeBytes);
    return std::clamp(used / double(std::max<qint64>(totalBytes, 1)), 0.0, 1.0);
}

QString diskUsedLine(qint64 freeBytes, qint64 totalBytes) {
    return Vantrel::tr("Đã dùng %1 trên tổng %2.").arg(bytes(totalBytes - freeBytes), bytes(totalBytes));
}

QString scanButtonTitle(bool scanning, bool scannedBefore) {
    if (scanning) return Vantrel::tr("Đang tìm…");
    return scannedBefore ? Vantrel::tr("Tìm lại") : Vantrel::tr("Tìm những gì đang chiếm chỗ");
}

std::optional<QString> scanNote(bool scanning, qint64 recreatableKB) {
    // The note follows the scan: first that it only reads, then, once something recreatable has
    // been found, how much so far.
    if (!scanning) return std::nullopt;
    if (recreatableKB > 0) return Vantrel::tr("Đã thấy %1 có thể tạo lại, đang tìm tiếp…").arg(fmt(recreatableKB));
    return Vantrel::tr("Việc này chỉ đọc dung lượng, chưa xoá gì.");
}

bool scannedNothing(bool scanning, bool scannedBefore, bool noFindings) {
    // scannedBefore keeps a page that was never scanned from claiming there is nothing, and
    // !scanning does the same for a scan whose findings have yet to arrive.
    return !scanning && scannedBefore && noFindings;
}

QString trashCardTitle(qint64 trashKB) { return Vantrel::tr("Thùng rác") + QStringLiteral(" · ") + fmt(trashKB); }

// ---- review ----

QList<Item> reviewItems(const QList<Item>& items, Level level, bool trashOnly) {
    QList<Item> list;
    for (const Item& it : items) {
        if (it.level != level) continue;
        // trashOnly counts for the safe level alone. Safe with true keeps the bins, safe with
        // false keeps the rest, and a caution list is the same for either value.
        if (level == Level::safe && isTrashBin(it) != trashOnly) continue;
        list << it;
    }
    return largestFirst(std::move(list));
}

bool pickable(Level level) { return level != Level::never; }

QString reviewTitle(Level level, bool trashOnly) {
    // Tested before the level, because the trash list belongs to safe and would otherwise get the
    // safe card's title.
    if (trashOnly) return Vantrel::tr("Thùng rác");
    return levelCardLook(level).title;
}

QString reviewSubtitle(Level level) {
    if (!pickable(level)) return Vantrel::tr("Chỉ để xem. Vantrel không cho xoá các mục này.");
    return Vantrel::tr("Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.");
}

ReviewFigure reviewFigure(const VM& vm, Level level, bool trashOnly) {
    const QList<Item>& all = vm.results().items();
    const QList<Item> listed = reviewItems(all, level, trashOnly);
    if (trashOnly) {
        // The bins are left out of levelFigures(), so their size comes from the trash group's own
        // total. rowsNote gets the listed rows and that same total to compare.
        const qint64 kb = vm.results().total(CleanGroup::trash);
        return {levelSummary(listed.size(), kb), rowsNote(listed, all, kb)};
    }
    // Taken from levelFigures() and not added up from the rows, so the review repeats the card's
    // size exactly.
    const LevelFigures figures = levelFigures(vm, level);
    // The recreatable size leaves out the findings that may not be removed.
    return {levelSummary(listed.size(), figures.kb), rowsNote(listed, all, figures.kb, level != Level::safe)};
}

QString continueTitle(qsizetype count, qint64 selectedKB) {
    if (count == 0) return Vantrel::tr("Chọn mục để tiếp tục");
    return Vantrel::tr("Tiếp tục (%n mục, ~%1)", nullptr, int(count)).arg(fmt(selectedKB));
}

// ---- confirmation ----

QList<Item> confirmItems(const QList<Item>& deletable) { return largestFirst(deletable); }

ConfirmWording confirmWording(Level level, bool trashOnly, const QList<Item>& list, qint64 selectedKB) {
    const int count = int(list.size());
    const QString size = fmt(selectedKB);
    // One item is named; more are counted.
    const QString name = count == 1 ? displayPath(list.first().path) : QString();
    // A selection can hold safe findings even when the confirmation was opened for caution. One
    // safe finding among three caution ones is enough to make the wording permanent; testing the
    // level alone would promise that the contents can be taken back.
    const bool anySafe = std::any_of(list.begin(), list.end(), [](const Item& it) { return it.level == Level::safe; });
    ConfirmWording w;
    w.permanent = trashOnly || level == Level::safe || anySafe;
    if (!w.permanent) {
        // An empty list has count 0 and takes the counted wording, so list.first() above is
        // reached with exactly one item. Name and size again go in through one arg() call, as the
        // path may contain a percent sign and a digit.
        w.title = count == 1 ? Vantrel::tr("Chuyển “%1” (~%2) vào Thùng rác?").arg(name, size)
                             : Vantrel::tr("Chuyển %n mục (~%1) vào Thùng rác?", nullptr, count).arg(size);
        w.description = Vantrel::tr(
            "Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn "
            "Thùng rác.");
        w.button = Vantrel::tr("Chuyển vào Thùng rác");
        w.icon = QStringLiteral("arrow.up.bin");
        w.color = Theme::blue;
        return w;
    }
    w.title = count == 1 ? Vantrel::tr("Xoá vĩnh viễn “%1” (~%2)?").arg(name, size)
                         : Vantrel::tr("Xoá vĩnh viễn %n mục (~%1)?", nullptr, count).arg(size);
    // The two permanent texts differ because emptying the Trash leaves nothing to recreate, while
    // for other findings the folders themselves stay.
    w.description =
        trashOnly ? Vantrel::tr("Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.")
                  : Vantrel::tr(
                        "Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. "
                        "Chính các thư mục này vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.");
    w.button = Vantrel::tr("Xoá vĩnh viễn");
    w.icon = QStringLiteral("trash");
    w.color = Theme::red;
    return w;
}

QString trashConfirmTitle(const std::optional<TrashSnapshot>& held) {
    // No snapshot means the measuring is still going on, which must not read as an empty Trash. A
    // snapshot with a notice shows that notice, and only one without it leads to the question.
    if (!held) return Vantrel::tr("Đang đo Thùng rác…");
    // Bins that hold nothing are said to be empty (or why one could not be read), as the
    // Empty Trash question says it: nothing is asked.
    if (const auto notice = emptyTrashNotice(*held)) return notice->text;
    return Vantrel::tr("Xoá vĩnh viễn %n mục (~%1)?", nullptr, held->items).arg(fmt(held->kb));
}

QList<Item> withStatedTrash(QList<Item> list, const TrashSnapshot& held) {
    // Bins are matched by exact path, and a row without a bin in the snapshot keeps its size. A
    // row of 500 KB whose bin now holds 800 shows 800 in its old place: the list is not sorted
    // again here.
    for (Item& it : list)
        for (const TrashBinContents& bin : held.bins)
            if (bin.path == it.path) it.kb = bin.kb;
    return list;
}

// ---- result ----

QList<ReportLine> reportLines(const CleanResult& r) {
    const QString done = QStringLiteral("checkmark.circle.fill");
    const QString skipped = QStringLiteral("minus.circle.fill");
    // The lines are independent, so one removal can report several outcomes. They are appended in
    // reading order, with what succeeded first and the failures last.
    QList<ReportLine> lines;
    if (r.doneKB > 0)
        lines << ReportLine{done, Theme::green,
                            Vantrel::tr("Đã xoá vĩnh viễn ~%1 (đo lại sau khi xoá).").arg(fmt(r.doneKB))};
    if (r.anyTrashed())
        lines << ReportLine{done, Theme::green,
                            Vantrel::tr("Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.")
                                .arg(fmt(r.trashedKB))};
    if (r.busy > 0)
        lines << ReportLine{skipped, Theme::yellow,
                            Vantrel::tr("Bỏ qua %n thư mục đang được dùng.", nullptr, int(r.busy))};
    if (!r.skipped.isEmpty())
        lines << ReportLine{skipped, Theme::yellow, Vantrel::tr("Bỏ qua %n mục:", nullptr, int(r.skipped.size()))};
    // Holds when none of the outcomes reported by the other lines took place, so this line does
    // not appear beside them. With busy = 2 and the rest empty, the report is the yellow line for
    // those two folders.
    if (r.doneKB == 0 && !r.anyTrashed() && r.busy == 0 && r.failed.isEmpty() && r.skipped.isEmpty())
        lines << ReportLine{skipped, Theme::gray, Vantrel::tr("Không có mục nào được xử lý.")};
    if (!r.failed.isEmpty())
        lines << ReportLine{QStringLiteral("exclamationmark.triangle.fill"), Theme::yellow,
                            Vantrel::tr("%n mục chưa xử lý được:", nullptr, int(r.failed.size()))};
    return lines;
}

QStringList failureLines(const CleanResult& r) {
    // Reasons for failures come before reasons for skipped items, whatever order they arose in.
    // Busy folders are counted in the report but add no reason here.
    QStringList lines;
    for (const QString& reason : r.failed) lines << Vantrel::tr("• %1").arg(reason);
    for (const QString& reason : r.skipped) lines << Vantrel::tr("• %1").arg(reason);
    return lines;
}

QString freeSpaceLine(qint64 freeBefore, qint64 freeAfter) {
    // The smaller figure is taken from the larger, so bytes() gets no negative number and the sign
    // is written by hand. Going from 100 to 80 gives U+2212 and bytes(20); no change gives "+" and
    // bytes(0).
    const QString change = freeAfter >= freeBefore ? QStringLiteral("+") + bytes(freeAfter - freeBefore)
                                                   : QStringLiteral("\u2212") + bytes(freeBefore - freeAfter);
    return Vantrel::tr("Dung lượng trống: %1 → %2 (%3). macOS có thể cập nhật chậm vài giây.")
        .arg(bytes(freeBefore), bytes(freeAfter), change);
}

QString removingLine(const std::optional<QString>& deletingPath) {
    // Section -1 is the text after the last slash: "/a/b/c" gives "c". Without a path the name is
    // empty and the line still reads as progress.
    const QString name = deletingPath ? deletingPath->section(QLatin1Char('/'), -1) : QString();
    return Vantrel::tr("Đang xoá %1…").arg(name);
}

}  // namespace vantrel

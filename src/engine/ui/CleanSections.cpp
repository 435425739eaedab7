/*
 * Turns the model's findings into the cards of the clean page, into lists of ids for its controls
 * and into its texts. It reads the model and changes nothing: the target functions only return
 * ids, and the caller passes them on to the results. They all go through selectableWhere, which is
 * where findings that cannot be selected are dropped. The remaining functions depend on their
 * arguments alone, apart from translation and the local time zone.
 */
#include "engine/ui/CleanSections.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/RowsNote.h"
#include "engine/VM.h"

namespace vantrel {

QList<CleanSection> cleanSections(const VM& vm) {
    QList<CleanSection> sections;
    for (CleanGroup g : allCleanGroups()) {
        CleanSection s;
        s.cleanGroup = g;
        // The level test keeps findings to weigh and locked findings out of the group cards;
        // without it, one whose group matches would appear here and again on its own card. Walking
        // the whole list for each group keeps the model's order within a card.
        for (const Item& it : vm.results().items())
            if (it.level == Level::safe && it.group() == g) s.items << it;
        if (s.items.isEmpty()) continue;
        s.title = cleanGroupTitle(g);
        s.badge = cleanGroupBadge(g);
        // Taken from the model and not added up from the rows, as the two figures can differ; the
        // note set at the end accounts for that.
        s.total = vm.results().total(g);
        sections << s;
    }
    // The group in this card and the next is a filler that key() ignores: their keys are 101 and
    // 102, so they do not clash with the cache card, as long as group values stay below 100.
    if (QList<Item> caution = vm.results().items(Level::caution); !caution.isEmpty())
        sections << CleanSection{CleanSection::caution,
                                 CleanGroup::cache,
                                 Vantrel::tr("Cần cân nhắc khi xoá"),
                                 Vantrel::tr("CHUYỂN VÀO THÙNG RÁC"),
                                 caution,
                                 vm.results().total(Level::caution),
                                 {}};
    if (QList<Item> never = vm.results().items(Level::never); !never.isEmpty())
        sections << CleanSection{CleanSection::never,
                                 CleanGroup::cache,
                                 Vantrel::tr("Không được xoá"),
                                 Vantrel::tr("BỊ KHOÁ"),
                                 never,
                                 vm.results().total(Level::never),
                                 {}};
    // Runs by reference over the finished list, so it fills the notes of group cards and of the
    // two cards above, which were created with an empty one.
    for (CleanSection& s : sections) s.totalNote = rowsNote(s.items, vm.results().items(), s.total);
    return sections;
}

// With two selectable findings, one of them selected, allSelectableOn turns false and anyOn true,
// which gives mixed. With none selected the result is off.
BoxState headerState(const QList<Item>& cardItems) {
    bool allSelectableOn = true, anyOn = false;
    for (const Item& it : cardItems) {
        if (it.selectable() && !it.selected) allSelectableOn = false;
        if (it.selected) anyOn = true;
    }
    // Tested before anyOn, so a card with nothing selectable is on even though nothing in it is
    // selected.
    if (allSelectableOn) return BoxState::on;
    return anyOn ? BoxState::mixed : BoxState::off;
}

namespace {
template <typename Pred>
QList<QUuid> selectableWhere(const QList<Item>& items, Pred pred) {
    QList<QUuid> ids;
    for (const Item& it : items)
        if (it.selectable() && pred(it)) ids << it.id;
    return ids;
}
}  // namespace

// Only the ids of the card are used, as its copies may be older than the model: whether a finding
// can be selected is read from items, and ids no longer there drop out. The result follows the
// order of items.
QList<QUuid> cardTargets(const QList<Item>& items, const QList<Item>& cardItems) {
    QSet<QUuid> card;
    for (const Item& it : cardItems) card.insert(it.id);
    return selectableWhere(items, [&](const Item& it) { return card.contains(it.id); });
}

QList<QUuid> rowTargets(const QList<Item>& items, const QUuid& id) {
    return selectableWhere(items, [&](const Item& it) { return it.id == id; });
}

// Trash findings are left out even at the safe level, so they are selected only through their own
// row or card.
QList<QUuid> allSafeTargets(const QList<Item>& items) {
    return selectableWhere(items,
                           [](const Item& it) { return it.level == Level::safe && it.group() != CleanGroup::trash; });
}

QList<QUuid> clearTargets(const QList<Item>& items) {
    return selectableWhere(items, [](const Item&) { return true; });
}

int scanProgressMargin(bool noFindings) { return noFindings ? 40 : 8; }

QString cleanLastScanText(const std::optional<QDateTime>& lastScan) {
    // Without a finished scan the optional is empty and a fixed text takes the place of the time.
    return Vantrel::tr("Lần quét cuối: ") +
           (lastScan ? lastScan->toLocalTime().toString(QStringLiteral("HH:mm:ss")) : Vantrel::tr("chưa quét"));
}

QString selectedTitle(qint64 selectedKB) { return Vantrel::tr("Đã chọn %1").arg(fmt(selectedKB)); }

QString referenceTotals(qint64 recreatableKB, qint64 trashKB, qint64 cautionKB) {
    return Vantrel::tr("Có thể tạo lại: %1 · Thùng rác: %2 · Cân nhắc: %3")
        .arg(fmt(recreatableKB), fmt(trashKB), fmt(cautionKB));
}

QString cleanButtonTitle(qint64 selectedKB) { return Vantrel::tr("Dọn dẹp ngay (%1)").arg(fmt(selectedKB)); }

bool cleanButtonEnabled(bool nothingDeletable, bool scanning, bool changingFiles) {
    return !nothingDeletable && !scanning && !changingFiles;
}

}  // namespace vantrel

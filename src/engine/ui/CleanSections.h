#pragma once
#include "engine/CleanGroup.h"
#include "engine/FindingRow.h"
#include "engine/Item.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace vantrel {

class VM;

// What the clean page shows of the last scan, and which findings its controls select.
// Only selectable findings are ever selected or deselected here.

// One card: the safe findings of one kind, or every finding to weigh, or every finding
// that is never removed.
struct CleanSection {
    enum Kind { group, caution, never };
    Kind kind = group;
    CleanGroup cleanGroup = CleanGroup::cache;  // group cards only
    QString title;
    QString badge;
    QList<Item> items;  // in the model's order, never empty
    qint64 total = 0;   // KB, each byte counted once
    QString totalNote;  // why the rows add up to another figure than the total (rowsNote); "" when they do not

    // Identity of the card across redraws.
    int key() const { return kind == group ? int(cleanGroup) : 100 + int(kind); }
    // The never card has no tick box in its header.
    bool hasHeaderBox() const { return items.first().level != Level::never; }
};

// The cards in page order: the safe kinds in the order of the groups, then the findings
// to weigh, then those never removed; a card without findings is left out.
QList<CleanSection> cleanSections(const VM& vm);

// The header box of a card: on when no selectable finding of the card is unselected
// (also when it has none), mixed when not on but some finding of the card is selected.
enum class BoxState { off, on, mixed };
BoxState headerState(const QList<Item>& cardItems);

// The findings a control changes, from the current findings `items`:
// the card's box: the card's findings that are still there and selectable;
QList<QUuid> cardTargets(const QList<Item>& items, const QList<Item>& cardItems);
// a row's box: that finding, when still there and selectable;
QList<QUuid> rowTargets(const QList<Item>& items, const QUuid& id);
// "select all safe": every selectable safe finding except the trash bins;
QList<QUuid> allSafeTargets(const QList<Item>& items);
// "deselect": every selectable finding of any level.
QList<QUuid> clearTargets(const QList<Item>& items);

// The scan progress line sits in a wide margin while nothing has been found yet.
int scanProgressMargin(bool noFindings);

// The line over the cards: when the last scan ended, to the second in local time, so
// that a scan that ends at once still shows that it ran.
QString cleanLastScanText(const std::optional<QDateTime>& lastScan);

// The bottom bar.
QString selectedTitle(qint64 selectedKB);
QString referenceTotals(qint64 recreatableKB, qint64 trashKB, qint64 cautionKB);
QString cleanButtonTitle(qint64 selectedKB);
bool cleanButtonEnabled(bool nothingDeletable, bool scanning, bool changingFiles);

}  // namespace vantrel

#pragma once
#include "core/Level.h"
#include "storage/CleanResult.h"
#include "engine/Item.h"
#include "engine/TrashSnapshot.h"
#include "kit/Theme.h"

#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

class VM;

// What the cleanup page's screens show, worked out from the engine model's state: the
// lists, figures and texts of the overview, the review, the confirmation and the result.
// Texts are translation keys looked up here; nothing is cached.

// ---- overview ----

// A level card's findings (in the model's order) and its size in KB: the safe card leaves
// the trash bins out and counts only what can be recreated; the others take the level.
struct LevelFigures {
    QList<Item> items;
    qint64 kb = 0;
};
LevelFigures levelFigures(const VM& vm, Level level);

// The three largest of a card's findings; findings of equal size keep their order.
QList<Item> topThree(const QList<Item>& cardItems);

// The card's summary: "Không có mục nào", else the size and the number of findings.
QString levelSummary(qsizetype count, qint64 kb);
// One line of a card's reasons: the path in "~/" form, its size and why it is listed.
QString reasonLine(const Item& item);

// The fixed wording and look of a level's card.
struct LevelCardLook {
    QString title;
    QString icon;
    Theme::Color color;
    QString what;    // what the findings are
    QString effect;  // what removing them does
    QString openTitle;
};
LevelCardLook levelCardLook(Level level);
QString reasonsToggleTitle(bool open);

// The disk header: the free space, the fraction used (0 for an unknown total), the line
// with used and total space.
QString diskFreeTitle(qint64 freeBytes);
double usedFraction(qint64 freeBytes, qint64 totalBytes);
QString diskUsedLine(qint64 freeBytes, qint64 totalBytes);

// The scan button's title and the note beside it (only while a scan runs).
QString scanButtonTitle(bool scanning, bool scannedBefore);
std::optional<QString> scanNote(bool scanning, qint64 recreatableKB);

// A finished scan found nothing.
bool scannedNothing(bool scanning, bool scannedBefore, bool noFindings);

// The trash card's title: "Thùng rác · <size>".
QString trashCardTitle(qint64 trashKB);

// ---- review ----

// A review list: the findings of the level (safe: the trash bins or everything else),
// largest first, findings of equal size in the model's order.
QList<Item> reviewItems(const QList<Item>& items, Level level, bool trashOnly);
// A list to choose from, else one only looked at (the never level).
bool pickable(Level level);
QString reviewTitle(Level level, bool trashOnly);
QString reviewSubtitle(Level level);
// The review's figure, as the overview's card gives it ("<size> · <n> mục"), and why the
// rows add up to another figure (rowsNote; "" when they do not).
struct ReviewFigure {
    QString summary;
    QString note;
};
ReviewFigure reviewFigure(const VM& vm, Level level, bool trashOnly);
// The continue button: the count and size chosen, or a hint while nothing is.
QString continueTitle(qsizetype count, qint64 selectedKB);

// ---- confirmation ----

// What will be removed, largest first, findings of equal size in the model's order.
QList<Item> confirmItems(const QList<Item>& deletable);

// The confirmation's title, description and button. The removal empties safe findings
// for good, whatever screen led here: whenever the list holds one, the wording and the
// button say so.
struct ConfirmWording {
    bool permanent = false;
    QString title;
    QString description;
    QString button;
    QString icon;
    Theme::Color color = Theme::blue;
};
ConfirmWording confirmWording(Level level, bool trashOnly, const QList<Item>& list, qint64 selectedKB);

// The Trash's confirmation states what the chosen bins held when it opened: the title
// counts their items and their size (that the Trash is being measured, while it is), or
// says that they hold nothing (emptyTrashNotice) when there is nothing to ask about; the
// list shows each bin at that size.
QString trashConfirmTitle(const std::optional<TrashSnapshot>& held);
QList<Item> withStatedTrash(QList<Item> list, const TrashSnapshot& held);

// ---- result ----

// One line of the report.
struct ReportLine {
    QString icon;
    Theme::Color color;
    QString text;
};
QList<ReportLine> reportLines(const CleanResult& result);
// The reasons under the failure line, one "• reason" each.
QStringList failureLines(const CleanResult& result);
// Free space before and after, and the change: "+" and the size, or U+2212 and the size.
QString freeSpaceLine(qint64 freeBefore, qint64 freeAfter);
// The progress line: the name of the finding being removed.
QString removingLine(const std::optional<QString>& deletingPath);

}  // namespace vantrel

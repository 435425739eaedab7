#pragma once
#include "engine/Item.h"
#include "storage/Volume.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// The figures and texts of the overview page, worked out from the model's values.

// The five parts of the home volume's used space, in bar order.
enum class SegmentKind { safe, caution, never, swap, rest };
struct Segment {
    SegmentKind kind;
    QString label;
    qint64 bytes = 0;
};

// Used = total − free; the findings' levels (KB, home volume only), the swap files on the
// home volume, and the rest, never below 0. Sizes that would not fit are held at the
// largest value.
QList<Segment> compositionSegments(qint64 diskTotal, qint64 diskFree, qint64 safeKB, qint64 cautionKB, qint64 neverKB,
                                   qint64 swapFileBytes);

// Each segment's width in a bar `width` wide: its share of the total, at least 2; they
// are not scaled down to fit (the filler after them takes what is left, or nothing).
QList<double> segmentWidths(const QList<Segment>& segments, qint64 diskTotal, double width);

// The free share of the volume in whole percent, truncated toward zero.
int freePercent(qint64 diskFree, qint64 diskTotal);

QString usedOfTotalText(qint64 diskTotal);                // "đã dùng / 500.00 GB tổng"
QString freePillText(qint64 diskFree, qint64 diskTotal);  // "120.00 GB khả dụng (24%)"
QString lastScanText(const std::optional<QDateTime>& lastScan);
QString findingCountText(qsizetype count);

// Which of the figures hold the trash bins (KB): the safe segment does ("gồm … trong Thùng
// rác"), the quick free-up total does not ("không tính … trong Thùng rác"). Nothing while
// the bins hold nothing.
std::optional<QString> safeSegmentTrashNote(qint64 trashKB);
std::optional<QString> quickTotalTrashNote(qint64 trashKB);

// The safe findings worth freeing first: largest first, none from a trash bin and none
// that may not be removed, at most three.
QList<Item> quickCandidates(const QList<Item>& safeItems);

QString volumeCountText(qsizetype count);
QString volumeUsageText(const Volume& v);  // "380.00 GB dùng · 120.00 GB trống"
double volumeUsedFraction(const Volume& v);

}  // namespace vantrel

#pragma once
#include "core/Tone.h"
#include "historystore/DiskPoint.h"
#include "historystore/ScanHistory.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The figures and texts of the free-space chart, the history card and the growth card.

// ---- chart ----

// The largest and smallest free space of the samples; 0 without samples.
double chartHi(const QList<DiskPoint>& points);
double chartLo(const QList<DiskPoint>& points);

// A sample's place in an area of `size`: by time from the first sample (left edge) to the
// last (right edge), and by free space in a band 15 % of the range (at least 1 GB) wider
// than the samples on each side, more free space higher.
QPointF chartPosition(const QList<DiskPoint>& points, const DiskPoint& p, const QSizeF& size);

// The line through the samples as stretches of joined places: a step of more than two
// hours between samples starts a new stretch (a gap). A stretch of one place draws no line.
QList<QList<QPointF>> chartStretches(const QList<DiskPoint>& points, const QSizeF& size);

// The index of the dot whose 16 × 16 hover square holds `pointer`, the nearest one when
// several do; `places` are the dots' places in time order (so by x), searched by halves.
std::optional<qsizetype> dotAt(const QList<QPointF>& places, const QPointF& pointer);

// "<date and time> · <free space>", the tooltip and header of a dot.
QString chartPointText(const DiskPoint& p);
// A sample's time as the date row shows it.
QString chartTimeText(const QDateTime& t);

// ---- history card ----

// The windows both cards offer, in days, and their titles: "7 ngày", "30 ngày", "180 ngày".
const QList<int>& historyWindows();
QStringList historyWindowTitles();

// The samples of the last `days` days (at or after now − days), in their order.
QList<DiskPoint> shownPoints(const QList<DiskPoint>& points, int days);

// The change of free space over 1, 7 or 30 days, as a tile shows it.
struct ChangeTile {
    QString label;  // "24 giờ", "7 ngày", "30 ngày"
    QString value;  // "Chưa đủ dữ liệu", "+1.20 GB", "−6.00 GB"
    // The value's colour: secondary without data, yellow for a large drop, else none
    // (the text's own colour).
    std::optional<Tone> tone = Tone::secondary;
};
ChangeTile changeTile(const QList<DiskPoint>& points, int days);

QString pointCountText(qsizetype count);

// ---- growth card ----

// One listed area: its path in "~/" form and its change.
struct GrowthLine {
    QString path;     // the full path
    QString display;  // "~/…" inside the home folder
    QString change;   // "+9.66 GB", "−70 MB"
    bool grew = false;
};

// The areas to list: the six largest growths, largest first, then the three largest
// shrinkages, largest first.
QList<GrowthLine> growthLines(const ScanHistory::Growth& g);

QString growthSinceText(const QDateTime& since);

// A signed size: "+" and the size for 0 and more, "−" (U+2212) and the magnitude below.
QString signedBytes(qint64 delta);

}  // namespace vantrel

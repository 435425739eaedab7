/*
 * Works out what the history widgets show, as free functions that keep no state between calls
 * apart from the fixed window list. The chart functions turn samples into positions through one
 * Scale, so dots and line agree when given the same samples and size. They expect the samples
 * oldest first, since the first and last set the time axis. The others filter samples by the
 * clock, choose the growth rows to list and format changes as signed sizes.
 */
#include "history/ui/HistoryTexts.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/InterfaceLocale.h"
#include "core/Tr.h"
#include "engine/Texts.h"
#include "historystore/DiskHistory.h"
#include "platform/tasks/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

constexpr qint64 gapMs = 7'200'000;  // a step longer than two hours is a gap
constexpr double hoverHalf = 8;      // half the side of a dot's hover square
// In bytes. A drop must be larger than this to be coloured: exactly 5 GB stays plain.
constexpr qint64 warnDrop = -5'000'000'000;

}  // namespace

double chartHi(const QList<DiskPoint>& points) {
    if (points.isEmpty()) return 0;
    return double(
        std::max_element(points.cbegin(), points.cend(), [](auto& a, auto& b) { return a.free < b.free; })->free);
}

double chartLo(const QList<DiskPoint>& points) {
    if (points.isEmpty()) return 0;
    return double(
        std::min_element(points.cbegin(), points.cend(), [](auto& a, auto& b) { return a.free < b.free; })->free);
}

namespace {

// The scales of one drawing, worked out once for all its samples.
struct Scale {
    double bottom = 0, range = 1;
    qint64 startMs = 0;
    double spanMs = 1000;

    // With free space between 80 and 100 GB the pad is 3 GB, so the band runs from 77 to 103 GB.
    // When all samples are equal the pad is 1 GB, which keeps the range at 2 GB and the division
    // in place() away from zero. `fallback` gives the time only when there are no samples.
    Scale(const QList<DiskPoint>& points, const DiskPoint& fallback) {
        const double hi = chartHi(points), lo = chartLo(points);
        const double pad = std::max(1e9, 0.15 * (hi - lo));
        bottom = lo - pad;
        range = (hi + pad) - bottom;
        const QDateTime start = points.isEmpty() ? fallback.t : points.first().t;
        const QDateTime end = points.isEmpty() ? fallback.t : points.last().t;
        startMs = start.toMSecsSinceEpoch();
        // Seconds, at least one: samples taken at one moment all sit on the left edge.
        spanMs = std::max(double(start.msecsTo(end)) / 1000.0, 1.0) * 1000.0;
    }

    QPointF place(const DiskPoint& p, const QSizeF& size) const {
        const double x = size.width() * double(p.t.toMSecsSinceEpoch() - startMs) / spanMs;
        // Widget y grows downward, so the share of the band is taken from 1. In a band from 77 to
        // 103 GB, 90 GB lands at half the height.
        const double y = size.height() * (1.0 - (double(p.free) - bottom) / range);
        return {x, y};
    }
};

}  // namespace

QPointF chartPosition(const QList<DiskPoint>& points, const DiskPoint& p, const QSizeF& size) {
    return Scale(points, p).place(p, size);
}

QList<QList<QPointF>> chartStretches(const QList<DiskPoint>& points, const QSizeF& size) {
    QList<QList<QPointF>> stretches;
    if (points.isEmpty()) return stretches;
    const Scale scale(points, points.first());
    stretches.append({scale.place(points.first(), size)});
    for (qsizetype i = 1; i < points.size(); ++i) {
        // A step of exactly two hours is still joined. The new stretch gets its first place on the
        // next line, so no stretch is returned empty and callers may use first().
        if (points[i - 1].t.msecsTo(points[i].t) > gapMs) stretches.append(QList<QPointF>{});
        stretches.last() << scale.place(points[i], size);
    }
    return stretches;
}

std::optional<qsizetype> dotAt(const QList<QPointF>& places, const QPointF& pointer) {
    // The first place whose square can reach the pointer, by halves; then forward while
    // the squares can still reach it.
    auto it = std::lower_bound(places.cbegin(), places.cend(), pointer.x() - hoverHalf,
                               [](const QPointF& p, double x) { return p.x() < x; });
    std::optional<qsizetype> best;
    double bestDistance = std::numeric_limits<double>::max();
    // The search starts at the first place no more than 8 left of the pointer and stops past 8 to
    // its right. For a pointer at x = 100 it looks at places from 92 to 108. This works only while
    // the places are sorted by x.
    for (; it != places.cend() && it->x() <= pointer.x() + hoverHalf; ++it) {
        // Places are not sorted by y, so one that is too high or too low is skipped and the search
        // goes on.
        if (std::abs(it->y() - pointer.y()) > hoverHalf) continue;
        const double d = std::hypot(it->x() - pointer.x(), it->y() - pointer.y());
        // At equal distance the earlier sample is kept, because only a strictly smaller distance
        // replaces it.
        if (d < bestDistance) {
            bestDistance = d;
            best = it - places.cbegin();
        }
    }
    return best;
}

QString chartTimeText(const QDateTime& t) { return abbreviatedDateTime(t); }

QString chartPointText(const DiskPoint& p) { return Vantrel::tr("%1 · %2").arg(chartTimeText(p.t), bytes(p.free)); }

const QList<int>& historyWindows() {
    static const QList<int> w{7, 30, 180};
    return w;
}

QStringList historyWindowTitles() { return {Vantrel::tr("7 ngày"), Vantrel::tr("30 ngày"), Vantrel::tr("180 ngày")}; }

QList<DiskPoint> shownPoints(const QList<DiskPoint>& points, int days) {
    // A day counts as 86,400 seconds, so 7 days reach back exactly 604,800 seconds from now and
    // not to a midnight.
    const QDateTime from = platform::now().addSecs(-qint64(days) * 86'400);
    QList<DiskPoint> out;
    for (const DiskPoint& p : points)
        if (p.t >= from) out << p;
    return out;
}

QString signedBytes(qint64 delta) {
    if (delta >= 0) return QStringLiteral("+") + bytes(delta);
    // The smallest qint64 has no positive counterpart and negating it would overflow, so the
    // largest value, one byte less, stands for its magnitude.
    const qint64 m = delta == std::numeric_limits<qint64>::min() ? std::numeric_limits<qint64>::max() : -delta;
    return QString(QChar(0x2212)) + bytes(m);
}

ChangeTile changeTile(const QList<DiskPoint>& points, int days) {
    ChangeTile tile;
    tile.label = days == 1 ? Vantrel::tr("24 giờ") : Vantrel::tr("%1 ngày").arg(days);
    // No value means the change could not be worked out, which is kept apart from a change of 0,
    // shown as "+" and a size.
    const std::optional<qint64> c = DiskHistory::change(points, days);
    if (!c) {
        tile.value = Vantrel::tr("Chưa đủ dữ liệu");
        tile.tone = Tone::secondary;
        return tile;
    }
    tile.value = signedBytes(*c);
    // A drop of 6 GB is yellow. A drop of 5 GB or less, or a rise, gets no tone, and the value
    // keeps the text's own colour.
    tile.tone = *c < warnDrop ? std::optional(Tone::yellow) : std::nullopt;
    return tile;
}

QString pointCountText(qsizetype count) { return Vantrel::tr("%n điểm trong khoảng đã chọn", nullptr, int(count)); }

QList<GrowthLine> growthLines(const ScanHistory::Growth& g) {
    // The rows must come sorted by change, largest growth first, because the picks below go by
    // position alone. A row with no change enters neither list.
    QList<ScanHistory::GrowthRow> up, down;
    for (const auto& r : g.rows) {
        if (r.delta > 0) up << r;
        if (r.delta < 0) down << r;
    }
    // mid() returns fewer when there are fewer than six growths. For shrinkages of 60, 80, 200 and
    // 900 MB the loop below adds 900, 200 and 80, in that order.
    QList<ScanHistory::GrowthRow> listed = up.mid(0, 6);
    // `down` runs from the smallest shrinkage to the largest: its last three, reversed.
    for (qsizetype i = down.size() - 1; i >= 0 && i >= down.size() - 3; --i) listed << down[i];
    QList<GrowthLine> lines;
    for (const auto& r : listed) lines << GrowthLine{r.path, displayPath(r.path), signedBytes(r.delta), r.delta > 0};
    return lines;
}

QString growthSinceText(const QDateTime& since) { return Vantrel::tr("So với lần quét %1").arg(relDate(since)); }

}  // namespace vantrel

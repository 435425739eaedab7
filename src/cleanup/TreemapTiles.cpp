/*
 * Turns a folder's entries into treemap tiles and answers how each one looks and reads.
 * treemapLayout() comes first; tileAt() then tests a point against its result from the top tile
 * down, through the same tileFrame() that gives the margin. Colour and tooltip look up the rule
 * for the path on each call, so nothing is remembered between calls.
 */
#include "cleanup/TreemapTiles.h"

#include "cleanup/Squarify.h"
#include "core/Format.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "engine/Rule.h"
#include "engine/Texts.h"

namespace vantrel {

TreemapLayout treemapLayout(const QList<Entry>& entries, const QRectF& rect) {
    TreemapLayout out;
    const qsizetype shown = std::min(entries.size(), kTreemapTiles);
    QList<double> values;
    values.reserve(shown + 1);
    for (qsizetype i = 0; i < shown; ++i) values << double(entries[i].kb);
    // With 45 entries the last five are summed here; with 40 or fewer the loop does not run and
    // othersKB stays 0.
    for (qsizetype i = shown; i < entries.size(); ++i) out.othersKB = addSizes(out.othersKB, entries[i].kb);
    // Left-over entries that weigh nothing together get no tile, and othersCount then stays 0 as
    // well.
    const bool others = out.othersKB >= 1;
    if (others) {
        values << double(out.othersKB);
        out.othersCount = entries.size() - shown;
    }
    const QList<QRectF> rects = squarify(values, rect);
    out.tiles.reserve(rects.size());
    // Rectangles come back at the index of their value, so rects[i] belongs to entry i, and the
    // others value, appended last, owns the last one.
    for (qsizetype i = 0; i < shown; ++i) out.tiles << TreemapTile{rects[i], i};
    if (others && !rects.isEmpty()) out.tiles << TreemapTile{rects.last(), -1};
    return out;
}

QRectF tileFrame(const QRectF& rect) {
    // A rectangle 1.5 wide gives a frame of width 0, which tileAt() skips.
    const double w = std::max(rect.width() - 2, 0.0), h = std::max(rect.height() - 2, 0.0);
    return {rect.x() + 1, rect.y() + 1, w, h};
}

TileLabel tileLabel(const QRectF& rect) {
    return {rect.width() > 60 && rect.height() > 26, rect.width() > 50 && rect.height() > 42};
}

qsizetype tileAt(const TreemapLayout& layout, const QPointF& point) {
    // The last tile drawn is the one on top.
    for (qsizetype i = layout.tiles.size() - 1; i >= 0; --i) {
        const QRectF frame = tileFrame(layout.tiles[i].rect);
        if (frame.width() > 0 && frame.height() > 0 && frame.contains(point)) return i;
    }
    return -1;
}

TileColor tileColor(const QString& path) {
    const auto rule = ruleFor(path);
    if (!rule) return {0.16, 0.33, 0.58};
    switch (rule->level) {
    case Level::never: return {0.62, 0.15, 0.15};
    case Level::caution: return {0.48, 0.32, 0.02};
    case Level::safe: break;
    }
    return {0.08, 0.40, 0.20};
}

QString othersTitle(qsizetype count) { return Vantrel::tr("Khác (%1)").arg(count); }

QString tileToolTip(const Entry& entry) {
    QString tip = entry.name + QStringLiteral(" — ") + fmt(entry.kb);
    if (const auto rule = ruleFor(entry.path))
        tip += QLatin1Char('\n') + levelName(rule->level) + QStringLiteral(": ") + rule->why;
    return tip;
}

QString tileAccessibleName(const Entry& entry, bool inBasket) {
    QString name = entry.name + QStringLiteral(" · ") + fmt(entry.kb);
    if (inBasket) name += QStringLiteral(" · ") + Vantrel::tr("Đã trong giỏ");
    return name;
}

}  // namespace vantrel

#pragma once
#include "engine/Entry.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace vantrel {

// What the space map's treemap draws, worked out from the listed folder's children
// (largest first) and the view's rectangle: one tile for each of the 40 largest, and one
// grey tile for all the others together.

// The entries with a tile of their own.
inline constexpr qsizetype kTreemapTiles = 40;

struct TreemapTile {
    QRectF rect;           // as laid out, before the margin
    qsizetype entry = -1;  // index in the entries; -1 for the others tile
    bool others() const { return entry < 0; }
};

struct TreemapLayout {
    // The entry tiles in the entries' order, then the others tile when there is one.
    QList<TreemapTile> tiles;
    qsizetype othersCount = 0;  // entries in the others tile
    qint64 othersKB = 0;        // their size together
};
TreemapLayout treemapLayout(const QList<Entry>& entries, const QRectF& rect);

// The tile drawn for a laid-out rectangle: 1 point inside it on every side (2 points
// between neighbours), never of negative size.
QRectF tileFrame(const QRectF& rect);

// Which lines of its label a tile shows, judged on its laid-out rectangle: the name needs
// more than 60 by 26 points, the size more than 50 by 42.
struct TileLabel {
    bool name = false;
    bool size = false;
    bool operator==(const TileLabel&) const = default;
};
TileLabel tileLabel(const QRectF& rect);

// The index of the tile under `point`, or -1: the others tile lies over the entry tiles,
// and the margins between tiles belong to none.
qsizetype tileAt(const TreemapLayout& layout, const QPointF& point);

// The colour of an entry's tile as sRGB components, from the level of the rule covering
// its path (none: the colour of files without a rule); the others tile's is a grey.
struct TileColor {
    double r, g, b;
    bool operator==(const TileColor&) const = default;
};
TileColor tileColor(const QString& path);
inline constexpr TileColor kOthersTileColor{0.32, 0.32, 0.32};

// The others tile's title, "Khác (N)".
QString othersTitle(qsizetype count);
// A tile's tooltip: name, " — ", size; under a rule also a line with the level's name and
// the rule's reason.
QString tileToolTip(const Entry& entry);
// What assistive technologies read for a tile: name · size, and " · Đã trong giỏ" when the
// basket holds the entry.
QString tileAccessibleName(const Entry& entry, bool inBasket);

}  // namespace vantrel

#pragma once
#include "core/Level.h"
#include "engine/Entry.h"
#include "kit/Theme.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vantrel {

// The figures and texts of the space-map page, from the listed folder and its children.

// The folder's size: the children's sizes added up, at least 1 KB (every share on the
// page is taken of it).
qint64 mapTotal(const QList<Entry>& entries);

// The ring chart's slices: one for each of the first eight entries, of the entry's safety
// level (as the list beside the ring colours its rows) or of no rule, then, when the
// entries after them weigh anything, one slice of the rest of the total. They always add up
// to the total. `levelOf` gives an entry's level by its path, nothing when no rule holds.
enum class SliceKind { safe, caution, never, unruled, rest };
struct RingSlice {
    qint64 kb = 0;
    SliceKind kind = SliceKind::rest;
    bool operator==(const RingSlice&) const = default;
};
inline constexpr int kRingSlices = 8;
using LevelOf = std::function<std::optional<Level>(const QString& path)>;
QList<RingSlice> ringSlices(const QList<Entry>& entries, qint64 total, const LevelOf& levelOf);

// The ring's legend: the kinds of its slices, each once, in the order of SliceKind.
QList<SliceKind> ringLegend(const QList<RingSlice>& slices);
// A kind's colour (the list's colour of that level; blue without a rule; grey for the
// rest) and its name in the legend.
Theme::Color sliceColor(SliceKind kind);
QString sliceName(SliceKind kind);

// Where each slice's arc starts and ends, in turns clockwise from the top: from the
// sizes before it over the total, to its own end less a gap of 0.003 turn, never before
// its start (a slice under 0.003 of the total draws nothing).
struct RingArc {
    double start = 0;
    double end = 0;
    bool operator==(const RingArc&) const = default;
};
inline constexpr double kRingGap = 0.003;
QList<RingArc> ringArcs(const QList<RingSlice>& slices, qint64 total);

// The rows of the list: the first 14 entries.
inline constexpr qsizetype kMapRows = 14;

// The components of a path as the path bar shows them: "/" first for an absolute path,
// then each name; empty names (doubled or trailing slashes) are left out.
QStringList pathComponents(const QString& path);
// The path of components [0, count) joined again ("/" alone for the root).
QString joinComponents(const QStringList& components, qsizetype count);
// The folder holding `path` ("/" for a folder at the root and for the root itself).
QString parentPath(const QString& path);

// The path bar's pieces: each component's name, the folder a click on it shows, and
// whether a "/" stands between it and the next. The root is its own "/", so no second
// slash follows it: "/tmp" shows "/" then "tmp", never "/ / tmp".
struct PathCrumb {
    QString name;
    QString target;
    bool slashAfter = false;
    bool operator==(const PathCrumb&) const = default;
};
QList<PathCrumb> pathCrumbs(const QString& path);

}  // namespace vantrel

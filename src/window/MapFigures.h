#pragma once
#include "engine/Entry.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

// The figures and texts of the space-map page, from the listed folder and its children.

// The folder's size: the children's sizes added up, at least 1 KB (every share on the
// page is taken of it).
qint64 mapTotal(const QList<Entry>& entries);

// The ring chart's slices: one for each of the first eight entries in palette colour i,
// then, when the entries after them weigh anything, one grey slice of the rest of the
// total. They always add up to the total.
struct RingSlice {
    qint64 kb = 0;
    int color = -1;  // index in Theme::palette(); -1 for the grey slice
    bool operator==(const RingSlice&) const = default;
};
inline constexpr int kRingSlices = 8;
QList<RingSlice> ringSlices(const QList<Entry>& entries, qint64 total);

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

/*
 * Works out the figures of a ring chart and the steps of a path. Sizes are summed by mapTotal(),
 * cut by ringSlices() and turned into fractions of the circle by ringArcs(). The path functions
 * share a component list in which a leading slash is an entry of its own.
 */
#include "window/MapFigures.h"

#include "core/Sizes.h"

#include <algorithm>

namespace vantrel {

qint64 mapTotal(const QList<Entry>& entries) {
    qint64 total = 0;
    for (const Entry& e : entries) total = addSizes(total, e.kb);
    // At least 1, even for an empty list, so that shares can be divided by it.
    return std::max<qint64>(total, 1);
}

QList<RingSlice> ringSlices(const QList<Entry>& entries, qint64 total) {
    QList<RingSlice> slices;
    qint64 sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), kRingSlices); ++i) {
        slices << RingSlice{entries[i].kb, int(i % kRingSlices)};
        sum = addSizes(sum, entries[i].kb);
    }
    // Whatever the first kRingSlices entries leave of the total, marked -1: 90 out of 100 adds a
    // slice of 10.
    if (total - sum > 0) slices << RingSlice{total - sum, -1};
    return slices;
}

QList<RingArc> ringArcs(const QList<RingSlice>& slices, qint64 total) {
    QList<RingArc> arcs;
    const double t = double(std::max<qint64>(total, 1));
    double before = 0;
    for (const RingSlice& s : slices) {
        const double start = before / t;
        // Two slices of 50 in 100 start at 0 and 0.5, each ending kRingGap early; one thinner than
        // the gap gets length zero, not a negative one.
        arcs << RingArc{start, std::max(start, (before + double(s.kb)) / t - kRingGap)};
        before += double(s.kb);
    }
    return arcs;
}

QStringList pathComponents(const QString& path) {
    QStringList out;
    if (path.startsWith(QLatin1Char('/'))) out << QStringLiteral("/");
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) out << name;
    return out;
}

QString joinComponents(const QStringList& components, qsizetype count) {
    count = std::min(count, components.size());
    if (count <= 0) return {};
    // The root is left out of the join and put back in front: "/", "usr", "lib" with count 2 gives
    // "/usr", not "//usr".
    const bool absolute = components.first() == QLatin1String("/");
    QStringList names = components.mid(absolute ? 1 : 0, count - (absolute ? 1 : 0));
    const QString joined = names.join(QLatin1Char('/'));
    return absolute ? QLatin1Char('/') + joined : joined;
}

QString parentPath(const QString& path) {
    const QStringList components = pathComponents(path);
    if (components == QStringList{QStringLiteral("/")}) return QStringLiteral("/");
    return joinComponents(components, components.size() - 1);
}

QList<PathCrumb> pathCrumbs(const QString& path) {
    const QStringList components = pathComponents(path);
    QList<PathCrumb> out;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        const bool root = components[i] == QLatin1String("/") && i == 0;
        out << PathCrumb{components[i], joinComponents(components, i + 1), !last && !root};
    }
    return out;
}

}  // namespace vantrel

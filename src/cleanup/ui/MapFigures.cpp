/*
 * Works out the space map's shares, slice kinds and path texts in functions that keep no state.
 * The total from mapTotal() is the measure for both ringSlices() and ringArcs(), and they need the
 * same one for the arcs to fill the ring. The slices then feed the legend and the arcs. The path
 * functions rest on pathComponents() and joinComponents(), which split a path and put it together
 * again.
 */
#include "cleanup/ui/MapFigures.h"

#include "core/Sizes.h"
#include "core/Tr.h"
#include "engine/Texts.h"
#include "kit/LevelColor.h"

#include <algorithm>

namespace vantrel {

qint64 mapTotal(const QList<Entry>& entries) {
    qint64 total = 0;
    for (const Entry& e : entries) total = addSizes(total, e.kb);
    return std::max<qint64>(total, 1);
}

QList<RingSlice> ringSlices(const QList<Entry>& entries, qint64 total, const LevelOf& levelOf) {
    QList<RingSlice> slices;
    qint64 sum = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(entries.size(), kRingSlices); ++i) {
        SliceKind kind = SliceKind::unruled;
        if (const std::optional<Level> level = levelOf(entries[i].path)) {
            switch (*level) {
            case Level::safe: kind = SliceKind::safe; break;
            case Level::caution: kind = SliceKind::caution; break;
            case Level::never: kind = SliceKind::never; break;
            }
        }
        slices << RingSlice{entries[i].kb, kind};
        sum = addSizes(sum, entries[i].kb);
    }
    // The rest is what the total leaves over, not a sum of the later entries: a total of 100 with
    // 90 in the first eight gives a slice of 10. An empty folder, whose total is 1, gets a single
    // rest slice of 1.
    if (total - sum > 0) slices << RingSlice{total - sum, SliceKind::rest};
    return slices;
}

QList<SliceKind> ringLegend(const QList<RingSlice>& slices) {
    QList<SliceKind> kinds;
    // Walking the kinds instead of the slices fixes the order and lists a kind once, however many
    // slices share it.
    for (SliceKind k : {SliceKind::safe, SliceKind::caution, SliceKind::never, SliceKind::unruled, SliceKind::rest})
        if (std::any_of(slices.begin(), slices.end(), [k](const RingSlice& s) { return s.kind == k; })) kinds << k;
    return kinds;
}

Theme::Color sliceColor(SliceKind kind) {
    switch (kind) {
    case SliceKind::safe: return levelColor(Level::safe);
    case SliceKind::caution: return levelColor(Level::caution);
    case SliceKind::never: return levelColor(Level::never);
    case SliceKind::unruled: return Theme::blue;
    case SliceKind::rest: return Theme::gray;
    }
    return Theme::gray;
}

QString sliceName(SliceKind kind) {
    switch (kind) {
    case SliceKind::safe: return levelName(Level::safe);
    case SliceKind::caution: return levelName(Level::caution);
    case SliceKind::never: return levelName(Level::never);
    case SliceKind::unruled: return Vantrel::tr("CHƯA CÓ QUY TẮC");
    case SliceKind::rest: return Vantrel::tr("CÁC MỤC NHỎ HƠN");
    }
    return {};
}

QList<RingArc> ringArcs(const QList<RingSlice>& slices, qint64 total) {
    QList<RingArc> arcs;
    const double t = double(std::max<qint64>(total, 1));
    double before = 0;
    for (const RingSlice& s : slices) {
        const double start = before / t;
        // The gap is cut from the end only, while before advances by the full size, so gaps do not
        // add up. Two slices of 50 over 100 give 0 to 0.497 and 0.5 to 0.997.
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
    const bool absolute = components.first() == QLatin1String("/");
    // The leading "/" counts as a component but is not joined as a name, which would double the
    // slash. For "/usr/lib" and a count of 2, one name is taken and the result is "/usr".
    QStringList names = components.mid(absolute ? 1 : 0, count - (absolute ? 1 : 0));
    const QString joined = names.join(QLatin1Char('/'));
    return absolute ? QLatin1Char('/') + joined : joined;
}

QString parentPath(const QString& path) {
    const QStringList components = pathComponents(path);
    // The root needs its own case, since a count of 0 gives an empty path. "/tmp" has two
    // components, so its count of 1 gives "/"; a single relative name gives an empty string.
    if (components == QStringList{QStringLiteral("/")}) return QStringLiteral("/");
    return joinComponents(components, components.size() - 1);
}

QList<PathCrumb> pathCrumbs(const QString& path) {
    const QStringList components = pathComponents(path);
    QList<PathCrumb> out;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const bool last = i + 1 == components.size();
        const bool root = components[i] == QLatin1String("/") && i == 0;
        // For "/usr/lib" only "usr" is followed by a slash: "/" is the root and "lib" is last.
        // Their targets are "/", "/usr" and "/usr/lib".
        out << PathCrumb{components[i], joinComponents(components, i + 1), !last && !root};
    }
    return out;
}

}  // namespace vantrel

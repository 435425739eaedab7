#include "core/Nesting.h"

#include "core/Sizes.h"
#include <algorithm>

namespace vantrel {

namespace {

// Text order with "/" before every other character: a path is followed at once by every
// path inside it, so each path's descendants form one run right after it.
bool slashFirst(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QChar x = a.at(i), y = b.at(i);
        if (x == y) continue;
        if (x == QLatin1Char('/')) return true;
        if (y == QLatin1Char('/')) return false;
        return x < y;
    }
    return a.size() < b.size();
}

// For paths in that order: the index just past each path's run of descendants.
QList<qsizetype> runEnds(const QStringList& sorted) {
    QList<qsizetype> end(sorted.size(), sorted.size());
    QList<qsizetype> open;  // the chain of paths the current one may lie inside
    for (qsizetype j = 0; j < sorted.size(); ++j) {
        while (!open.isEmpty() && !isInside(sorted[j], sorted[open.last()])) end[open.takeLast()] = j;
        open << j;
    }
    return end;
}

}  // namespace

bool overlapsAny(const QString& path, const QStringList& paths) {
    return std::any_of(paths.cbegin(), paths.cend(), [&path](const QString& p) { return isAtOrInside(path, p) || isInside(p, path); });
}

QSet<QString> nonNested(const QStringList& paths) {
    QStringList sorted = paths;
    std::sort(sorted.begin(), sorted.end(), slashFirst);
    QSet<QString> out;
    QList<qsizetype> open;  // the chain of paths the current one may lie inside
    for (qsizetype j = 0; j < sorted.size(); ++j) {
        while (!open.isEmpty() && !isInside(sorted[j], sorted[open.last()])) open.removeLast();
        if (open.isEmpty()) out.insert(sorted[j]);
        open << j;
    }
    return out;
}

QHash<QString, qint64> exclusiveSizes(const QHash<QString, qint64>& sizes) {
    QStringList keys = sizes.keys();
    std::sort(keys.begin(), keys.end(), slashFirst);
    const QList<qsizetype> end = runEnds(keys);
    QHash<QString, qint64> out;
    out.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The outermost descendants: the first of the run, then each one past the run of
        // the one before.
        qint64 inner = 0;
        for (qsizetype j = i + 1; j < end[i]; j = end[j]) inner = addSizes(inner, sizes.value(keys[j]));
        out.insert(keys[i], std::max<qint64>(0, sizes.value(keys[i]) - inner));
    }
    return out;
}

}  // namespace vantrel

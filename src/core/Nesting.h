#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vantrel {

// The paths of the list that lie inside no other path of the list (whole components:
// /a/bc is not inside /a/b). Equal duplicates do not hide each other.
QSet<QString> nonNested(const QStringList& paths);

// Each path's size minus the full sizes of its outermost descendants in the map,
// never below 0.
QHash<QString, qint64> exclusiveSizes(const QHash<QString, qint64>& sizes);

// Whether `path` lies strictly inside `folder`.
bool isInside(const QString& path, const QString& folder);

// Whether `path` is one of `paths`, lies inside one of them or holds one of them.
bool overlapsAny(const QString& path, const QStringList& paths);

}  // namespace vantrel

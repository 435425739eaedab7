#pragma once
#include "platform/files/PathInside.h"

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

// Whether a path lies inside a folder, strictly or at it: the one test, kept in the platform
// layer so that its byte-level callers share it.
using platform::isAtOrInside;
using platform::isInside;

// Whether `path` is one of `paths`, lies inside one of them or holds one of them.
bool overlapsAny(const QString& path, const QStringList& paths);

}  // namespace vantrel

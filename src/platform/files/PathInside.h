#pragma once
#include <QByteArray>
#include <QString>

namespace vantrel::platform {

// The one test of whether a path lies in a folder, for paths as text and as the bytes the
// system uses. Whole names count: /a/bc is not inside /a/b. A folder written with a
// trailing "/" (the root "/" is one) holds every longer path that starts with it; an empty
// folder holds every absolute path.

// Whether `path` lies strictly inside `folder`.
bool isInside(const QString& path, const QString& folder);
bool isInside(const QByteArray& path, const QByteArray& folder);

// Whether `path` is `folder` itself or lies inside it.
bool isAtOrInside(const QString& path, const QString& folder);
bool isAtOrInside(const QByteArray& path, const QByteArray& folder);

}  // namespace vantrel::platform

/*
 * Tests by prefix whether one path lies in another, with one template serving both text and bytes.
 */
#include "platform/files/PathInside.h"

namespace vantrel::platform {

namespace {

template <class Text, class Char>
bool inside(const Text& path, const Text& folder, Char slash) {
    // The size check also keeps the index below in range: for /a/bc and /a/b it reads position 4,
    // a "c" and no slash, so the answer is false.
    if (path.size() <= folder.size() || !path.startsWith(folder)) return false;
    return folder.endsWith(slash) || path.at(folder.size()) == slash;
}

}  // namespace

bool isInside(const QString& path, const QString& folder) { return inside(path, folder, QLatin1Char('/')); }

bool isInside(const QByteArray& path, const QByteArray& folder) { return inside(path, folder, '/'); }

bool isAtOrInside(const QString& path, const QString& folder) { return path == folder || isInside(path, folder); }

bool isAtOrInside(const QByteArray& path, const QByteArray& folder) { return path == folder || isInside(path, folder); }

}  // namespace vantrel::platform

#include "core/Home.h"

#include "core/Nesting.h"
#include "platform/system/Home.h"

#include <QDir>
#include <QFileInfo>
#include <mutex>

namespace vantrel {

namespace {
std::mutex homeMutex;
QString& cachedHome() {
    static QString h;
    return h;
}
}  // namespace

// A copy, taken under the lock: a test may reset the cached folder while a model's task
// still works with the folder it read.
QString home() {
    std::lock_guard lock(homeMutex);
    QString& h = cachedHome();
    if (h.isEmpty()) h = platform::userHome();
    return h;
}

void resetHomeForTesting() {
    std::lock_guard lock(homeMutex);
    cachedHome().clear();
}

QString displayPath(const QString& path) {
    const QString h = home();
    if (!isInside(path, h)) return path;
    const QString rest = path.mid(h.size());  // "/…", or a name when the home is "/"
    return rest.startsWith(QLatin1Char('/')) ? QLatin1Char('~') + rest : QStringLiteral("~/") + rest;
}

QString resolveSymlinks(const QString& path) {
    QString existing = QDir::cleanPath(path);
    QString rest;
    while (!existing.isEmpty()) {
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        if (!canonical.isEmpty()) return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + rest);
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0) break;
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
        if (existing.isEmpty()) return QDir::cleanPath(path);
    }
    return QDir::cleanPath(path);
}

QString resolveInHomeForm(const QString& path) {
    const QString r = resolveSymlinks(path);
    const QString& h = home();
    const QString realHome = resolveSymlinks(h);
    if (realHome != h) {
        if (isAtOrInside(r, realHome)) return QDir::cleanPath(h + QLatin1Char('/') + r.mid(realHome.size()));
    }
    return r;
}

}  // namespace vantrel

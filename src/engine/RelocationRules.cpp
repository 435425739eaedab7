#include "engine/RelocationRules.h"

#include "core/Home.h"
#include "core/Nesting.h"
#include "storage/VolumeProbes.h"
#include "engine/Rule.h"
#include "platform/files/FileFacts.h"
#include "platform/files/StoredFile.h"

#include <QDir>
#include <QFile>
#include <QMutex>

namespace vantrel {

QStringList userDirsIn(const QByteArray& userDirsFile, const QString& home) {
    QStringList out;
    for (QByteArray line : userDirsFile.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq).trimmed();
        if (!key.startsWith("XDG_") || !key.endsWith("_DIR")) continue;
        QByteArray value = line.mid(eq + 1).trimmed();
        if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"')) continue;
        value = value.mid(1, value.size() - 2);
        QString dir;
        if (value.startsWith("$HOME/"))
            dir = home + QLatin1Char('/') + QFile::decodeName(value.mid(6));
        else if (value.startsWith('/'))
            dir = QFile::decodeName(value);
        else
            continue;
        dir = QDir::cleanPath(dir);
        if (dir != QDir::cleanPath(home) && !out.contains(dir)) out << dir;
    }
    return out;
}

QStringList protectedHomeFolders() {
    QStringList out;
    for (const char* name : {"Library", "Desktop", "Documents", "Downloads", "Pictures", "Movies", "Music",
                             "Applications", "Public", ".Trash", ".local", ".cache", ".config"})
        out << home() + QLatin1Char('/') + QLatin1String(name);
    // Read without waiting: a named pipe or a device at the name is never read, and
    // neither is a file too large to be the desktop's list of folders.
    const auto dirs = platform::readStoredFile(home() + QStringLiteral("/.config/user-dirs.dirs"), 1 << 20);
    if (dirs.state == platform::StoredRead::State::read)
        for (const QString& d : userDirsIn(dirs.data, home()))
            if (!out.contains(d)) out << d;
    return out;
}

namespace {

// The protected folders last read off the main thread, with the home folder they were
// read for.
struct KnownProtectedFolders {
    QMutex lock;
    QString home;
    std::optional<QStringList> folders;
};

KnownProtectedFolders& knownFolders() {
    static KnownProtectedFolders known;
    return known;
}

}  // namespace

void refreshProtectedHomeFolders() {
    const QString forHome = home();
    QStringList folders = protectedHomeFolders();
    KnownProtectedFolders& known = knownFolders();
    const QMutexLocker locked(&known.lock);
    known.home = forHome;
    known.folders = std::move(folders);
}

std::optional<QStringList> knownProtectedHomeFolders() {
    KnownProtectedFolders& known = knownFolders();
    const QMutexLocker locked(&known.lock);
    if (known.home != home()) return std::nullopt;
    return known.folders;
}

bool canRelocate(const QString& path, bool isDir) {
    const auto folders = knownProtectedHomeFolders();
    return isDir && folders && canRelocate(path, isDir, *folders);
}

bool canRelocate(const QString& path, bool isDir, const QStringList& protectedFolders) {
    if (!isDir) return false;
    if (!canBasket(path)) return false;
    if (!onHomeVolume(path)) return false;
    // Examined without following a link: a link is never relocated, and neither is
    // anything but a real folder, whatever the caller believed it to be.
    const auto facts = platform::factsOf(path);
    if (!facts || !facts->isDirectory()) return false;
    const QString clean = QDir::cleanPath(path);
    if (protectedFolders.contains(clean)) return false;
    return !isInside(clean, home() + QStringLiteral("/Library"));
}

}  // namespace vantrel

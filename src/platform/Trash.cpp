/*
 * Moves an item by renaming it into a Trash folder on its own volume. moveToTrash reads the item's
 * device number, trashFolderForDevice turns that into a folder, and ensureFolder creates what is
 * missing. candidateName then supplies names until the rename meets a free one. Each failure
 * returns early with an error built from an errno value.
 */
#include "platform/Trash.h"

#include "platform/FileFacts.h"
#include "platform/Home.h"
#include "platform/Rename.h"
#include "platform/SystemPaths.h"

#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace vantrel::platform {

namespace {

// An existing folder counts as success. lstat is used so that a symbolic link in the folder's
// place is refused, even one that leads to a directory.
bool ensureFolder(const QString& path, mode_t mode) {
    const QByteArray p = QFile::encodeName(path);
    if (::mkdir(p.constData(), mode) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat st {};
    return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// "name", then "name 2", "name 3", … keeping an extension after the number.
QString candidateName(const QString& name, int n) {
    // The number goes before the last dot only: "a.tar.gz" becomes "a.tar 2.gz". A leading dot
    // starts no extension, so ".profile" becomes ".profile 2".
    if (n <= 1) return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) return name.left(dot) + QLatin1Char(' ') + QString::number(n) + name.mid(dot);
    return name + QLatin1Char(' ') + QString::number(n);
}

}  // namespace

QString trashFolderForDevice(unsigned long long device) {
    const QString home = userHome();
    // Home is tested first, so a plain folder under the volumes root that shares home's device
    // does not divert the item there.
    if (deviceOf(home) == device) return home + QStringLiteral("/.Trash");
    const QString vroot = volumesRoot();
    const QStringList vols = QDir(vroot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& v : vols) {
        const QString vol = vroot + QLatin1Char('/') + v;
        if (deviceOf(vol) == device) return vol + QStringLiteral("/.Trashes/") + QString::number(currentUserId());
    }
    return {};
}

TrashOutcome moveToTrash(const QString& path) {
    TrashOutcome out;
    const QByteArray src = QFile::encodeName(path);
    // lstat gives the device a link itself lies on; that of its target could select another
    // volume, where a rename cannot reach.
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0) {
        out.error = FileError::fromErrno(path, errno);
        return out;
    }
    const QString trash = trashFolderForDevice(st.st_dev);
    if (trash.isEmpty()) {
        out.error = FileError::fromErrno(path, EXDEV);
        return out;
    }
    // A volume's per-user folder sits inside ".Trashes", which must exist first.
    if (trash.contains(QStringLiteral("/.Trashes/"))) {
        if (!ensureFolder(QFileInfo(trash).path(), 01777)) {
            out.error = FileError::fromErrno(trash, errno);
            return out;
        }
    }
    if (!ensureFolder(trash, 0700)) {
        out.error = FileError::fromErrno(trash, errno);
        return out;
    }
    QString name = QFileInfo(path).fileName();
    // A path ending in "/" has an empty file name.
    if (name.isEmpty()) name = QStringLiteral("item");
    // The rename itself detects a clash, which leaves no gap between a check and the move. Names
    // run from the plain one to number 9999.
    for (int n = 1; n < 10000; ++n) {
        const QString dest = trash + QLatin1Char('/') + candidateName(name, n);
        const auto failed = renameNoReplace(path, dest);
        if (!failed) {
            out.ok = true;
            out.destination = dest;
            return out;
        }
        // Only a taken name is worth another try; other errors end the loop at once.
        if (failed->posixCode != EEXIST) {
            out.error = *failed;
            return out;
        }
    }
    out.error = FileError::fromErrno(path, EEXIST);
    return out;
}

}  // namespace vantrel::platform

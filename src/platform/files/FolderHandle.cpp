#include "platform/files/FolderHandle.h"

#include "platform/system/Home.h"
#include "platform/files/PathInside.h"
#include "platform/system/SystemPaths.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <utility>

namespace vantrel::platform {

FolderHandle::~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

namespace {

int openFlags(FolderUse use) { return (use == FolderUse::list ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC; }

OpenedFolder failed(const QString& shownPath, int code) {
    OpenedFolder out;
    out.error = FileError::fromErrno(shownPath, code);
    return out;
}

OpenedFolder opened(int fd) {
    OpenedFolder out;
    out.folder = FolderHandle(fd);
    return out;
}

// The names of a relative path; nothing when one of them is "." or "..". Empty names
// (from "//") mean nothing to the system and are dropped.
std::optional<QList<QByteArray>> namesOf(const QByteArray& relative) {
    QList<QByteArray> names;
    for (const QByteArray& n : relative.split('/')) {
        if (n.isEmpty()) continue;
        if (n == "." || n == "..") return std::nullopt;
        names << n;
    }
    return names;
}

// The number an open(2) of `name` without following links failed with, told apart for a
// name on the way: a link there is ELOOP, as the one-call walk reports it.
int errorOnTheWay(int folderFd, const QByteArray& name, int code) {
    struct stat st {};
    if (code == ENOTDIR && ::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        return ELOOP;
    return code;
}

// What the walks are asked for: the folder itself, or a folder on the way to an entry in it
// (then a link at its last name is a link on the way, too).
enum class End { target, onTheWay };

// Opens the names one after another, each relative to the folder before it and without
// following a link. Folders on the way are opened only to be passed through.
OpenedFolder stepByStep(int baseFd, const QList<QByteArray>& names, FolderUse use, const QString& shownPath, End end) {
    FolderHandle current;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const int from = current.isOpen() ? current.fd() : baseFd;
        const int flags = (last ? openFlags(use) : O_PATH | O_DIRECTORY | O_CLOEXEC) | O_NOFOLLOW;
        const int fd = ::openat(from, names[i].constData(), flags);
        if (fd < 0) {
            const int code = errno;
            return failed(shownPath, last && end == End::target ? code : errorOnTheWay(from, names[i], code));
        }
        current = FolderHandle(fd);
    }
    OpenedFolder out;
    out.folder = std::move(current);
    return out;
}

// The folders on the way in one openat2 call that refuses every link and never leaves the
// base folder; the last name is opened as stepByStep does, so both report the same numbers.
// Nothing when the kernel has no openat2.
std::optional<OpenedFolder> oneCall(int baseFd, const QList<QByteArray>& names, FolderUse use, const QString& shownPath,
                                    End end) {
    int parentFd = baseFd;
    FolderHandle parent;
    if (names.size() > 1) {
        QByteArray way;
        for (qsizetype i = 0; i + 1 < names.size(); ++i) way += (i ? "/" : "") + names[i];
        open_how how{};
        how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, baseFd, way.constData(), &how, sizeof how);
        if (fd < 0) {
            if (errno == ENOSYS) return std::nullopt;
            return failed(shownPath, errno);
        }
        parent = FolderHandle(static_cast<int>(fd));
        parentFd = parent.fd();
    }
    const int fd = ::openat(parentFd, names.last().constData(), openFlags(use) | O_NOFOLLOW);
    if (fd < 0) {
        const int code = errno;
        return failed(shownPath, end == End::target ? code : errorOnTheWay(parentFd, names.last(), code));
    }
    return opened(fd);
}

OpenedFolder walkBelow(int baseFd, const QByteArray& relative, FolderUse use, const QString& shownPath, Walk walk,
                       End end) {
    const auto names = namesOf(relative);
    if (!names) return failed(shownPath, EINVAL);
    if (names->isEmpty()) {
        const int fd = ::openat(baseFd, ".", openFlags(use));
        return fd < 0 ? failed(shownPath, errno) : opened(fd);
    }
    if (walk != Walk::stepByStep) {
        if (auto out = oneCall(baseFd, *names, use, shownPath, end)) return std::move(*out);
        if (walk == Walk::oneCall) return failed(shownPath, ENOSYS);
    }
    return stepByStep(baseFd, *names, use, shownPath, end);
}

OpenedFolder openFolderAt(const QByteArray& nativePath, FolderUse use, End end) {
    const QString shown = QFile::decodeName(nativePath);
    if (!nativePath.startsWith('/')) return failed(shown, EINVAL);
    QByteArray path = nativePath;
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);

    // The deepest trusted folder that holds the path, else the root of the file system.
    QByteArray start = "/";
    for (const QString& t : trustedFolders()) {
        QByteArray folder = QFile::encodeName(t);
        while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
        if (isAtOrInside(path, folder) && folder.size() > start.size()) start = folder;
    }
    if (path == start) {
        const int fd = ::open(path.constData(), openFlags(use));
        return fd < 0 ? failed(shown, errno) : opened(fd);
    }
    const int startFd = ::open(start.constData(), openFlags(FolderUse::act));
    if (startFd < 0) return failed(QFile::decodeName(start), errno);
    const FolderHandle base(startFd);
    const QByteArray relative = start == "/" ? path.mid(1) : path.mid(start.size() + 1);
    return walkBelow(base.fd(), relative, use, shown, Walk::automatic, end);
}

}  // namespace

OpenedFolder openFolderBelow(int baseFd, const QByteArray& relative, FolderUse use, const QString& shownPath,
                             Walk walk) {
    return walkBelow(baseFd, relative, use, shownPath, walk, End::target);
}

QStringList trustedFolders() {
    QStringList out;
    for (const QString& f : {userHome(), tmpRoot(), volumesRoot()})
        if (f.startsWith(QLatin1Char('/'))) out << f;
    return out;
}

OpenedFolder openFolder(const QByteArray& nativePath, FolderUse use) {
    return openFolderAt(nativePath, use, End::target);
}

OpenedFolder openFolder(const QString& path, FolderUse use) { return openFolder(QFile::encodeName(path), use); }

OpenedFolder openFolderFrom(const QString& top, const QString& path, FolderUse use) {
    QByteArray start = QFile::encodeName(top), target = QFile::encodeName(path);
    for (QByteArray* p : {&start, &target})
        while (p->size() > 1 && p->endsWith('/')) p->chop(1);
    if (!start.startsWith('/') || !isAtOrInside(target, start)) return failed(path, EINVAL);
    if (target == start) {
        const int fd = ::open(target.constData(), openFlags(use));
        return fd < 0 ? failed(path, errno) : opened(fd);
    }
    const int startFd = ::open(start.constData(), openFlags(FolderUse::act));
    if (startFd < 0) return failed(top, errno);
    const FolderHandle base(startFd);
    const QByteArray relative = start == "/" ? target.mid(1) : target.mid(start.size() + 1);
    return walkBelow(base.fd(), relative, use, path, Walk::automatic, End::target);
}

ReachedEntry reachEntry(const QByteArray& nativePath) {
    ReachedEntry out;
    const QString shown = QFile::decodeName(nativePath);
    QByteArray path = nativePath;
    while (path.size() > 1 && path.endsWith('/')) path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = slash < 0 ? QByteArray() : path.mid(slash + 1);
    if (slash < 0 || name.isEmpty() || name == "." || name == "..") {
        out.error = FileError::fromErrno(shown, EINVAL);
        return out;
    }
    OpenedFolder parent = openFolderAt(slash == 0 ? QByteArray("/") : path.left(slash), FolderUse::act, End::onTheWay);
    if (parent.error) {
        // The entry is named: a folder missing on the way means the entry is missing.
        out.error = FileError::fromErrno(shown, parent.error->posixCode);
        return out;
    }
    out.parent = std::move(parent.folder);
    out.name = name;
    out.facts = factsAt(out.parent.fd(), name);
    if (!out.facts) out.error = FileError::fromErrno(shown, errno);
    return out;
}

ReachedEntry reachEntry(const QString& path) { return reachEntry(QFile::encodeName(path)); }

}  // namespace vantrel::platform

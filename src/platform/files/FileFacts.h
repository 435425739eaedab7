#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace vantrel::platform {

enum class FileKind { directory, regular, symlink, other };

// What the file system records about one entry.
struct FileFacts {
    FileKind kind = FileKind::other;
    quint64 device = 0;  // the file system that holds the entry
    quint64 inode = 0;
    uint ownerId = 0;         // the owning user's id
    uint permissions = 0;     // the mode's permission bits (07777), as chmod writes them
    qint64 size = 0;          // in bytes
    qint64 modifiedNs = 0;    // modification time, nanoseconds since the epoch
    qint64 changedNs = 0;     // status change time (a rename sets it), nanoseconds since the epoch
    qint64 accessedSecs = 0;  // last access time, seconds since the epoch

    bool isDirectory() const { return kind == FileKind::directory; }
    bool isLink() const { return kind == FileKind::symlink; }
    bool ownerMayWrite() const { return (permissions & 0200) != 0; }
};

// Facts about the entry at the path itself: a symbolic link is described, never followed.
// Nothing when the entry cannot be examined (missing, no search permission above it).
// The byte form takes a path as the file system's bytes, for names that are not text.
std::optional<FileFacts> factsOf(const QString& path);
std::optional<FileFacts> factsOf(const QByteArray& nativePath);

// Facts about what the path leads to, symbolic links followed (at every component).
// Nothing when it cannot be reached, a dangling link included.
std::optional<FileFacts> resolvedFactsOf(const QString& path);
std::optional<FileFacts> resolvedFactsOf(const QByteArray& nativePath);

// The file system holding what the path leads to (links followed); nothing when it
// cannot be reached.
std::optional<quint64> deviceOf(const QString& path);

// Whether both paths lead to entries on one file system (links followed). False when
// either cannot be reached.
bool sameDevice(const QString& a, const QString& b);

// The real user id of this process.
uint currentUserId();

// The login name of a user id from the password database (reentrant lookup); "" when the
// id has no entry.
QString userName(uint userId);

// A user's entry in the password database (reentrant lookup); nothing when there is none.
struct UserAccount {
    QString name;
    QString home;
};
std::optional<UserAccount> userAccount(uint userId);

// Whether a file or folder carries the immutable inode flag, which even its owner cannot
// override. The entry is examined without following a link, and only regular files and
// folders are opened to read the flag (never a device, a pipe or a link's target).
bool isImmutable(const QString& path);

// The absolute path with every link, "." and ".." resolved, as realpath(3) gives it;
// nothing when a component cannot be resolved (missing, a loop, no permission).
std::optional<QString> realPath(const QString& path);

// Facts about the entry `name` in the folder open at `folderFd`, a link described, never
// followed; nothing when it cannot be examined.
std::optional<FileFacts> factsAt(int folderFd, const QByteArray& name);

// Facts about what the descriptor has open.
std::optional<FileFacts> factsOfHandle(int fd);

}  // namespace vantrel::platform

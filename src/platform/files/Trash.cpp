#include "platform/files/Trash.h"

#include "platform/files/DirListing.h"
#include "platform/files/FolderHandle.h"
#include "platform/files/MountBoundary.h"
#include "platform/files/PathInside.h"
#include "platform/system/Home.h"
#include "platform/system/SystemPaths.h"
#include "platform/system/Volumes.h"
#include "platform/tasks/Clock.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <climits>

namespace vantrel::platform {

namespace {

constexpr char infoSuffix[] = ".trashinfo";
constexpr qsizetype infoSuffixSize = sizeof(infoSuffix) - 1;

QByteArray userIdText() { return QByteArray::number(currentUserId()); }

// Whether the descriptor is a real folder of the user's own. The handle was opened without
// following a link, so it is no link either.
bool isUsersFolder(int fd) {
    const auto facts = factsOfHandle(fd);
    return facts && facts->isDirectory() && facts->ownerId == currentUserId();
}

// Opens the folder `name` in the folder at `parentFd` without following a link and checks
// that it is the user's own; when `create` is set, makes it first (0700) if it is missing.
OpenedFolder openOwnFolder(int parentFd, const QByteArray& name, const QString& shownPath, FolderUse use, bool create) {
    if (create && ::mkdirat(parentFd, name.constData(), 0700) != 0 && errno != EEXIST) {
        OpenedFolder out;
        out.error = FileError::fromErrno(shownPath, errno);
        return out;
    }
    OpenedFolder out = openFolderBelow(parentFd, name, use, shownPath);
    if (!out.error && !isUsersFolder(out.folder.fd())) {
        out.folder = FolderHandle();
        out.error = FileError::fromErrno(shownPath, EPERM);
    }
    return out;
}

// Opens a folder of a trash folder's own: below the user's data folder, the home trash's top,
// which is taken as its setting names it; elsewhere as openFolder reaches any folder.
OpenedFolder openTrashPart(const QString& path, FolderUse use) {
    const QString data = userDataHome();
    if (isAtOrInside(path, data)) return openFolderFrom(data, path, use);
    return openFolder(path, use);
}

// The folder that holds a path and the path's last name, as bytes.
std::pair<QByteArray, QByteArray> splitLast(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {QByteArray(), path};
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

// Opens a trash folder for reading when it is one: a real folder of the user's own, reached
// without following any link; a "<uid>" folder inside ".Trash" only while that ".Trash"
// has the sticky bit (else anyone who may write there could have put it there).
OpenedFolder openTrashFolder(const QString& path) {
    const auto [parentPath, name] = splitLast(QFile::encodeName(path));
    OpenedFolder parent = openTrashPart(QFile::decodeName(parentPath), FolderUse::act);
    if (parent.error) {
        OpenedFolder out;
        out.error = FileError::fromErrno(path, parent.error->posixCode);
        return out;
    }
    if (name == userIdText() && splitLast(parentPath).second == ".Trash") {
        const auto shared = factsOfHandle(parent.folder.fd());
        if (!shared || !(shared->permissions & S_ISVTX)) {
            OpenedFolder out;
            out.error = FileError::fromErrno(path, EPERM);
            return out;
        }
    }
    return openOwnFolder(parent.folder.fd(), name, path, FolderUse::list, false);
}

// A trash folder ready to take an item: its handle, its "files/" and "info/", and its path.
struct TrashPlace {
    QString path;
    FolderHandle files;
    FolderHandle info;
    std::optional<FileError> error;
};

TrashPlace failedPlace(const QString& path, int code) {
    TrashPlace out;
    out.error = FileError::fromErrno(path, code);
    return out;
}

// Makes "files/" and "info/" in an open trash folder, when missing, and opens them.
TrashPlace placeIn(const QString& path, int trashFd) {
    TrashPlace out;
    out.path = path;
    OpenedFolder files = openOwnFolder(trashFd, "files", path + QStringLiteral("/files"), FolderUse::act, true);
    if (files.error) return failedPlace(files.error->path, files.error->posixCode);
    OpenedFolder info = openOwnFolder(trashFd, "info", path + QStringLiteral("/info"), FolderUse::act, true);
    if (info.error) return failedPlace(info.error->path, info.error->posixCode);
    out.files = std::move(files.folder);
    out.info = std::move(info.folder);
    return out;
}

// The home trash, made when missing, when it is on the item's file system; nothing when it is
// on another one.
std::optional<TrashPlace> homeTrashFor(quint64 device) {
    const QString data = userDataHome();
    const QString trash = homeTrashFolder();
    // The data folder is the user's setting: made as named when it is missing.
    if (!QFileInfo::exists(data)) QDir().mkpath(data);
    OpenedFolder dataFolder = openTrashPart(data, FolderUse::act);
    if (dataFolder.error) {
        // Without a data folder there is no home trash; an item that would belong there is
        // refused with the reason.
        const auto home = resolvedFactsOf(userHome());
        if (home && home->device == device) return failedPlace(data, dataFolder.error->posixCode);
        return std::nullopt;
    }
    OpenedFolder folder = openOwnFolder(dataFolder.folder.fd(), "Trash", trash, FolderUse::act, true);
    if (folder.error) {
        const auto facts = factsOfHandle(dataFolder.folder.fd());
        if (facts && facts->device == device) return failedPlace(trash, folder.error->posixCode);
        return std::nullopt;
    }
    const auto facts = factsOfHandle(folder.folder.fd());
    if (!facts || facts->device != device) return std::nullopt;
    return placeIn(trash, folder.folder.fd());
}

// The top folder of the volume that holds the item: the entry of the volumes folder it lies
// in, else the deepest folder where the mount table shows its file system mounted, when
// either is on the item's file system.
std::optional<QString> volumeTopOf(const QString& itemPath, quint64 device) {
    const QString volumes = volumesRoot();
    if (isInside(itemPath, volumes)) {
        const QString root = volumes + QLatin1Char('/');
        const QString top = root + itemPath.mid(root.size()).section(QLatin1Char('/'), 0, 0);
        OpenedFolder folder = openFolder(top, FolderUse::act);
        if (!folder.error) {
            const auto facts = factsOfHandle(folder.folder.fd());
            if (facts && facts->device == device) return top;
        }
    }
    std::optional<QString> best;
    for (const QString& top : volumeFoldersOf(device)) {
        if (isInside(itemPath, top) && (!best || top.size() > best->size())) best = top;
    }
    return best;
}

// The volume's trash: "<top>/.Trash/<uid>" when ".Trash" is a real, sticky folder and the
// user's folder in it is (or can be made) the user's own, else "<top>/.Trash-<uid>".
TrashPlace volumeTrashAt(const QString& top) {
    OpenedFolder topFolder = openFolder(top, FolderUse::act);
    if (topFolder.error) return failedPlace(top, topFolder.error->posixCode);
    const QByteArray uid = userIdText();

    const QString shared = top + QStringLiteral("/.Trash");
    OpenedFolder sharedFolder = openFolderBelow(topFolder.folder.fd(), ".Trash", FolderUse::act, shared);
    if (!sharedFolder.error) {
        const auto facts = factsOfHandle(sharedFolder.folder.fd());
        if (facts && (facts->permissions & S_ISVTX)) {
            const QString mine = shared + QLatin1Char('/') + QString::fromLatin1(uid);
            OpenedFolder own = openOwnFolder(sharedFolder.folder.fd(), uid, mine, FolderUse::act, true);
            if (!own.error) {
                TrashPlace place = placeIn(mine, own.folder.fd());
                if (!place.error) return place;
            }
        }
    }
    const QString single = top + QStringLiteral("/.Trash-") + QString::fromLatin1(uid);
    OpenedFolder own = openOwnFolder(topFolder.folder.fd(), ".Trash-" + uid, single, FolderUse::act, true);
    if (own.error) return failedPlace(own.error->path, own.error->posixCode);
    return placeIn(single, own.folder.fd());
}

// "name", then "name 2", "name 3", … keeping an extension after the number; cut short (at a
// character's start) where the record's name would not fit in a folder entry.
QByteArray candidateName(const QByteArray& name, int n) {
    const qsizetype dot = name.lastIndexOf('.');
    QByteArray stem = dot > 0 ? name.left(dot) : name;
    QByteArray extension = dot > 0 ? name.mid(dot) : QByteArray();
    const QByteArray number = n <= 1 ? QByteArray() : " " + QByteArray::number(n);
    if (extension.size() > NAME_MAX / 2) {
        stem = name;
        extension.clear();
    }
    const qsizetype room = NAME_MAX - infoSuffixSize - number.size() - extension.size();
    if (stem.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && (static_cast<uchar>(stem.at(cut)) & 0xC0) == 0x80) --cut;
        stem.truncate(cut);
    }
    return stem + number + extension;
}

bool writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The record of one trashed item: its original path as the file system's bytes,
// percent-encoded as in URLs, and the local time of the deletion.
QByteArray trashInfo(const QByteArray& originalPath) {
    return "[Trash Info]\nPath=" + originalPath.toPercentEncoding("/") +
           "\nDeletionDate=" + now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")).toLatin1() + "\n";
}

}  // namespace

QString homeTrashFolder() { return userDataHome() + QStringLiteral("/Trash"); }

TrashOutcome moveToTrash(const QString& path, const TrashCheck& check) {
    TrashOutcome out;
    QByteArray original = QFile::encodeName(path);
    while (original.size() > 1 && original.endsWith('/')) original.chop(1);
    const ReachedEntry item = reachEntry(original);
    if (item.error) {
        out.error = *item.error;
        return out;
    }
    if (check && !check(QFile::decodeName(original), *item.facts)) {
        out.refused = true;
        return out;
    }
    // A mount point (of another file system, or a bind mount of this one) is a mount of its
    // own, which no rename can take out of its folder.
    const auto folderMount = mountPlaceOf(item.parent.fd());
    const auto itemMount = mountPlaceAt(item.parent.fd(), item.name.constData());
    if (!folderMount || !itemMount || entersOtherMount(*folderMount, *itemMount)) {
        out.error = FileError::fromErrno(path, EXDEV);
        return out;
    }

    std::optional<TrashPlace> place = homeTrashFor(item.facts->device);
    if (!place) {
        const auto top = volumeTopOf(QFile::decodeName(original), item.facts->device);
        if (!top) {
            out.error = FileError::fromErrno(path, EXDEV);
            return out;
        }
        place = volumeTrashAt(*top);
    }
    if (place->error) {
        out.error = *place->error;
        return out;
    }
    // An item already in a trash folder stays where it is: trashing it again would write a
    // record whose original place lies inside the trash and leave its first record behind.
    const QString reached = QFile::decodeName(original);
    if (isAtOrInside(reached, place->path) || isAtOrInside(reached, homeTrashFolder())) {
        out.error = FileError::fromErrno(path, EINVAL);
        return out;
    }

    const QByteArray record = trashInfo(original);
    for (int n = 1; n < 10000; ++n) {
        const QByteArray name = candidateName(item.name, n);
        const QByteArray infoName = name + infoSuffix;
        const QString infoPath = place->path + QStringLiteral("/info/") + QFile::decodeName(infoName);
        const int fd = ::openat(place->info.fd(), infoName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            out.error = FileError::fromErrno(infoPath, errno);
            return out;
        }
        const bool written = writeAll(fd, record);
        const int writeError = errno;
        if (::close(fd) != 0 || !written) {
            ::unlinkat(place->info.fd(), infoName.constData(), 0);
            out.error = FileError::fromErrno(infoPath, written ? EIO : writeError);
            return out;
        }
        // Through the system call itself: older C libraries have no renameat2 wrapper.
        if (::syscall(SYS_renameat2, item.parent.fd(), item.name.constData(), place->files.fd(), name.constData(),
                      RENAME_NOREPLACE) == 0) {
            out.ok = true;
            out.destination = place->path + QStringLiteral("/files/") + QFile::decodeName(name);
            out.infoFile = infoPath;
            return out;
        }
        const int renameError = errno;
        ::unlinkat(place->info.fd(), infoName.constData(), 0);
        // A trashed item of that name without a record: the next name.
        if (renameError == EEXIST) continue;
        out.error = FileError::fromErrno(path, renameError);
        return out;
    }
    out.error = FileError::fromErrno(path, EEXIST);
    return out;
}

QList<TrashFolder> trashFolders() {
    QList<TrashFolder> out;
    const auto consider = [&out](const QString& path) {
        const OpenedFolder folder = openTrashFolder(path);
        if (folder.error) return;
        const auto facts = factsOfHandle(folder.folder.fd());
        if (facts) out << TrashFolder{path, facts->device, facts->inode};
    };
    consider(homeTrashFolder());

    QStringList tops;
    const QString root = volumesRoot();
    QList<QString> names;
    for (const QByteArray& n : folderEntries(root).names) names << QFile::decodeName(n);
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) tops << root + QLatin1Char('/') + name;
    for (const MountedVolume& v : mountedVolumes()) tops << v.path;

    const QString uid = QString::number(currentUserId());
    for (const QString& top : std::as_const(tops)) {
        const QString base = top == QLatin1String("/") ? QString() : top;
        consider(base + QStringLiteral("/.Trash/") + uid);
        consider(base + QStringLiteral("/.Trash-") + uid);
    }
    return out;
}

std::optional<FileError> emptyTrashFolder(const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError, std::stop_token stop) {
    const OpenedFolder trash = openTrashFolder(folder);
    if (trash.error) return trash.error;
    for (const char* part : {"files", "info"}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(part);
        if (keeping.contains(path)) continue;
        const OpenedFolder opened = openFolderBelow(trash.folder.fd(), part, FolderUse::list, path);
        if (opened.error) {
            if (opened.error->posixCode != ENOENT) onError(*opened.error, path);
            continue;
        }
        if (auto error = removeContentsOf(opened.folder.fd(), path, keeping, onError, stop)) onError(*error, path);
    }
    const QString cache = folder + QStringLiteral("/directorysizes");
    if (!keeping.contains(cache) && ::unlinkat(trash.folder.fd(), "directorysizes", 0) != 0 && errno != ENOENT)
        onError(FileError::fromErrno(cache, errno), cache);
    return std::nullopt;
}

namespace {

// A part of an entry as one examination finds it: its identity, and what its size needs.
struct PartFacts {
    TrashFileId id;
    bool isDirectory = false;
    qint64 blocks = 0;
};

std::optional<PartFacts> partAt(int folderFd, const QByteArray& name) {
    struct stat st {};
    if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return PartFacts{{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino),
                      static_cast<qint64>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec},
                     S_ISDIR(st.st_mode),
                     static_cast<qint64>(st.st_blocks)};
}

std::optional<TrashFileId> idAt(int folderFd, const QByteArray& name) {
    const auto part = partAt(folderFd, name);
    if (!part) return std::nullopt;
    return part->id;
}

// "files/" or "info/" of an open trash folder, opened without following a link.
OpenedFolder openTrashChild(int trashFd, const char* part, const QString& shownPath) {
    return openFolderBelow(trashFd, part, FolderUse::list, shownPath);
}

// The name of the item a record in "info/" stands for; empty for a file that is no record.
QByteArray itemOfRecord(const QByteArray& record) {
    return record.endsWith(infoSuffix) && record.size() > infoSuffixSize ? record.chopped(infoSuffixSize)
                                                                         : QByteArray();
}

}  // namespace

TrashListing listTrashFolder(const QString& folder) {
    TrashListing out;
    const OpenedFolder trash = openTrashFolder(folder);
    if (trash.error) {
        out.error = trash.error;
        return out;
    }
    const auto note = [&out](const std::optional<FileError>& error) {
        if (error && error->posixCode != ENOENT && !out.error) out.error = error;
    };
    const QString filesPath = folder + QStringLiteral("/files");
    const QString infoPath = folder + QStringLiteral("/info");
    const OpenedFolder info = openTrashChild(trash.folder.fd(), "info", infoPath);
    note(info.error);
    QList<QByteArray> records;
    if (!info.error) {
        FolderEntries listed = folderEntriesAt(info.folder.fd(), infoPath);
        note(listed.error);
        records = std::move(listed.names);
    }
    // The records are read before the items: an item being trashed meanwhile has its
    // record written first, so it is either listed with its record or not at all, and a
    // record whose item was not seen is checked again before it goes.
    const OpenedFolder files = openTrashChild(trash.folder.fd(), "files", filesPath);
    note(files.error);
    bool filesWhole = !files.error || files.error->posixCode == ENOENT;
    QSet<QByteArray> claimed;
    if (!files.error) {
        const QSet<QByteArray> recordNames(records.cbegin(), records.cend());
        const FolderEntries listed = folderEntriesAt(files.folder.fd(), filesPath);
        note(listed.error);
        filesWhole = !listed.error;
        for (const QByteArray& name : listed.names) {
            const auto id = idAt(files.folder.fd(), name);
            if (!id) continue;  // gone since it was listed
            TrashEntry entry;
            entry.item = name;
            entry.itemId = *id;
            const QByteArray record = name + infoSuffix;
            if (recordNames.contains(record)) {
                if (const auto recordId = idAt(info.folder.fd(), record)) {
                    entry.record = record;
                    entry.recordId = *recordId;
                    claimed.insert(record);
                }
            }
            out.entries << entry;
        }
    }
    // Records without an item, only when every item could be listed: else a record could
    // stand for an item that was not read.
    if (!filesWhole) return out;
    for (const QByteArray& record : std::as_const(records)) {
        if (claimed.contains(record)) continue;
        const auto recordId = idAt(info.folder.fd(), record);
        if (!recordId) continue;
        TrashEntry entry;
        entry.record = record;
        entry.recordId = *recordId;
        out.entries << entry;
    }
    return out;
}

namespace {

// Where a claimed part of an entry lies while it is being removed.
constexpr char claimPrefix[] = ".vantrel-emptying-";

// A part of an entry moved to a name of its own: that name, or why it could not move (0 when
// it is gone, or is not the file listed).
struct Claim {
    std::optional<QByteArray> name;
    int error = 0;
    PartFacts facts;  // what moved, when it did
};

// Moves the entry `name` of the folder open at `fd` to a name of its own in the same folder,
// never replacing anything, and checks that what moved is the file `id` (device and inode):
// whatever is then measured and removed under that name is the file that was checked, even
// when another file is put under `name` meanwhile. What moved and is not that file goes back.
Claim claim(int fd, const QByteArray& name, const TrashFileId& id) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray claimed =
            claimPrefix + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
        if (::syscall(SYS_renameat2, fd, name.constData(), fd, claimed.constData(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST) continue;
            return {std::nullopt, errno == ENOENT ? 0 : errno, {}};
        }
        const auto moved = partAt(fd, claimed);
        if (moved && moved->id.device == id.device && moved->id.inode == id.inode) return {claimed, 0, *moved};
        ::syscall(SYS_renameat2, fd, claimed.constData(), fd, name.constData(), RENAME_NOREPLACE);
        return {};
    }
    return {std::nullopt, EEXIST, {}};
}

// Puts a claimed part back under its name, never replacing what has come there since;
// reports the part when it cannot go back.
void putBack(int fd, const QByteArray& claimed, const QByteArray& name, const QString& shownPath,
             const RemovalErrorHandler& onError) {
    if (::syscall(SYS_renameat2, fd, claimed.constData(), fd, name.constData(), RENAME_NOREPLACE) != 0 &&
        errno != ENOENT)
        onError(FileError::fromErrno(shownPath, errno), shownPath);
}

}  // namespace

std::optional<FileError> removeTrashEntries(const QString& folder, const QList<TrashEntry>& entries,
                                            const QList<QByteArray>& keeping, const TrashEntryWatch& watch,
                                            const RemovalErrorHandler& onError, std::stop_token stop) {
    const OpenedFolder trash = openTrashFolder(folder);
    if (trash.error) return trash.error;
    const QString filesPath = folder + QStringLiteral("/files");
    const QString infoPath = folder + QStringLiteral("/info");
    const OpenedFolder files = openTrashChild(trash.folder.fd(), "files", filesPath);
    const OpenedFolder info = openTrashChild(trash.folder.fd(), "info", infoPath);
    // A part that cannot be opened now (swapped for a link, closed to us since it was
    // listed) keeps the entries listed in it, and says why: else they would stay without
    // a word.
    const bool itemsListed =
        std::any_of(entries.cbegin(), entries.cend(), [](const TrashEntry& e) { return !e.item.isEmpty(); });
    const bool recordsListed =
        std::any_of(entries.cbegin(), entries.cend(), [](const TrashEntry& e) { return !e.record.isEmpty(); });
    if (files.error && files.error->posixCode != ENOENT && itemsListed) onError(*files.error, files.error->path);
    if (info.error && info.error->posixCode != ENOENT && recordsListed) onError(*info.error, info.error->path);
    const auto itemId = [&files](const QByteArray& name) {
        return files.error ? std::nullopt : idAt(files.folder.fd(), name);
    };
    const auto recordId = [&info](const QByteArray& name) {
        return info.error ? std::nullopt : idAt(info.folder.fd(), name);
    };
    // Whether the entry is still the one listed; `blocks` receives its record's.
    const auto unchanged = [&](const TrashEntry& e, CheckedBlocks& blocks) {
        const auto recordNow = [&](const QByteArray& name) {
            const auto part = info.error ? std::nullopt : partAt(info.folder.fd(), name);
            if (part) blocks.record = part->blocks;
            return part ? std::optional<TrashFileId>(part->id) : std::nullopt;
        };
        if (!e.item.isEmpty()) {
            if (itemId(e.item) != e.itemId) return false;
            // Without a record then, none now: a record since means it was trashed again.
            return e.record.isEmpty() ? !recordId(e.item + infoSuffix) : recordNow(e.record) == e.recordId;
        }
        if (recordNow(e.record) != e.recordId) return false;
        const QByteArray item = itemOfRecord(e.record);
        return item.isEmpty() || !itemId(item);
    };
    const auto shown = [](const QString& part, const QByteArray& name) {
        return part + QLatin1Char('/') + QFile::decodeName(name);
    };
    for (const TrashEntry& e : entries) {
        if (stop.stop_requested()) {
            onError(FileError::fromErrno(folder, ECANCELED), folder);
            break;
        }
        CheckedBlocks blocks;
        if (!unchanged(e, blocks)) continue;
        // The item moves to a name of its own and is checked there; from then on the
        // measuring and the removal act on what was checked. An item that cannot move says
        // why, and the entry stays.
        TrashEntry claimed = e;
        bool itemIsFolder = false;
        if (!e.item.isEmpty()) {
            const Claim c = claim(files.folder.fd(), e.item, e.itemId);
            if (!c.name) {
                const QString path = shown(filesPath, e.item);
                if (c.error) onError(FileError::fromErrno(path, c.error), path);
                continue;
            }
            claimed.item = *c.name;
            itemIsFolder = c.facts.isDirectory;
            if (!itemIsFolder) blocks.item = c.facts.blocks;
            blocks.itemCounted = itemIsFolder && keeping.isEmpty();
        }
        if (watch.before) watch.before(claimed, blocks);
        int failures = 0;
        const RemovalErrorHandler counted = [&](const FileError& error, const QString& child) {
            ++failures;
            onError(error, child);
        };
        bool whole = true;
        if (!e.item.isEmpty() && !itemIsFolder && keeping.isEmpty()) {
            // A file goes at once under the private name it was checked at as it moved
            // there: its measure came from that check, so nothing was done between the two.
            if (::unlinkat(files.folder.fd(), claimed.item.constData(), 0) != 0) {
                const int error = errno;
                const QString path = shown(filesPath, e.item);
                counted(FileError::fromErrno(path, error), path);
                putBack(files.folder.fd(), claimed.item, e.item, path, counted);
                whole = false;
            }
        } else if (!e.item.isEmpty()) {
            RemovedBlocks removed;
            removeMovedChildOf(files.folder.fd(), filesPath, claimed.item, e.item,
                               FileIdentity{e.itemId.device, e.itemId.inode}, keeping, counted, stop,
                               blocks.itemCounted ? &removed : nullptr);
            // A kept path inside keeps the item, and its record with it.
            whole = failures == 0 && (keeping.isEmpty() || !itemId(claimed.item));
            if (!whole) putBack(files.folder.fd(), claimed.item, e.item, shown(filesPath, e.item), counted);
            if (blocks.itemCounted && watch.removedItem) watch.removedItem(removed.blocks);
        }
        // The record is checked again right before it goes, nothing between the two.
        if (whole && !e.record.isEmpty() && recordId(e.record) == e.recordId &&
            ::unlinkat(info.folder.fd(), e.record.constData(), 0) != 0 && errno != ENOENT) {
            const QString path = shown(infoPath, e.record);
            counted(FileError::fromErrno(path, errno), path);
            whole = false;
        }
        if (watch.after) watch.after(e, whole);
    }
    const QString cache = folder + QStringLiteral("/directorysizes");
    if (!keeping.contains(QFile::encodeName(cache)) && ::unlinkat(trash.folder.fd(), "directorysizes", 0) != 0 &&
        errno != ENOENT)
        onError(FileError::fromErrno(cache, errno), cache);
    return std::nullopt;
}

bool trashFolderHoldsEntries(const QString& folder) {
    const OpenedFolder trash = openTrashFolder(folder);
    if (trash.error) return false;
    for (const char* part : {"files", "info"}) {
        const OpenedFolder opened = openFolderBelow(trash.folder.fd(), part, FolderUse::list, folder);
        if (!opened.error && !folderEntriesAt(opened.folder.fd(), folder).names.isEmpty()) return true;
    }
    return false;
}

}  // namespace vantrel::platform

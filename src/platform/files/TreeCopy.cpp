#include "platform/files/TreeCopy.h"

#include "platform/files/FolderHandle.h"
#include "platform/files/FolderReader.h"
#include "platform/files/FolderStack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QFile>
#include <QHash>
#include <QList>
#include <cerrno>

namespace vantrel::platform {

namespace {

// Contents are copied in chunks of this size, through one buffer.
constexpr qsizetype chunkSize = 256 * 1024;
// Progress is told after at least this many more bytes, or this many more entries.
constexpr qint64 progressBytes = 8 * 1024 * 1024;
constexpr qint64 progressEntries = 256;

// An open file, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// What a copy keeps of an entry besides its contents.
struct Keeps {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    timespec times[2]{};  // access, modification
};

Keeps keepsOf(const struct stat& st) {
    Keeps k;
    k.owner = st.st_uid;
    k.group = st.st_gid;
    k.mode = st.st_mode & 07777;
    k.times[0] = st.st_atim;
    k.times[1] = st.st_mtim;
    return k;
}

// Copies the extended attributes (access lists among them) of one open entry to another.
// A drive that takes none, or not one of them, leaves the copy without it, as a copy of
// what the process may not read does.
void copyAttributes(int from, int to) {
    const ssize_t listed = ::flistxattr(from, nullptr, 0);
    if (listed <= 0) return;
    QByteArray names(listed, '\0');
    const ssize_t got = ::flistxattr(from, names.data(), size_t(names.size()));
    if (got <= 0) return;
    for (qsizetype at = 0; at < got;) {
        const char* name = names.constData() + at;
        at += qsizetype(qstrlen(name)) + 1;
        const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0) continue;
        QByteArray value(size, '\0');
        const ssize_t read = ::fgetxattr(from, name, value.data(), size_t(value.size()));
        if (read < 0) continue;
        ::fsetxattr(to, name, value.constData(), size_t(read), 0);
    }
}

// Gives the open copy the source's owner (else at least its group, as far as the process
// may), mode, extended attributes and times, in that order: a change of owner clears the
// set-user-ID bits, and every change but the times' sets the change time only.
void keep(int source, int copy, const Keeps& k) {
    if (::fchown(copy, k.owner, k.group) != 0) (void)::fchown(copy, uid_t(-1), k.group);
    ::fchmod(copy, k.mode);
    copyAttributes(source, copy);
    ::futimens(copy, k.times);
}

// A folder of the source on the copy's stack, with the names it holds and what its copy
// keeps once its entries are done.
struct SourceLevel : StackedFolder {
    QByteArray name;  // in the folder above; empty for the top
    QList<QByteArray> names;
    qsizetype next = 0;
    Keeps keeps;
};

// The folder of the copy at the same place.
struct TargetLevel : StackedFolder {
    QByteArray name;
};

// The path of `name` in the folder on top of `stack`, whose top is `root`: made only when
// it is needed, so that the levels of a deep tree hold their own names only.
template <typename Level>
QByteArray pathIn(FolderStack<Level>& stack, const QByteArray& root, const QByteArray& name = {}) {
    QList<QByteArray> names;
    stack.eachFromTop([&names](Level& level) {
        if (!level.name.isEmpty()) names.prepend(level.name);
    });
    if (!name.isEmpty()) names << name;
    QByteArray path = root;
    for (const QByteArray& n : names) path += '/' + n;
    return path;
}

// Where the first copy of a file with other hard links lies: the folder of the copy (its
// path and identity) and its name there.
struct FirstCopy {
    QByteArray folder;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray name;
};

enum class Verdict { done, failed, stopped, special };

class TreeCopier {
public:
    TreeCopier(const QString& source, const QString& target, std::stop_token stop,
               const std::function<void(qint64)>& progress)
        : sourceRoot_(QFile::encodeName(source)),
          targetRoot_(QFile::encodeName(target)),
          stop_(std::move(stop)),
          progress_(progress),
          buffer_(chunkSize, Qt::Uninitialized) {}

    Verdict run(FolderHandle source, FolderHandle target) {
        struct stat st {};
        if (::fstat(source.fd(), &st) != 0) return failAt(sourceRoot_, errno);
        if (Verdict v = enter(std::move(source), std::move(target), {}, st); v != Verdict::done) return v;
        return walk();
    }

    TreeCopyOutcome outcome(Verdict verdict) const {
        TreeCopyOutcome out;
        if (verdict == Verdict::failed) out.error = error_;
        if (verdict == Verdict::stopped) out.stopped = true;
        if (verdict == Verdict::special) out.specialFile = special_;
        return out;
    }

    Verdict failAt(const QByteArray& path, int code) {
        error_ = FileError::fromErrno(QFile::decodeName(path), code != 0 ? code : EIO);
        return Verdict::failed;
    }

private:
    Verdict failInSource(const QByteArray& name, int code) { return failAt(pathIn(sources_, sourceRoot_, name), code); }
    Verdict failInTarget(const QByteArray& name, int code) { return failAt(pathIn(targets_, targetRoot_, name), code); }

    void count(qint64 bytes, qint64 entries) {
        bytes_ += bytes;
        entries_ += entries;
        if (progress_ && (bytes_ - toldBytes_ >= progressBytes || entries_ - toldEntries_ >= progressEntries)) {
            toldBytes_ = bytes_;
            toldEntries_ = entries_;
            progress_(bytes_);
        }
    }

    // Takes a folder of the source and its new copy onto the stacks, with the source's names.
    Verdict enter(FolderHandle source, FolderHandle target, const QByteArray& name, const struct stat& st) {
        SourceLevel from;
        from.folder = std::move(source);
        from.name = name;
        from.keeps = keepsOf(st);
        TargetLevel to;
        to.folder = std::move(target);
        to.name = name;
        if (!identify(from)) return failInSource(name, errno);
        if (!identify(to)) return failInTarget(name, errno);
        {
            FolderReader reader(from.folder.fd());
            if (!reader.isOpen()) return failInSource(name, reader.error());
            while (const char* entry = reader.next()) from.names << QByteArray(entry);
            if (reader.error() != 0) return failInSource(name, reader.error());
        }
        sources_.push(std::move(from));
        targets_.push(std::move(to));
        return Verdict::done;
    }

    // Ends the innermost pair of folders, the copy given what it keeps of the source, and
    // takes up the pair above again. A folder above that is no longer where it was cannot
    // take more of the copy: an error.
    bool leave() {
        // Each folder lost is named by its path: the folders above it are still on the stack.
        const auto lostFrom = [this](auto& stack, const QByteArray& root) {
            return [this, &stack, &root](const auto& gone) {
                if (!error_) error_ = FileError::fromErrno(QFile::decodeName(pathIn(stack, root, gone.name)), ESTALE);
            };
        };
        keep(sources_.top().folder.fd(), targets_.top().folder.fd(), sources_.top().keeps);
        bool reachedSource = true;
        bool reachedTarget = true;
        sources_.pop(reachedSource, lostFrom(sources_, sourceRoot_));
        targets_.pop(reachedTarget, lostFrom(targets_, targetRoot_));
        return reachedSource && reachedTarget;
    }

    Verdict walk() {
        while (!sources_.empty()) {
            SourceLevel& from = sources_.top();
            if (from.next == from.names.size()) {
                if (!leave()) return Verdict::failed;
                continue;
            }
            if (stop_.stop_requested()) return Verdict::stopped;
            const QByteArray name = from.names[from.next++];
            const int sourceFd = from.folder.fd();
            const int targetFd = targets_.top().folder.fd();
            struct stat st {};
            if (::fstatat(sourceFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return failInSource(name, errno);
            Verdict v = Verdict::done;
            switch (st.st_mode & S_IFMT) {
            case S_IFDIR: v = folder(sourceFd, targetFd, name); break;
            case S_IFREG: v = file(sourceFd, targetFd, name); break;
            case S_IFLNK: v = link(sourceFd, targetFd, name, st); break;
            default: special_ = QFile::decodeName(pathIn(sources_, sourceRoot_, name)); return Verdict::special;
            }
            if (v != Verdict::done) return v;
            count(0, 1);
        }
        return Verdict::done;
    }

    Verdict folder(int sourceFd, int targetFd, const QByteArray& name) {
        // Opened through its parent without following a link, and never on another mount.
        FolderHandle source = openChildFolder(sourceFd, name.constData());
        if (!source.isOpen()) return failInSource(name, errno);
        struct stat st {};
        if (::fstat(source.fd(), &st) != 0) return failInSource(name, errno);
        if (::mkdirat(targetFd, name.constData(), 0700) != 0) return failInTarget(name, errno);
        FolderHandle target = openChildFolder(targetFd, name.constData());
        if (!target.isOpen()) return failInTarget(name, errno);
        return enter(std::move(source), std::move(target), name, st);
    }

    Verdict link(int sourceFd, int targetFd, const QByteArray& name, const struct stat& st) {
        QByteArray text(qMax<qsizetype>(st.st_size + 1, 256), '\0');
        for (;;) {
            const ssize_t n = ::readlinkat(sourceFd, name.constData(), text.data(), size_t(text.size()));
            if (n < 0) return failInSource(name, errno);
            if (n < text.size()) {
                text.truncate(n);
                break;
            }
            text.resize(text.size() * 2);
        }
        if (::symlinkat(text.constData(), targetFd, name.constData()) != 0) return failInTarget(name, errno);
        const Keeps k = keepsOf(st);
        if (::fchownat(targetFd, name.constData(), k.owner, k.group, AT_SYMLINK_NOFOLLOW) != 0)
            (void)::fchownat(targetFd, name.constData(), uid_t(-1), k.group, AT_SYMLINK_NOFOLLOW);
        ::utimensat(targetFd, name.constData(), k.times, AT_SYMLINK_NOFOLLOW);
        return Verdict::done;
    }

    // Makes `name` in the copy's folder another link of the first copy of the same file;
    // false when that copy cannot be reached as it was made.
    bool linkToFirstCopy(int targetFd, const QByteArray& name, const FirstCopy& first) {
        const FolderHandle folder = openFolderPath(first.folder);
        struct stat st {};
        if (!folder.isOpen() || ::fstat(folder.fd(), &st) != 0 || quint64(st.st_dev) != first.device ||
            quint64(st.st_ino) != first.inode)
            return false;
        return ::linkat(folder.fd(), first.name.constData(), targetFd, name.constData(), 0) == 0;
    }

    // Reads up to `size` bytes at `offset`, going on after short reads; -1 on an error.
    static qint64 readAt(int fd, char* into, qint64 size, off_t offset) {
        qint64 got = 0;
        while (got < size) {
            const ssize_t n = ::pread(fd, into + got, size_t(size - got), offset + got);
            if (n < 0) {
                if (errno == EINTR) continue;
                return -1;
            }
            if (n == 0) break;
            got += n;
        }
        return got;
    }

    static bool writeAt(int fd, const char* from, qint64 size, off_t offset) {
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd, from + done, size_t(size - done), offset + done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += n;
        }
        return true;
    }

    // Copies the contents of `in` (of `size` bytes) into the empty `out`: the data only,
    // so that the holes of a sparse file stay holes.
    Verdict contents(int in, int out, qint64 size, const QByteArray& name) {
        off_t at = 0;
        while (at < size) {
            off_t data = ::lseek(in, at, SEEK_DATA);
            if (data < 0 && errno == ENXIO) break;  // a hole up to the end
            off_t hole = data < 0 ? size : ::lseek(in, data, SEEK_HOLE);
            if (data < 0) data = at;  // a file system that cannot tell holes: all data
            if (hole < 0 || hole > size) hole = size;
            for (off_t from = data; from < hole;) {
                if (stop_.stop_requested()) return Verdict::stopped;
                const qint64 n = readAt(in, buffer_.data(), qMin<qint64>(chunkSize, hole - from), from);
                if (n < 0) return failInSource(name, errno);
                if (n == 0) {
                    hole = from;  // the file shrank meanwhile: the comparison will tell
                    break;
                }
                if (!writeAt(out, buffer_.constData(), n, from)) return failInTarget(name, errno);
                from += off_t(n);
                count(n, 0);
            }
            at = qMax(hole, at + 1);
        }
        if (::ftruncate(out, size) != 0) return failInTarget(name, errno);
        return Verdict::done;
    }

    Verdict file(int sourceFd, int targetFd, const QByteArray& name) {
        // Not blocking: a file swapped for a named pipe since it was examined is never
        // waited on. What was opened is examined on its descriptor.
        const OpenFile in(
            ::openat(sourceFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (in.fd() < 0) return failInSource(name, errno);
        struct stat st {};
        if (::fstat(in.fd(), &st) != 0) return failInSource(name, errno);
        if (!S_ISREG(st.st_mode)) {
            if (S_ISDIR(st.st_mode)) return failInSource(name, EISDIR);
            special_ = QFile::decodeName(pathIn(sources_, sourceRoot_, name));
            return Verdict::special;
        }
        const QPair<quint64, quint64> key{quint64(st.st_dev), quint64(st.st_ino)};
        if (st.st_nlink > 1) {
            const auto first = firstCopies_.constFind(key);
            if (first != firstCopies_.constEnd() && linkToFirstCopy(targetFd, name, *first)) return Verdict::done;
        }
        const OpenFile out(
            ::openat(targetFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (out.fd() < 0) return failInTarget(name, errno);
        if (Verdict v = contents(in.fd(), out.fd(), qint64(st.st_size), name); v != Verdict::done) return v;
        keep(in.fd(), out.fd(), keepsOf(st));
        if (st.st_nlink > 1 && !firstCopies_.contains(key)) {
            const TargetLevel& here = targets_.top();
            firstCopies_.insert(key, FirstCopy{pathIn(targets_, targetRoot_), here.device, here.inode, name});
        }
        return Verdict::done;
    }

    const QByteArray sourceRoot_;
    const QByteArray targetRoot_;
    std::stop_token stop_;
    const std::function<void(qint64)>& progress_;
    QByteArray buffer_;
    qint64 bytes_ = 0;
    qint64 entries_ = 0;
    qint64 toldBytes_ = 0;
    qint64 toldEntries_ = 0;
    std::optional<FileError> error_;
    QString special_;
    QHash<QPair<quint64, quint64>, FirstCopy> firstCopies_;
    // The folders being copied and their copies, from the tops down; each stack holds a
    // bounded number of descriptors.
    FolderStack<SourceLevel> sources_{FolderStack<SourceLevel>::pairedBound};
    FolderStack<TargetLevel> targets_{FolderStack<TargetLevel>::pairedBound};
};

}  // namespace

TreeCopyOutcome copyTree(const QString& source, const QString& target, std::stop_token stop,
                         const std::function<void(qint64)>& progress) {
    TreeCopyOutcome out;
    OpenedFolder from = openFolder(source, FolderUse::list);
    if (from.error) {
        out.error = from.error;
        return out;
    }
    // The copy's top is made in its parent and opened there, without following a link: a
    // name already taken, by anything, ends the copy before it begins.
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    const QString parentPath = slash > 0 ? target.left(slash) : QStringLiteral("/");
    const QByteArray name = QFile::encodeName(target.mid(slash + 1));
    OpenedFolder parent = openFolder(parentPath, FolderUse::act);
    if (parent.error) {
        out.error = parent.error;
        return out;
    }
    if (name.isEmpty() || name == "." || name == "..") {
        out.error = FileError::fromErrno(target, EINVAL);
        return out;
    }
    if (::mkdirat(parent.folder.fd(), name.constData(), 0700) != 0) {
        out.error = FileError::fromErrno(target, errno);
        return out;
    }
    out.madeTarget = true;
    FolderHandle to = openChildFolder(parent.folder.fd(), name.constData());
    if (!to.isOpen()) {
        out.error = FileError::fromErrno(target, errno);
        return out;
    }
    TreeCopier copier(source, target, std::move(stop), progress);
    out = copier.outcome(copier.run(std::move(from.folder), std::move(to)));
    out.madeTarget = true;
    return out;
}

}  // namespace vantrel::platform

#include "platform/files/TreeCompare.h"

#include "platform/files/DirListing.h"
#include "platform/files/FileFacts.h"
#include "platform/files/FolderHandle.h"
#include "platform/files/FolderReader.h"
#include "platform/files/FolderStack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vantrel::platform {

namespace {

// Contents are compared in chunks of this size, one buffer per tree.
constexpr qsizetype chunkSize = 256 * 1024;
// Progress is told after at least this many more bytes.
constexpr qint64 progressStep = 8 * 1024 * 1024;

// An open descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

QString joined(const QString& folder, const QByteArray& name) {
    return folder + QLatin1Char('/') + QFile::decodeName(name);
}

enum class Verdict { same, differ, failed, stopped };

// A folder of the first tree on the comparison's stack, with the names both folders hold.
struct FirstLevel : StackedFolder {
    QString path;
    QList<QByteArray> names;  // sorted
    qsizetype next = 0;
};

// The folder of the second tree at the same place.
struct SecondLevel : StackedFolder {
    QString path;
};

struct TreeWalker {
    TreeWalker(std::stop_token s, const std::function<void(qint64)>& p)
        : stop(std::move(s)), progress(p), a(chunkSize, Qt::Uninitialized), b(chunkSize, Qt::Uninitialized) {}

    std::stop_token stop;
    const std::function<void(qint64)>& progress;
    std::optional<FileError> error;
    std::optional<QString> special;
    qint64 compared = 0;
    qint64 toldAt = 0;
    QByteArray a;  // one chunk of each tree's file, on the heap
    QByteArray b;

    Verdict fail(const QString& path, int code) {
        error = FileError::fromErrno(path, code != 0 ? code : EIO);
        return Verdict::failed;
    }

    void count(qint64 bytes) {
        compared += bytes;
        if (progress && compared - toldAt >= progressStep) {
            toldAt = compared;
            progress(compared);
        }
    }

    // Reads up to `size` bytes, going on after short reads; -1 on an error.
    static qint64 readFully(int fd, char* into, qint64 size) {
        qint64 got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd, into + got, static_cast<size_t>(size - got));
            if (n < 0) {
                if (errno == EINTR) continue;
                return -1;
            }
            if (n == 0) break;
            got += n;
        }
        return got;
    }

    Verdict files(int folderA, int folderB, const QByteArray& name, const QString& pathA, const QString& pathB) {
        // Not blocking: a file swapped for a named pipe since it was examined must not stop
        // the comparison for good.
        const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        const Descriptor fa(::openat(folderA, name.constData(), flags));
        if (fa.fd() < 0) return fail(pathA, errno);
        const Descriptor fb(::openat(folderB, name.constData(), flags));
        if (fb.fd() < 0) return fail(pathB, errno);
        // What was opened must still be the regular files examined: a file swapped for
        // something else in between is a difference.
        const auto factsA = factsOfHandle(fa.fd());
        const auto factsB = factsOfHandle(fb.fd());
        if (!factsA) return fail(pathA, errno);
        if (!factsB) return fail(pathB, errno);
        if (factsA->kind != FileKind::regular || factsB->kind != FileKind::regular) return Verdict::differ;
        if (factsA->size != factsB->size) return Verdict::differ;
        for (;;) {
            if (stop.stop_requested()) return Verdict::stopped;
            const qint64 na = readFully(fa.fd(), a.data(), chunkSize);
            if (na < 0) return fail(pathA, errno);
            const qint64 nb = readFully(fb.fd(), b.data(), chunkSize);
            if (nb < 0) return fail(pathB, errno);
            if (na != nb || std::memcmp(a.data(), b.data(), static_cast<size_t>(na)) != 0) return Verdict::differ;
            if (na == 0) return Verdict::same;
            count(na);
        }
    }

    static std::optional<QByteArray> linkText(int folder, const QByteArray& name) {
        QByteArray text(4096, '\0');
        for (;;) {
            const ssize_t n = ::readlinkat(folder, name.constData(), text.data(), static_cast<size_t>(text.size()));
            if (n < 0) return std::nullopt;
            if (n < text.size()) return text.left(n);
            text.resize(text.size() * 2);
        }
    }

    // Takes a folder of each tree onto the stacks, after the stop and the comparison of
    // their names; only the first tree's names are kept, to be walked.
    Verdict enter(FolderHandle folderA, FolderHandle folderB, const QString& pathA, const QString& pathB) {
        if (stop.stop_requested()) return Verdict::stopped;
        FirstLevel la;
        la.folder = std::move(folderA);
        if (!identify(la)) return fail(pathA, errno);
        SecondLevel lb;
        lb.folder = std::move(folderB);
        if (!identify(lb)) return fail(pathB, errno);
        FolderEntries ea = folderEntriesAt(la.folder.fd(), pathA);
        if (ea.error) {
            error = ea.error;
            return Verdict::failed;
        }
        FolderEntries eb = folderEntriesAt(lb.folder.fd(), pathB);
        if (eb.error) {
            error = eb.error;
            return Verdict::failed;
        }
        std::sort(ea.names.begin(), ea.names.end());
        std::sort(eb.names.begin(), eb.names.end());
        if (ea.names != eb.names) return Verdict::differ;
        la.path = pathA;
        la.names = std::move(ea.names);
        lb.path = pathB;
        firstTree.push(std::move(la));
        secondTree.push(std::move(lb));
        return Verdict::same;
    }

    // Ends the innermost pair of folders and takes up the pair above again. A folder above
    // that is no longer where it was cannot be compared further: an error.
    bool leave() {
        const auto lost = [this](const auto& gone) {
            if (!error) error = FileError::fromErrno(gone.path, ESTALE);
        };
        bool reachedA = true;
        bool reachedB = true;
        firstTree.pop(reachedA, lost);
        secondTree.pop(reachedB, lost);
        return reachedA && reachedB;
    }

    // Compares the entries of the pair of folders on top of the stacks, depth first.
    Verdict walk() {
        while (!firstTree.empty()) {
            FirstLevel& la = firstTree.top();
            const SecondLevel& lb = secondTree.top();
            if (la.next == la.names.size()) {
                if (!leave()) return Verdict::failed;
                continue;
            }
            if (stop.stop_requested()) return Verdict::stopped;
            const QByteArray name = la.names[la.next++];
            const int folderA = la.folder.fd();
            const int folderB = lb.folder.fd();
            const QString childA = joined(la.path, name), childB = joined(lb.path, name);
            const auto factsA = factsAt(folderA, name);
            if (!factsA) return fail(childA, errno);
            if (factsA->kind == FileKind::other) {
                special = childA;
                return Verdict::differ;
            }
            const auto factsB = factsAt(folderB, name);
            if (!factsB) return fail(childB, errno);
            if (factsA->kind != factsB->kind) return Verdict::differ;
            Verdict v = Verdict::same;
            switch (factsA->kind) {
            case FileKind::symlink: {
                const auto ta = linkText(folderA, name);
                if (!ta) return fail(childA, errno);
                const auto tb = linkText(folderB, name);
                if (!tb) return fail(childB, errno);
                if (*ta != *tb) return Verdict::differ;
                break;
            }
            case FileKind::regular: v = files(folderA, folderB, name, childA, childB); break;
            case FileKind::directory: {
                // Each opened through its parent without following a link.
                FolderHandle da = openChildFolder(folderA, name.constData());
                if (!da.isOpen()) return fail(childA, errno);
                FolderHandle db = openChildFolder(folderB, name.constData());
                if (!db.isOpen()) return fail(childB, errno);
                v = enter(std::move(da), std::move(db), childA, childB);
                break;
            }
            case FileKind::other: return Verdict::differ;
            }
            if (v != Verdict::same) return v;
        }
        return Verdict::same;
    }

    // The folders being compared, from the tops down: the first tree's with the names to
    // walk, the second tree's beside them. Each stack holds a bounded number of descriptors.
    FolderStack<FirstLevel> firstTree{FolderStack<FirstLevel>::pairedBound};
    FolderStack<SecondLevel> secondTree{FolderStack<SecondLevel>::pairedBound};
};

}  // namespace

TreeComparison compareTrees(const QString& first, const QString& second, std::stop_token stop,
                            const std::function<void(qint64)>& progress) {
    TreeComparison out;
    OpenedFolder a = openFolder(first, FolderUse::list);
    if (a.error) {
        out.error = a.error;
        return out;
    }
    OpenedFolder b = openFolder(second, FolderUse::list);
    if (b.error) {
        out.error = b.error;
        return out;
    }
    TreeWalker walker(std::move(stop), progress);
    Verdict verdict = walker.enter(std::move(a.folder), std::move(b.folder), first, second);
    if (verdict == Verdict::same) verdict = walker.walk();
    switch (verdict) {
    case Verdict::same: out.matches = true; break;
    case Verdict::differ: out.specialFile = walker.special; break;
    case Verdict::failed: out.error = walker.error; break;
    case Verdict::stopped: out.stopped = true; break;
    }
    return out;
}

}  // namespace vantrel::platform

#include "platform/files/RegularFileWalk.h"

#include "platform/files/FolderReader.h"
#include "platform/files/FolderStack.h"
#include "platform/files/NativeName.h"
#include "platform/system/SystemPaths.h"

#include <dirent.h>  // the entry types
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>
#include <vector>

namespace vantrel::platform {

namespace {

// File systems the kernel makes up from its own state: their "files" are no data of the
// user's, reading some of them has effects, and some never end.
bool isPseudoMagic(long type) {
    switch (static_cast<unsigned long>(type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case SECURITYFS_MAGIC:
    case BPF_FS_MAGIC:
    case DEVPTS_SUPER_MAGIC:
    case PSTOREFS_MAGIC:
    case BINFMTFS_MAGIC:
    case SELINUX_MAGIC:
    case 0x62656570UL:  // configfs
    case EFIVARFS_MAGIC:
    case 0x19800202UL:  // mqueue
    case 0x65735543UL:  // fusectl
        return true;
    default: return false;
    }
}

bool isPseudoType(const QByteArray& type) {
    static const QList<QByteArray> names = {"proc",    "sysfs",       "debugfs",    "tracefs",  "devtmpfs", "cgroup",
                                            "cgroup2", "configfs",    "securityfs", "efivarfs", "bpf",      "devpts",
                                            "pstore",  "binfmt_misc", "selinuxfs",  "mqueue",   "fusectl"};
    return names.contains(type);
}

// The devices of the pseudo file systems mounted here, from the mount table. devtmpfs
// carries tmpfs's magic number, so only the table tells it apart.
std::set<dev_t> pseudoDevices() {
    std::set<dev_t> out;
    QFile table(procRoot() + QStringLiteral("/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) return out;
    // "id parent major:minor root mountpoint options [optional…] - type source options"
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 3 || dash < 0 || dash + 1 >= fields.size()) continue;
        if (!isPseudoType(fields[dash + 1])) continue;
        const QList<QByteArray> numbers = fields[2].split(':');
        if (numbers.size() != 2) continue;
        bool majorOk = false;
        bool minorOk = false;
        const uint major = numbers[0].toUInt(&majorOk);
        const uint minor = numbers[1].toUInt(&minorOk);
        if (majorOk && minorOk) out.insert(makedev(major, minor));
    }
    return out;
}

struct Listed {
    QByteArray name;
    unsigned char type;
};

// One folder being walked, on the walker's stack.
struct WalkLevel : StackedFolder {
    QByteArray prefix;  // its path and a "/"
    std::vector<Listed> entries;
    std::size_t next = 0;
};

// Whether opening a folder failed for want of resources, not for the folder's own sake
// (permissions, a name swapped for something else): the tree is then not walked whole.
bool outOfResources(int code) { return code == EMFILE || code == ENFILE || code == ENOMEM; }

class Walker {
public:
    Walker(const RegularFileWalkOptions& options, const std::stop_token& stop,
           const std::function<void(WalkedFile&&)>& found)
        : options_(options), stop_(stop), found_(found), pseudo_(pseudoDevices()) {
        for (const QString& p : options.skipExact) skip_.insert(QFile::encodeName(p));
    }

    // Walks the folder open at `folder` whose path is `path`, depth first with an explicit
    // stack. Returns whether every folder that could be entered was walked.
    bool walk(FolderHandle folder, const QByteArray& path) {
        enter(std::move(folder), path);
        while (!stack_.empty()) {
            WalkLevel& level = stack_.top();
            if (level.next < level.entries.size() && !stop_.stop_requested()) {
                const Listed& e = level.entries[level.next++];
                const QByteArray full = level.prefix + e.name;
                if (skip_.count(full) || !roundTrips(e.name)) continue;
                switch (e.type) {
                case DT_DIR: descend(level.folder.fd(), e.name, full); break;
                case DT_REG:
                case DT_UNKNOWN: examine(level.folder.fd(), e.name, full); break;
                default: break;  // links, devices, pipes and sockets are never candidates
                }
                continue;
            }
            leave();
        }
        return complete_;
    }

private:
    // Takes the folder open at `folder` onto the stack with its entries in name order, when
    // it may be walked; closes it otherwise.
    void enter(FolderHandle folder, const QByteArray& path) {
        struct stat st {};
        if (!enterable(folder.fd(), st)) return;
        WalkLevel level;
        {
            FolderReader reader(folder.fd());
            if (!reader.isOpen()) {
                complete_ = false;
                return;
            }
            unsigned char type = DT_UNKNOWN;
            while (const char* n = reader.next(&type)) {
                if (options_.skipHidden && n[0] == '.') continue;
                level.entries.push_back({QByteArray(n), type});
            }
        }
        level.folder = std::move(folder);
        level.device = static_cast<quint64>(st.st_dev);
        level.inode = static_cast<quint64>(st.st_ino);
        level.prefix = path.endsWith('/') ? path : path + '/';
        std::sort(level.entries.begin(), level.entries.end(),
                  [](const Listed& a, const Listed& b) { return a.name < b.name; });
        stack_.push(std::move(level));
    }

    // Ends the innermost folder and takes up the one above it again. When that folder is
    // not where it was, neither it nor the closed folders above it are walked further.
    void leave() {
        bool reached = true;
        stack_.pop(reached, [](const WalkLevel&) {});
        if (!reached) complete_ = false;
    }

    // Whether the folder open at `fd` may be walked: not on a pseudo file system, and not
    // entered before (a bind mount can show a folder again inside itself).
    bool enterable(int fd, struct stat& st) {
        if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return false;
        if (!folders_.insert({st.st_dev, st.st_ino}).second) return false;
        if (pseudo_.count(st.st_dev)) return false;
        if (st.st_dev != lastDevice_) {
            struct statfs fs {};
            if (::fstatfs(fd, &fs) != 0 || isPseudoMagic(static_cast<long>(fs.f_type))) return false;
            lastDevice_ = st.st_dev;
        }
        return true;
    }

    void descend(int at, const QByteArray& name, const QByteArray& full) {
        FolderHandle folder = openChildFolder(at, name.constData(), FolderUse::list, Mounts::cross);
        if (folder.isOpen())
            enter(std::move(folder), full);
        else if (outOfResources(errno))
            complete_ = false;
    }

    void examine(int at, const QByteArray& name, const QByteArray& full) {
        struct statx sx {};
        const unsigned mask = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_INO;
        if (::statx(at, name.constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &sx) != 0) return;
        if (!(sx.stx_mask & STATX_TYPE)) return;
        if (S_ISDIR(sx.stx_mode)) {
            descend(at, name, full);
            return;
        }
        if (!S_ISREG(sx.stx_mode) || !(sx.stx_mask & STATX_SIZE)) return;
        const auto size = static_cast<qint64>(sx.stx_size);
        if (size < options_.minBytes) return;
        const dev_t device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
        if (!files_.insert({device, sx.stx_ino}).second) return;  // another name of a file already reported
        WalkedFile f;
        f.path = QFile::decodeName(full);
        f.size = size;
        if (sx.stx_mask & STATX_MTIME)
            f.modifiedNs = static_cast<qint64>(sx.stx_mtime.tv_sec) * 1'000'000'000 + sx.stx_mtime.tv_nsec;
        f.device = static_cast<quint64>(device);
        f.inode = static_cast<quint64>(sx.stx_ino);
        found_(std::move(f));
    }

    const RegularFileWalkOptions& options_;
    const std::stop_token& stop_;
    const std::function<void(WalkedFile&&)>& found_;
    const std::set<dev_t> pseudo_;
    std::set<QByteArray> skip_;
    std::set<std::pair<dev_t, ino_t>> folders_;
    std::set<std::pair<dev_t, quint64>> files_;
    dev_t lastDevice_ = 0;
    FolderStack<WalkLevel> stack_;
    bool complete_ = true;
};

}  // namespace

bool walkRegularFiles(const QString& root, const RegularFileWalkOptions& options, const std::stop_token& stop,
                      const std::function<void(WalkedFile&&)>& found) {
    const QByteArray native = QFile::encodeName(root);
    if (native.isEmpty() || !roundTrips(native) || stop.stop_requested()) return true;
    // The root is taken as named (a link to a folder chosen by the user is followed).
    FolderHandle folder(::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) return !outOfResources(errno);
    Walker walker(options, stop, found);
    return walker.walk(std::move(folder), native);
}

}  // namespace vantrel::platform

/*
 * Turns the kernel's mount table into the volumes a user sees, and finds the mount that holds a
 * path. The table is read afresh through readMounts() and not kept between calls, so two calls may
 * see different mounts. mountedVolumes() filters the mounts and merges them by device, while the
 * lookups by path match stat's device number and then take the deepest mount folder. A Mount keeps
 * its folder as the system names it, and hostPath() must convert it before it is compared with a
 * path of this process.
 */
#include "platform/system/Volumes.h"

#include "platform/entry/OctalEscapes.h"
#include "platform/files/PathInside.h"
#include "platform/system/SystemPaths.h"
#include "platform/tasks/FileSystemWatch.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace vantrel::platform {

namespace {

// One line of mountinfo.
struct Mount {
    quint32 major = 0, minor = 0;
    // "/" when the whole file system is mounted; a bind mount of one of its folders names that
    // folder here, which is how preferred() tells the two apart.
    QString root;   // folder of the file system that is mounted
    QString point;  // where it is mounted, as the system sees it
    QString type;
    QString source;
    QStringList options;  // the mount's own options ("rw", "noatime"...)
};

// A field of mountinfo as a name: its octal escapes undone, decoded as the system's file names.
QString decodeField(const QByteArray& field) {
    // A space in a name arrives as \040, so "/mnt/my\040disk" becomes "/mnt/my disk". Undoing this
    // only after the line is split keeps such a name in one field.
    return QFile::decodeName(QByteArray::fromStdString(plain::unescapeOctal(field.toStdString())));
}

// Every mount, minus those hidden by a later mount on the same folder.
QList<Mount> readMounts() {
    fileSystemWork(FileSystemWork::mounts);
    QFile f(procRoot() + QStringLiteral("/self/mountinfo"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    QList<Mount> mounts;
    for (const QByteArray& line : all.split('\n')) {
        QList<QByteArray> fields;
        for (const QByteArray& piece : line.split(' '))
            if (!piece.isEmpty()) fields << piece;
        // id, parent, major:minor, root, mount point, options, optional fields..., "-", type, source
        const qsizetype sep = fields.indexOf(QByteArray("-"), 6);
        // The number of optional fields varies, so type and source are counted from the "-". In
        // "36 35 8:1 / /data rw - ext4 /dev/sda1 rw" it has index 6, the type 7 and the source 8.
        // Lines without these fields are skipped, as is the empty piece after the last newline.
        if (fields.size() < 6 || sep < 0 || sep + 2 >= fields.size()) continue;
        const QList<QByteArray> dev = fields[2].split(':');
        if (dev.size() != 2) continue;
        bool okMajor = false, okMinor = false;
        Mount m;
        m.major = dev[0].toUInt(&okMajor);
        m.minor = dev[1].toUInt(&okMinor);
        if (!okMajor || !okMinor) continue;
        m.root = decodeField(fields[3]);
        m.point = decodeField(fields[4]);
        m.type = decodeField(fields[sep + 1]);
        m.source = decodeField(fields[sep + 2]);
        m.options = QString::fromUtf8(fields[5]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (!m.point.startsWith(QLatin1Char('/'))) continue;
        mounts << m;
    }
    QList<Mount> visible;
    QSet<QString> seen;
    // Going from the newest mount back, the first one met for a folder is the one on top. Mounts
    // on /mnt, /data and /mnt again leave /data and the second /mnt, and prepending keeps them in
    // mount order.
    for (qsizetype i = mounts.size() - 1; i >= 0; --i) {
        if (seen.contains(mounts[i].point)) continue;
        seen.insert(mounts[i].point);
        visible.prepend(mounts[i]);
    }
    return visible;
}

// A mount point as a path of this process: under VANTREL_ROOT when that is set.
QString hostPath(const QString& point) {
    const QString root = systemRoot();
    if (root.isEmpty()) return point;
    // "/" becomes the root itself, because joining the two would leave a trailing slash; with the
    // root "/t", "/home" becomes "/t/home".
    return point == QLatin1String("/") ? root : root + point;
}

// System mounts a file manager keeps out of sight. Removable media under /run/media stay.
bool isHidden(const QString& point) {
    // Must come before the loop, whose "/run" would hide these folders too.
    if (isAtOrInside(point, QStringLiteral("/run/media"))) return false;
    for (const char* hidden :
         {"/proc", "/sys", "/dev", "/run", "/snap", "/boot", "/efi", "/var/snap", "/var/lib/snapd"})
        if (isAtOrInside(point, QLatin1String(hidden))) return true;
    return false;
}

// The source of such a mount is usually a server path and no node under /dev, so isListed() has to
// admit it by its type. Names are compared whole: a FUSE type not in the set is judged by its
// source.
bool isNetworkType(const QString& type) {
    static const QSet<QString> network{
        QStringLiteral("nfs"),   QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),  QStringLiteral("smbfs"),      QStringLiteral("ncpfs"),
        QStringLiteral("afs"),   QStringLiteral("ceph"),       QStringLiteral("glusterfs"),
        QStringLiteral("davfs"), QStringLiteral("fuse.sshfs"), QStringLiteral("fuse.glusterfs"),
    };
    return network.contains(type);
}

// Pseudo, in-memory and image-layer file systems: never a volume, whatever their source says.
bool isPseudoType(const QString& type) {
    static const QSet<QString> pseudo{
        QStringLiteral("proc"),        QStringLiteral("sysfs"),
        QStringLiteral("tmpfs"),       QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),      QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),     QStringLiteral("overlay"),
        QStringLiteral("squashfs"),    QStringLiteral("autofs"),
        QStringLiteral("ramfs"),       QStringLiteral("securityfs"),
        QStringLiteral("debugfs"),     QStringLiteral("tracefs"),
        QStringLiteral("configfs"),    QStringLiteral("fusectl"),
        QStringLiteral("mqueue"),      QStringLiteral("hugetlbfs"),
        QStringLiteral("pstore"),      QStringLiteral("bpf"),
        QStringLiteral("binfmt_misc"), QStringLiteral("efivarfs"),
        QStringLiteral("nsfs"),        QStringLiteral("rpc_pipefs"),
        QStringLiteral("selinuxfs"),   QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
    };
    return pseudo.contains(type);
}

// The order matters: "/" is accepted before its type is looked at, so a root on an overlay is
// still listed.
bool isListed(const Mount& m) {
    if (m.point == QLatin1String("/")) return true;
    if (isPseudoType(m.type) || isHidden(m.point)) return false;
    return m.source.startsWith(QLatin1String("/dev/")) || isNetworkType(m.type);
}

// A device node as one comparable path: links (/dev/mapper/x, /dev/disk/...) resolved.
QString deviceKey(const QString& path) {
    // The canonical path is empty when the node does not exist; the cleaned path then still gives
    // a key that can be compared.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// udev writes characters outside its safe set in link names as "\x" and two hex digits.
QString decodeUdevName(const QString& name) {
    const QByteArray raw = QFile::encodeName(name);
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
            bool ok = false;
            // "My\x20Disk" becomes "My Disk". A sequence that is no number is copied as it stands.
            // Bytes are gathered first and decoded as UTF-8 at the end, since one character may
            // take several escapes.
            const int c = raw.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += static_cast<char>(c);
                i += 3;
                continue;
            }
        }
        out += raw[i];
    }
    return QString::fromUtf8(out);
}

// File-system labels by device, from the links udev keeps in /dev/disk/by-label.
QHash<QString, QString> labelsByDevice() {
    QHash<QString, QString> labels;
    const QDir dir(underRoot(QStringLiteral("/dev/disk/by-label")));
    // QDir::System is needed because these links lead to device nodes, which Qt otherwise leaves
    // out of a listing.
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& link : entries) {
        if (!link.isSymLink()) continue;
        labels.insert(deviceKey(link.symLinkTarget()), decodeUdevName(link.fileName()));
    }
    return labels;
}

// An empty key means that the source is no device node. Two empty keys say nothing about being the
// same disk, so a caller must test for that before comparing.
QString sourceKey(const Mount& m) {
    if (!m.source.startsWith(QLatin1String("/dev/"))) return {};
    return deviceKey(underRoot(m.source));
}

// "loop<n>" or a partition of one, "loop<n>p<m>".
bool isLoop(const Mount& m) {
    const QString key = sourceKey(m);
    if (key.isEmpty()) return false;
    const QString name = QFileInfo(key).fileName();
    if (!name.startsWith(QLatin1String("loop"))) return false;
    // "loop0p1" gives "0" and "1", both digits, and passes; "loop-control" fails on its first
    // character, and a bare "loop" on its empty part.
    const QStringList parts = name.mid(4).split(QLatin1Char('p'));
    if (parts.size() > 2) return false;
    for (const QString& part : parts) {
        if (part.isEmpty()) return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

MountedVolume toVolume(const Mount& m, const QHash<QString, QString>& labels) {
    MountedVolume v;
    v.path = hostPath(m.point);
    const QString key = sourceKey(m);
    v.point = m.point;
    v.label = key.isEmpty() ? QString() : labels.value(key);
    v.name = v.label;
    // Without a label, a mount at "/media/usb" is named "usb".
    if (v.name.isEmpty() && m.point != QLatin1String("/")) v.name = QFileInfo(m.point).fileName();
    v.diskImage = isLoop(m);
    v.type = m.type;
    v.device = key;
    return v;
}

// Of two mounts of one device, the one to show: "/", else the whole file system, else the first.
bool preferred(const Mount& a, const Mount& b) {
    // Tested first, so a mount at "/" is not displaced. When neither mount is better the answer is
    // false, and the one found earlier stays.
    if (b.point == QLatin1String("/")) return false;
    if (a.point == QLatin1String("/")) return true;
    return a.root == QLatin1String("/") && b.root != QLatin1String("/");
}

bool isFolder(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

QList<MountedVolume> mountedVolumes() {
    const QList<Mount> mounts = readMounts();
    QList<Mount> chosen;
    QHash<quint64, qsizetype> byDevice;
    for (const Mount& m : mounts) {
        // The folder check comes second because its stat can wait on a dead mount; mounts that are
        // not listed are spared it.
        if (!isListed(m) || !isFolder(hostPath(m.point))) continue;
        // Each number gets 32 bits of its own, so different pairs cannot meet in one key: 8:17
        // becomes 8 shifted left by 32 bits, plus 17.
        const quint64 dev = (quint64(m.major) << 32) | m.minor;
        const auto it = byDevice.constFind(dev);
        if (it == byDevice.constEnd()) {
            byDevice.insert(dev, chosen.size());
            chosen << m;
        } else if (preferred(m, chosen[*it])) {
            // Replaced in place, so the volume keeps the position of the device's first listed
            // mount and the indexes in byDevice stay valid.
            chosen[*it] = m;
        }
    }
    std::stable_partition(chosen.begin(), chosen.end(), [](const Mount& m) { return m.point == QLatin1String("/"); });
    const auto labels = labelsByDevice();
    QList<MountedVolume> out;
    for (const Mount& m : chosen) out << toVolume(m, labels);
    return out;
}

std::optional<MountedVolume> volumeHolding(const QString& path) {
    const QList<Mount> mounts = readMounts();
    QList<Mount> sameDevice;
    struct stat st {};
    // When stat fails, sameDevice stays empty and the search below covers every mount, so a path
    // that does not exist yet is still placed by its cleaned spelling.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        for (const Mount& m : mounts)
            if (m.major == major(st.st_dev) && m.minor == minor(st.st_dev)) sameDevice << m;
    }
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) canonical = QDir::cleanPath(path);
    // The deepest mount folder on the path, among the mounts of the path's device when known.
    const QList<Mount>& pool = sameDevice.isEmpty() ? mounts : sameDevice;
    const Mount* best = nullptr;
    for (const Mount& m : pool) {
        const QString folder = hostPath(m.point);
        // For "/home/a" both "/" and "/home" match, and the longer folder wins.
        if (isAtOrInside(canonical, folder) && (!best || folder.size() > hostPath(best->point).size())) best = &m;
    }
    // No mount folder lies on the path, but the device may be known: then its preferred mount
    // answers.
    if (!best) {
        for (const Mount& m : sameDevice)
            if (!best || preferred(m, *best)) best = &m;
    }
    if (!best) return std::nullopt;
    return toVolume(*best, labelsByDevice());
}

bool isLoopMount(const QString& mountPath) {
    // The path is compared as written, with no links followed; cleaning lets "/mnt/x/" match
    // "/mnt/x".
    const QString wanted = QDir::cleanPath(mountPath);
    for (const Mount& m : readMounts())
        if (hostPath(m.point) == wanted) return isLoop(m);
    return false;
}

namespace {

// The mount that holds an existing path: the deepest mount folder on its resolved path
// among the mounts of its device.
std::optional<Mount> mountHolding(const QString& path, const QList<Mount>& mounts) {
    // Stricter than volumeHolding(): a path that cannot be reached gives nothing, and mounts of
    // other devices are not considered.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty()) return std::nullopt;
    const Mount* best = nullptr;
    for (const Mount& m : mounts) {
        if (m.major != major(st.st_dev) || m.minor != minor(st.st_dev)) continue;
        const QString folder = hostPath(m.point);
        if (isAtOrInside(canonical, folder) && (!best || folder.size() > hostPath(best->point).size())) best = &m;
    }
    if (!best) {
        for (const Mount& m : mounts)
            if (m.major == major(st.st_dev) && m.minor == minor(st.st_dev) && (!best || preferred(m, *best))) best = &m;
    }
    if (!best) return std::nullopt;
    return *best;
}

}  // namespace

std::optional<MountFacts> mountFactsOf(const QString& path) {
    const auto m = mountHolding(path, readMounts());
    if (!m) return std::nullopt;
    return MountFacts{hostPath(m->point), m->type, m->source, m->options};
}

bool onOneDisk(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    if (sa.st_dev == sb.st_dev) return true;
    // One table serves both lookups, so a mount made in between cannot make them disagree.
    const QList<Mount> mounts = readMounts();
    const auto ma = mountHolding(a, mounts), mb = mountHolding(b, mounts);
    if (!ma || !mb) return false;
    const QString ka = sourceKey(*ma), kb = sourceKey(*mb);
    // Two network mounts both have an empty key, which must not count as one disk.
    return !ka.isEmpty() && ka == kb;
}

QStringList mountFoldersInside(const QString& path) {
    const QString folder = QDir::cleanPath(path);
    QStringList out;
    for (const Mount& m : readMounts()) {
        const QString point = hostPath(m.point);
        // isAtOrInside() also accepts the folder itself, so that case is excluded first.
        if (point != folder && isAtOrInside(point, folder)) out << point;
    }
    return out;
}

// `device` is packed like stat's st_dev and taken apart by major() and minor(); the key built in
// mountedVolumes() has another layout and must not be passed here.
QStringList volumeFoldersOf(quint64 device) {
    QStringList out;
    for (const Mount& m : readMounts())
        if (isListed(m) && m.major == major(device) && m.minor == minor(device)) out << hostPath(m.point);
    return out;
}

}  // namespace vantrel::platform

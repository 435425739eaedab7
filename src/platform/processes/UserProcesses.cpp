#include "platform/processes/UserProcesses.h"

#include "platform/files/FileFacts.h"
#include "platform/files/FolderReader.h"
#include "platform/processes/ProcessName.h"
#include "platform/system/KernelFile.h"
#include "platform/system/SystemPaths.h"
#include "platform/tasks/FileSystemWatch.h"

#include <fcntl.h>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace vantrel::platform {

QString flatpakIdInCgroup(const QByteArray& cgroup) {
    static const QByteArray marker = "app-flatpak-";
    const qsizetype at = cgroup.lastIndexOf(marker);
    if (at < 0) return {};
    QByteArray rest = cgroup.mid(at + marker.size());
    rest.truncate(rest.indexOf('\n') < 0 ? rest.size() : rest.indexOf('\n'));
    if (!rest.endsWith(".scope")) return {};
    rest.chop(6);
    const qsizetype dash = rest.lastIndexOf('-');  // the instance number follows the last "-"
    if (dash <= 0) return {};
    return QString::fromUtf8(rest.left(dash));
}

QString environmentEntry(const QByteArray& environment, const QByteArray& name) {
    const QByteArray prefix = name + '=';
    for (const QByteArray& entry : environment.split('\0'))
        if (entry.startsWith(prefix)) return QString::fromLocal8Bit(entry.mid(prefix.size()));
    return {};
}

QList<UserProcess> userProcesses() {
    fileSystemWork(FileSystemWork::processes);
    const QString proc = procRoot();
    const uint me = currentUserId();
    const int own = ownPid();
    QList<int> pids;
    for (const QString& name : QDir(proc).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        bool ok = false;
        const int pid = name.toInt(&ok);
        if (ok && pid > 1 && pid != own) pids << pid;
    }
    std::sort(pids.begin(), pids.end());
    QList<UserProcess> out;
    // Followed when it is a link (a test's root may link to the system's).
    const FolderHandle procFolder(::open(QFile::encodeName(proc).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int pid : pids) {
        const QString dir = proc + QLatin1Char('/') + QString::number(pid);
        const auto owner = resolvedFactsOf(dir);
        if (!owner || owner->ownerId != me) continue;
        const auto st = processStat(pid);
        if (!st || st->state == 'Z' || st->state == 'X') continue;
        UserProcess p;
        p.identity = {pid, st->startTime};
        // The files below are read through the folder, never waiting: a named pipe or a
        // device where a file belongs is passed over (as is everything when the folder is
        // gone, its descriptor then being none).
        const FolderHandle folder = openChildFolder(procFolder.fd(), QByteArray::number(pid).constData(), FolderUse::list,
                                                    Mounts::cross);
        p.name = readProgramName(folder.fd(), st->name);
        p.executable = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
        if (const auto cgroup = readKernelFileStartAt(folder.fd(), "cgroup", 65536))
            p.flatpakId = flatpakIdInCgroup(*cgroup);
        // Readable for this user's own processes; an entry cut off by the bound is not
        // taken, since a partial path could name another file.
        if (auto text = readKernelFileStartAt(folder.fd(), "environ", maxEnvironmentBytes + 1)) {
            if (text->size() > maxEnvironmentBytes)
                text->truncate(qMax<qsizetype>(0, text->lastIndexOf('\0', maxEnvironmentBytes)));
            p.appImage = environmentEntry(*text, "APPIMAGE");
        }
        out << p;
    }
    return out;
}

}  // namespace vantrel::platform

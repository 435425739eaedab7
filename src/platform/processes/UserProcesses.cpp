#include "platform/processes/UserProcesses.h"

#include "platform/files/FileFacts.h"
#include "platform/processes/ProcessName.h"
#include "platform/system/SystemPaths.h"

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
    for (int pid : pids) {
        const QString dir = proc + QLatin1Char('/') + QString::number(pid);
        const auto owner = resolvedFactsOf(dir);
        if (!owner || owner->ownerId != me) continue;
        const auto st = processStat(pid);
        if (!st || st->state == 'Z' || st->state == 'X') continue;
        UserProcess p;
        p.identity = {pid, st->startTime};
        p.name = readProgramName(dir, st->name);
        p.executable = QFile::symLinkTarget(dir + QStringLiteral("/exe"));
        QFile cgroup(dir + QStringLiteral("/cgroup"));
        if (cgroup.open(QIODevice::ReadOnly)) p.flatpakId = flatpakIdInCgroup(cgroup.read(65536));
        // Readable for this user's own processes; an entry cut off by the bound is not
        // taken, since a partial path could name another file.
        QFile envFile(dir + QStringLiteral("/environ"));
        if (envFile.open(QIODevice::ReadOnly)) {
            QByteArray text = envFile.read(maxEnvironmentBytes + 1);
            if (text.size() > maxEnvironmentBytes) text.truncate(qMax<qsizetype>(0, text.lastIndexOf('\0', maxEnvironmentBytes)));
            p.appImage = environmentEntry(text, "APPIMAGE");
        }
        out << p;
    }
    return out;
}

}  // namespace vantrel::platform

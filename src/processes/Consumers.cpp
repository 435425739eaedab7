/*
 * One pass over the table adds each process to its group, with the hash giving the group's place
 * in the result; a second pass decides which groups may offer a pid. That decision has to wait,
 * because a later entry may still replace a group's first process.
 */
#include "processes/Consumers.h"

#include <QHash>

namespace vantrel {

QList<Consumer> groupConsumers(const QList<platform::ProcessEntry>& table, const QList<double>& cpu, qint32 ownPid,
                               quint32 ownUid) {
    QList<Consumer> groups;
    QHash<QString, qsizetype> index;
    QList<const platform::ProcessEntry*> first;  // each application's first process
    for (qsizetype i = 0; i < table.size(); ++i) {
        const platform::ProcessEntry& p = table[i];
        const bool app = !p.appUnit.isEmpty();
        // The prefixes keep a lone process apart from an application whose unit has the same text.
        const QString key = app ? QStringLiteral("unit:") + p.appUnit : QStringLiteral("process:") + p.name;
        auto it = index.constFind(key);
        if (it == index.constEnd()) {
            it = index.insert(key, groups.size());
            Consumer c;
            c.id = key;
            c.name = p.name;
            groups << c;
            // The null keeps this list in step with `groups` and marks a lone process, which
            // therefore never gets a pid.
            first << (app ? &p : nullptr);
        }
        Consumer& c = groups[*it];
        c.rssKB += p.rssKB;
        c.cpu += i < cpu.size() ? cpu[i] : 0.0;
        c.procs += 1;
        const platform::ProcessEntry*& oldest = first[*it];
        // With pid 7 started at 50 and pid 9 at 40, pid 9 takes over and gives the group its name.
        if (oldest && (p.startTime < oldest->startTime || (p.startTime == oldest->startTime && p.pid < oldest->pid))) {
            oldest = &p;
            c.name = p.name;
        }
    }
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const platform::ProcessEntry* oldest = first[i];
        if (oldest && oldest->pid != ownPid && oldest->uid == ownUid) {
            groups[i].pid = oldest->pid;
            groups[i].startTime = oldest->startTime;
        }
    }
    return groups;
}

}  // namespace vantrel

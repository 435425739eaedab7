#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

namespace vantrel::platform {

// One running process as /proc shows it at the moment of reading.
struct ProcessEntry {
    qint32 pid = 0;
    // Clock ticks from boot to the process's start: with the pid, it tells this process
    // from a later one that was given the same pid.
    quint64 startTime = 0;
    QString name;          // the program's name (see programName), else the kernel's short one
    qint64 rssKB = 0;      // resident memory, KB of 1024 bytes
    quint64 cpuTicks = 0;  // user and system time used so far, clock ticks
    quint32 uid = 0;       // the user the process runs as (owner of its /proc folder)
    // The systemd unit the desktop started the process's application in, the folder just
    // below "app.slice" in its control group ("app-gnome-firefox-4242.scope",
    // "app-org.gnome.Terminal.slice"); empty for a process of no application.
    QString appUnit;
};

// Every process of /proc (placed under VANTREL_ROOT when that is set), in the order the
// folder lists them. A process that ends while it is read, or whose stat cannot be read
// or parsed, is left out. Reads a few small files per process and starts no child.
QList<ProcessEntry> readProcessTable();

// The application unit named by the text of a /proc/<pid>/cgroup file (the unified
// hierarchy's line, else systemd's named one); empty when it names none.
QString appUnitOfCgroup(const QByteArray& cgroup);

// The length of a clock tick: the unit of startTime and cpuTicks.
qint64 clockTicksPerSecond();

}  // namespace vantrel::platform

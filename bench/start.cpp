/*
 * Starts the built program several times with its display offscreen and puts how soon it reports a
 * first frame, and how much memory it then holds, into one JSON object. Each start gets its own
 * settings folders but shares one small generated home and one private session bus, both of which
 * have to exist before the first launch. The last start is also left idle for a while, and two
 * snapshots of its /proc entries, one on each side of that pause, give its processor use and
 * wake-ups at rest. When the program is missing or reports no frame, the object carries a null
 * time and a reason instead.
 */
#include "start.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <optional>

namespace {

// Both limits are inclusive. The goal text in startLine spells out the same numbers by hand, so a
// change here needs one there too.
constexpr qint64 firstFrameGoalMs = 250;
constexpr double memoryGoalMB = 45.0;

// A line of /proc/<pid>/status ("VmRSS:  43120 kB") as a number.
qint64 statusField(qint64 pid, const QByteArray& field) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The voluntary context switches of each thread of a process (each one a wake-up after a
// wait), by thread number.
QHash<QString, qint64> threadWakeups(qint64 pid) {
    QHash<QString, qint64> out;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks + QLatin1Char('/') + t + QStringLiteral("/status"));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Matching from the start of the line keeps out "nonvoluntary_ctxt_switches:", and 24 is
        // the length of the matched prefix, colon included.
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) out.insert(t, line.mid(24).trimmed().toLongLong());
    }
    return out;
}

// User and system processor time of a process, all its threads, in milliseconds.
qint64 processCpuMs(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = f.readAll();
    // The fields after the command's name, which may hold spaces, in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) return -1;
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();  // utime, stime
    // At 100 ticks a second, 7 ticks become 70 ms, so differences smaller than 10 ms don't show.
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

// A small home: a few folders with a few files each, as a first start may meet them.
void makeStartHome(const QString& home) {
    for (const QString& folder : {QStringLiteral("Documents"), QStringLiteral("Downloads"), QStringLiteral("Desktop"),
                                  QStringLiteral(".cache/pip"), QStringLiteral(".local/share/Trash/files")}) {
        QDir().mkpath(home + QLatin1Char('/') + folder);
        for (int i = 0; i < 5; ++i) {
            QFile f(home + QLatin1Char('/') + folder + QStringLiteral("/file%1.txt").arg(i));
            // Sizes run from 4096 to 20480 bytes, which makes 61440 bytes a folder.
            if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(4096 * (i + 1), 'v'));
        }
    }
}

// A session bus of the bench's own, so that the program neither hands over to a copy the
// user runs nor meets another program's names. Ended with the object.
struct PrivateBus {
    QProcess daemon;
    QString address;
    PrivateBus() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) return;
        // With --nofork the daemon stays this object's own child, so the destructor's kill reaches
        // it. The address is printed on standard output, where the constructor reads it.
        daemon.start(program,
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // On a failure or a timeout the address stays empty, which startLine takes as having no
        // private bus.
        if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000)) return;
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon.kill();
        daemon.waitForFinished();
    }
};

struct Start {
    // Stays -1 until a first frame has been seen; startLine tells a failed start by it.
    qint64 ms = -1;
    double rssMB = 0;
};

}  // namespace

QJsonObject startLine(int runs, int restSeconds) {
    QJsonObject o{{QStringLiteral("work"), QStringLiteral("start: first frame offscreen, fresh settings, then rest")},
                  {QStringLiteral("reference"), QStringLiteral("none")},
                  {QStringLiteral("referenceMs"), QJsonValue::Null},
                  {QStringLiteral("ratio"), QJsonValue::Null},
                  {QStringLiteral("goal"), QStringLiteral("first frame within 250 ms offscreen, at most 45 MB, no "
                                                          "wake-up more often than the program's own timers")}};
    // The program is looked for in the bench's own folder.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vantrel");
    if (!QFileInfo(program).isExecutable()) {
        o.insert(QStringLiteral("vantrelMs"), QJsonValue::Null);
        o.insert(QStringLiteral("skipped"), QStringLiteral("%1 is not built").arg(program));
        return o;
    }
    QTemporaryDir base;
    const QString home = base.path() + QStringLiteral("/home");
    makeStartHome(home);
    QDir().mkpath(base.path() + QStringLiteral("/system/tmp"));
    PrivateBus bus;

    QList<Start> starts;
    QJsonObject rest;
    // One start more than asked for: with 5 runs, r goes from 0 to 5. Start 0 may have to load the
    // program and its libraries from disk, and its figures are dropped below.
    for (int r = 0; r <= runs; ++r) {
        // A fresh settings folder at every start.
        const QString run = base.path() + QStringLiteral("/run%1").arg(r);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VANTREL_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        env.insert(QStringLiteral("VANTREL_HOME"), home);
        env.insert(QStringLiteral("VANTREL_ROOT"), base.path() + QStringLiteral("/system"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), run + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), run + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), run + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), run + QStringLiteral("/state"));
        // Either way the user's own bus address, copied in with the system environment, isn't
        // passed on.
        if (bus.address.isEmpty())
            env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        else
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
        QProcess p;
        p.setProcessEnvironment(env);
        p.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer t;
        // The clock starts before the launch, so creating the process and loading its libraries
        // count towards the first frame.
        t.start();
        p.start(program, {});
        Start s;
        // The 20 seconds apply to each wait for output, not to the whole start. The wait also
        // fails when the program exits, and then s.ms is still -1.
        while (p.waitForReadyRead(20'000)) {
            if (p.readAll().contains("first frame")) {
                s.ms = t.elapsed();
                // Read right after the report, while the process is still running; kB divided by
                // 1024 gives MB.
                s.rssMB = double(statusField(p.processId(), "VmRSS")) / 1024.0;
                break;
            }
        }
        if (s.ms < 0) {
            p.kill();
            p.waitForFinished();
            o.insert(QStringLiteral("vantrelMs"), QJsonValue::Null);
            o.insert(QStringLiteral("skipped"), QStringLiteral("the program reported no first frame"));
            return o;
        }
        if (r > 0) starts << s;
        if (r == runs) {
            // The rest, with the window closed: let the start's own work end first.
            QThread::sleep(2);
            const qint64 pid = p.processId();
            const qint64 cpu0 = processCpuMs(pid);
            const QHash<QString, qint64> wake0 = threadWakeups(pid);
            QThread::sleep(restSeconds);
            const qint64 cpu1 = processCpuMs(pid);
            const QHash<QString, qint64> wake1 = threadWakeups(pid);
            const qint64 rssRest = statusField(pid, "VmRSS");
            if (p.state() != QProcess::Running) {
                rest.insert(QStringLiteral("restSkipped"), QStringLiteral("the program ended before the rest did"));
                break;
            }
            // Threads that lived through the rest, with their wake-ups; threads that began
            // during it count all of theirs. A pool thread that ended took its count along.
            qint64 wakeups = 0;
            int ended = 0;
            // A thread that went from 100 to 130 adds 30, and one that is new with 5 adds 5; over
            // 10 seconds these 35 make 3.5 a second.
            for (auto it = wake1.begin(); it != wake1.end(); ++it) wakeups += it.value() - wake0.value(it.key(), 0);
            for (auto it = wake0.begin(); it != wake0.end(); ++it) ended += wake1.contains(it.key()) ? 0 : 1;
            rest.insert(QStringLiteral("restSeconds"), restSeconds);
            rest.insert(QStringLiteral("restCpuMs"), cpu1 - cpu0);
            // 100 percent means one core fully busy: 50 ms over 10 seconds is 0.5. restSeconds is
            // a divisor here and below, so it must be above zero.
            rest.insert(QStringLiteral("restCpuPercent"), 100.0 * double(cpu1 - cpu0) / (1000.0 * restSeconds));
            rest.insert(QStringLiteral("restWakeupsPerSecond"), double(wakeups) / restSeconds);
            rest.insert(QStringLiteral("restThreads"), int(wake0.size()));
            rest.insert(QStringLiteral("restThreadsEnded"), ended);
            rest.insert(QStringLiteral("restRssMB"), double(rssRest) / 1024.0);
        }
        // Each process has ended before the next start, so two copies never run side by side; one
        // that ignores the request for 10 seconds is killed.
        p.terminate();
        if (!p.waitForFinished(10'000)) {
            p.kill();
            p.waitForFinished();
        }
    }
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.ms < b.ms; });
    // With an even count this is the upper of the two middle starts, index 2 of 4. The memory
    // reported is that of this same start, not a median of its own.
    const Start median = starts.value(starts.size() / 2);
    QJsonArray all;
    for (const Start& s : std::as_const(starts)) all << s.ms;
    o.insert(QStringLiteral("vantrelMs"), median.ms);
    o.insert(QStringLiteral("firstFrameMsAll"), all);
    o.insert(QStringLiteral("vantrelRssMB"), median.rssMB);
    o.insert(QStringLiteral("withinGoal"), median.ms <= firstFrameGoalMs && median.rssMB <= memoryGoalMB);
    for (auto it = rest.begin(); it != rest.end(); ++it) o.insert(it.key(), it.value());
    return o;
}

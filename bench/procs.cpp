// Reads the process table with 2,000 extra sleeping processes running, and prints its time
// beside that of `ps` listing the same figures.
//
//   bench_procs
//
// Output: one JSON line on standard output. Acceptance checks read it: keys are only ever
// added, never renamed or dropped.
//   work         what was measured: one reading of the process table (rss, CPU time,
//                start time, application unit of every process)
//   processes    processes in the table read
//   vantrelMs    the reading's time, best of five
//   reference    the command run beside it
//   referenceMs  that command's time, best of five
//   ratio        vantrelMs / referenceMs
// Standard error gets the listing of 300 fixture unit files and 100 autostart entries, and
// its time. Exit status 0; 1 when the sleepers or the reference cannot start.

#include "platform/desktop/AutostartItems.h"
#include "platform/processes/Process.h"
#include "platform/processes/ProcessTable.h"
#include "platform/system/UnitFileList.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

using namespace vantrel;

namespace {

constexpr int sleepers = 2000;
constexpr int runs = 5;

template <typename F>
double bestMs(F&& work) {
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

bool writeText(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A listing of 300 units read and their 300 files found (with a wants folder beside them),
// and 100 autostart entries.
double listingMs() {
    QTemporaryDir dir;
    const QString config = dir.filePath("config"), root = dir.filePath("root");
    const QString units = root + "/etc/systemd/system";
    QByteArray listing = "[";
    QDir().mkpath(units + "/default.target.wants");
    QDir().mkpath(config + "/autostart");
    QDir().mkpath(root + "/etc/xdg/autostart");
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("unit-%1.service").arg(i);
        writeText(units + "/" + name, "[Unit]\nDescription=x\n[Service]\nExecStart=/bin/true\n");
        if (i % 10 == 0) QFile::link(units + "/" + name, units + "/default.target.wants/" + name);
        listing += (i ? "," : "") + QStringLiteral(R"({"unit_file":"%1","state":"enabled","preset":null})").arg(name).toUtf8();
    }
    listing += "]";
    for (int i = 0; i < 100; ++i)
        writeText((i % 2 ? config + "/autostart/" : root + "/etc/xdg/autostart/") + QStringLiteral("e%1.desktop").arg(i),
                  "[Desktop Entry]\nType=Application\nName=Entry\nExec=/usr/bin/true\nOnlyShowIn=GNOME;KDE;\n");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("VANTREL_ROOT", QFile::encodeName(root));
    qsizetype found = 0;
    const double ms = bestMs([&] {
        found = 0;
        for (const platform::ListedUnit& unit : platform::parseUnitFileList(listing).value_or(QList<platform::ListedUnit>()))
            found += platform::unitFilePath(false, unit.name).isEmpty() ? 0 : 1;
        found += platform::autostartItems({"GNOME"}).size();
    });
    qunsetenv("VANTREL_ROOT");
    std::fprintf(stderr, "listing: %lld unit files and autostart entries in %.2f ms\n", (long long)found, ms);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);

    // One shell starts the sleepers in a session of its own and ends them all, its whole
    // process group, when it is told to stop.
    QProcess shell;
    shell.start("/usr/bin/setsid",
                {"/bin/sh", "-c",
                 QStringLiteral("trap 'kill -TERM 0' TERM; i=0; while [ $i -lt %1 ]; do sleep 300 & i=$((i+1)); done; "
                                "echo ready; wait")
                     .arg(sleepers)});
    if (!shell.waitForReadyRead(60000)) {
        std::fprintf(stderr, "the sleepers did not start\n");
        return 1;
    }
    QThread::msleep(200);

    qsizetype processes = 0;
    const double ours = bestMs([&] { processes = platform::readProcessTable().size(); });
    bool referenceRan = true;
    const QString ps = platform::toolPath("ps");
    const double reference = bestMs([&] {
        referenceRan = platform::runDirect(ps, {"-eo", "pid,rss,time,comm"}, true).status == 0 && referenceRan;
    });
    listingMs();

    shell.terminate();
    shell.waitForFinished(10000);
    if (!referenceRan) {
        std::fprintf(stderr, "ps did not run\n");
        return 1;
    }
    std::printf("{\"work\":\"process table\",\"processes\":%lld,\"vantrelMs\":%.2f,\"reference\":\"ps -eo "
                "pid,rss,time,comm\",\"referenceMs\":%.2f,\"ratio\":%.3f}\n",
                (long long)processes, ours, reference, ours / reference);
    return 0;
}

// Empties a generated Trash of many entries as the program does, and removes a copy of the
// same tree with `rm -rf`, and prints both costs as JSON. It only touches a temporary folder.
//
//   bench_trashempty [--entries N]
//
//   --entries N  the Trash's entries, N >= 1 (default 20000): each a small file with its
//                record, every tenth a folder of five small files instead
//
// Output: one JSON object on standard output. Keys are only ever added, never renamed or
// dropped.
//   entries       the entries of the Trash
//   emptyCpuMs    processor time of the emptying, every thread of this process included
//   emptyWallMs   wall time of the emptying
//   rmCpuMs       processor time of `rm -rf` on the copy (its user and system time)
//   rmWallMs      wall time of `rm -rf`
//   cpuRatio      emptyCpuMs / rmCpuMs
//   freedKB       what the emptying credits as freed
//   failures      the lines of its outcome that name a failure
//   left          entries left in the Trash's "files/" and "info/" (0 when all went)
// Exit status 0; 2 with a message on standard error for a bad command line.

#include "engine/EmptyTrashBins.h"
#include "core/Home.h"
#include "platform/tasks/Tasks.h"

#include <sys/resource.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace vantrel;

namespace {

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(data);
}

// A trash folder of `entries` entries at `bin`: "files/" and "info/".
void generateTrash(const QString& bin, int entries) {
    const QString files = bin + QStringLiteral("/files");
    const QString info = bin + QStringLiteral("/info");
    QDir().mkpath(files);
    QDir().mkpath(info);
    const QByteArray small(1500, 'x');
    for (int i = 0; i < entries; ++i) {
        const QString name = QStringLiteral("entry-%1").arg(i);
        if (i % 10 == 0) {
            QDir().mkpath(files + QLatin1Char('/') + name);
            for (int f = 0; f < 5; ++f) writeFile(files + QStringLiteral("/%1/f%2.txt").arg(name).arg(f), small);
        } else {
            writeFile(files + QLatin1Char('/') + name, small);
        }
        writeFile(info + QLatin1Char('/') + name + QStringLiteral(".trashinfo"),
                  "[Trash Info]\nPath=/home/someone/" + name.toUtf8() + "\nDeletionDate=2024-01-01T00:00:00\n");
    }
}

double cpuMs(int who) {
    struct rusage u {};
    ::getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

qsizetype entriesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program empties the Trash in a task of its one pool, whose threads its parallel
    // loops borrow: here the main thread borrows them alike.
    platform::TaskPool pool;
    const platform::TaskPool::ThreadScope loops(pool);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times emptying a Trash against rm -rf of the same tree."));
    parser.addHelpOption();
    const QCommandLineOption entriesOption(QStringLiteral("entries"), QStringLiteral("Entries of the Trash."),
                                           QStringLiteral("N"));
    parser.addOption(entriesOption);
    parser.process(app);
    int entries = 20000;
    if (parser.isSet(entriesOption)) {
        bool ok = false;
        entries = parser.value(entriesOption).toInt(&ok);
        if (!ok || entries < 1) {
            std::fputs("bench_trashempty: --entries takes a whole number, 1 or more\n", stderr);
            return 2;
        }
    }

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fputs("bench_trashempty: no temporary folder\n", stderr);
        return 2;
    }
    const QString home = dir.path() + QStringLiteral("/home");
    const QString bin = home + QStringLiteral("/.local/share/Trash");
    const QString copy = dir.path() + QStringLiteral("/copy");
    generateTrash(bin, entries);
    generateTrash(copy, entries);
    qputenv("VANTREL_HOME", QFile::encodeName(home));
    qunsetenv("XDG_DATA_HOME");
    resetHomeForTesting();

    QElapsedTimer timer;
    double cpuBefore = cpuMs(RUSAGE_SELF);
    timer.start();
    const TrashEmptying emptied = emptyTrashBins(QStringList{bin}, {});
    const qint64 emptyWallMs = timer.elapsed();
    const double emptyCpuMs = cpuMs(RUSAGE_SELF) - cpuBefore;

    cpuBefore = cpuMs(RUSAGE_CHILDREN);
    timer.restart();
    QProcess rm;
    rm.start(QStringLiteral("/bin/rm"), {QStringLiteral("-rf"), QStringLiteral("--"), copy});
    rm.waitForFinished(-1);
    const qint64 rmWallMs = timer.elapsed();
    const double rmCpuMs = cpuMs(RUSAGE_CHILDREN) - cpuBefore;

    const QJsonObject result{
        {QStringLiteral("entries"), entries},
        {QStringLiteral("emptyCpuMs"), qRound64(emptyCpuMs)},
        {QStringLiteral("emptyWallMs"), emptyWallMs},
        {QStringLiteral("rmCpuMs"), qRound64(rmCpuMs)},
        {QStringLiteral("rmWallMs"), rmWallMs},
        {QStringLiteral("cpuRatio"), rmCpuMs > 0 ? emptyCpuMs / rmCpuMs : 0.0},
        {QStringLiteral("freedKB"), emptied.report.result.doneKB},
        {QStringLiteral("failures"), static_cast<int>(emptied.report.result.failed.size())},
        {QStringLiteral("left"),
         static_cast<qint64>(entriesIn(bin + QStringLiteral("/files")) + entriesIn(bin + QStringLiteral("/info")))},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

// Runs the full scan on a home folder and prints its findings and timing as JSON, beside
// the time of measuring the same table locations with one du after another. It only reads:
// nothing is removed and no history is written.
//
//   bench_scan [home] [--min-mb N]
//
//   home        the home folder to scan; without it, a generated tree in a temporary
//               folder, with an empty fixture system root beside it
//   --min-mb N  the scan's threshold in whole decimal megabytes, N >= 0; without it, the
//               application's default (50)
//
// Output: one JSON object on standard output. Acceptance checks read it: keys are only
// ever added, never renamed or dropped.
//   home                   the folder scanned (absolute)
//   minMB                  the threshold used
//   findings               every finding, largest first, each an object with:
//     path                 the finding's path in "~/" form (a path outside the home
//                          folder, such as a temporary folder or another volume's trash
//                          bin, in full)
//     level                "SAFE", "CAUTION" or "NEVER"
//     kb                   size in KB of 1024 bytes, after deducting other users' sub-folders
//     noDelete             listed but never removed (cellars, read-only sub-folders)
//     why                  the reason text shown with the finding
//     group                "cache", "dev", "logs", "mail", "tmp" or "trash"
//     orphan               application data that matches no installed application
//     selected             chosen for removal (a fresh scan chooses nothing)
//     inUse                a temporary folder some process is using
//     foreign              other users' sub-folders that removal keeps, in "~/" form
//   incomplete             absolute paths measured incompletely, sorted
//   scanMs                 wall time of the scan
//   sequentialRuleDuMs     wall time of measuring the table locations one after another
//   ruleLocationsMeasured  how many table locations that second pass measured
//   cores                  the worker threads available
// Exit status 0; 2 with a message on standard error for a bad command line.

#include "core/Home.h"
#include "engine/CleanGroup.h"
#include "storage/MeasureDisk.h"
#include "engine/FullScan.h"
#include "engine/Rule.h"
#include "engine/ScanResults.h"
#include "platform/tasks/Tasks.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

using namespace vantrel;

namespace {

// A home folder with a few thousand files in each of a dozen table locations.
void generateTree(const QString& root) {
    const QStringList places = {
        QStringLiteral("Library/Caches/Yarn"),
        QStringLiteral("Library/Caches/Homebrew"),
        QStringLiteral("Library/Logs"),
        QStringLiteral(".npm/_cacache"),
        QStringLiteral(".gradle/caches"),
        QStringLiteral(".cache/uv"),
        QStringLiteral(".cache/yarn"),
        QStringLiteral("Library/Developer/Xcode/DerivedData"),
        QStringLiteral("Downloads"),
        QStringLiteral("Documents"),
        QStringLiteral("Movies"),
        QStringLiteral(".pub-cache/hosted"),
        QStringLiteral(".codex/sessions"),
    };
    const QByteArray block(16 * 1024, 'x');
    int n = 0;
    for (const QString& place : places) {
        for (int d = 0; d < 150; ++d) {
            const QString dir = root + QLatin1Char('/') + place + QStringLiteral("/d%1").arg(d);
            QDir().mkpath(dir);
            for (int f = 0; f < 80; ++f) {
                QFile file(dir + QStringLiteral("/f%1").arg(f));
                if (file.open(QIODevice::WriteOnly)) file.write(block.left(1024 * (1 + (n++ % 16))));
            }
        }
    }
}

QString groupName(CleanGroup group) {
    switch (group) {
    case CleanGroup::cache: return QStringLiteral("cache");
    case CleanGroup::dev: return QStringLiteral("dev");
    case CleanGroup::logs: return QStringLiteral("logs");
    case CleanGroup::mail: return QStringLiteral("mail");
    case CleanGroup::tmp: return QStringLiteral("tmp");
    case CleanGroup::trash: return QStringLiteral("trash");
    }
    return {};
}

QJsonObject findingJson(const Item& it) {
    QJsonArray foreign;
    for (const QByteArray& f : it.foreign) foreign.append(displayPath(QFile::decodeName(f)));
    return QJsonObject{
        {QStringLiteral("path"), it.display()}, {QStringLiteral("level"), levelRawValue(it.level)},
        {QStringLiteral("kb"), it.kb},          {QStringLiteral("noDelete"), it.noDelete},
        {QStringLiteral("why"), it.why},        {QStringLiteral("group"), groupName(it.group())},
        {QStringLiteral("orphan"), it.orphan},  {QStringLiteral("selected"), it.selected},
        {QStringLiteral("inUse"), it.inUse},    {QStringLiteral("foreign"), foreign},
    };
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program runs this work in a task of its one pool, whose threads its parallel loops
    // borrow: here the main thread borrows them alike.
    platform::TaskPool pool;
    const platform::TaskPool::ThreadScope loops(pool);
    const int defaultMinMB = ScanResults().minMB();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the full scan and prints its findings as JSON."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("home"), QStringLiteral("The home folder to scan."),
                                 QStringLiteral("[home]"));
    const QCommandLineOption minOption(QStringLiteral("min-mb"),
                                       QStringLiteral("Threshold in whole MB (default %1).").arg(defaultMinMB),
                                       QStringLiteral("N"));
    parser.addOption(minOption);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        std::fputs("bench_scan: at most one home folder\n", stderr);
        return 2;
    }
    int minMB = defaultMinMB;
    if (parser.isSet(minOption)) {
        bool ok = false;
        minMB = parser.value(minOption).toInt(&ok);
        if (!ok || minMB < 0) {
            std::fputs("bench_scan: --min-mb takes a whole number of megabytes, 0 or more\n", stderr);
            return 2;
        }
    }

    QTemporaryDir generated;
    const bool generate = positional.isEmpty();
    const QString root =
        generate ? generated.path() + QStringLiteral("/home") : QFileInfo(positional.first()).absoluteFilePath();
    if (generate) {
        generateTree(root);
        qputenv("VANTREL_ROOT", QFile::encodeName(generated.path() + QStringLiteral("/system")));
    }
    qputenv("VANTREL_HOME", QFile::encodeName(root));
    resetHomeForTesting();

    QElapsedTimer timer;
    timer.start();
    const ScanOutcome out = runFullScan(minKBFor(minMB), {});
    const qint64 scanMs = timer.elapsed();

    // The same table locations, one du after the other.
    timer.restart();
    int measured = 0;
    for (const Rule& r : rules()) {
        if (r.rel == QLatin1String(".Trash")) continue;
        for (const QString& rel : r.rels()) {
            const QString path = home() + QLatin1Char('/') + rel;
            if (!QFileInfo::exists(path)) continue;
            measureDisk(path);
            ++measured;
        }
    }
    const qint64 sequentialMs = timer.elapsed();

    QJsonArray findings;
    for (const Item& it : out.items) findings.append(findingJson(it));
    const QJsonObject result{
        {QStringLiteral("home"), root},
        {QStringLiteral("minMB"), minMB},
        {QStringLiteral("findings"), findings},
        {QStringLiteral("incomplete"), QJsonArray::fromStringList(out.incompletePaths)},
        {QStringLiteral("scanMs"), scanMs},
        {QStringLiteral("sequentialRuleDuMs"), sequentialMs},
        {QStringLiteral("ruleLocationsMeasured"), measured},
        {QStringLiteral("cores"), QThread::idealThreadCount()},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

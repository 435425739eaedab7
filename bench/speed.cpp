// Times the program's disk work against the command-line tools that do the same work, on
// generated trees in one run, and prints one JSON object per line (keys are only ever
// added, never renamed or dropped):
//   work          what was timed
//   vantrelMs     the program's wall time: the median of the runs, each a whole process
//                 (this program started again on one piece of work) except for the space
//                 map, warm cache
//   reference     the tool command it is compared with
//   referenceMs   the tool's wall time, median of as many runs (null when skipped)
//   ratio         vantrelMs / referenceMs (null when skipped)
//   goal          the ratio or figure aimed at, in words
//   skipped       present when the reference tool is not installed: why
// The space map is timed in this process (the program lists folders while it runs), its
// whole-process time given as vantrelProcessMs beside it.
// vantrelCpuMs and referenceCpuMs give the processor time (user and system) of the median
// runs, for reading the wall times of a busy machine.
// Some lines add: firstPartialMs (the space map's first partial result, in this process),
// vantrelMaxRssMB and referenceMaxRssMB (peak memory of one run), figuresMatch (the
// program's sizes equal du's).
//
//   bench_speed [--runs N] [--scale F] [--keep DIR] [--rest S] [--only start|free-space]
//
//   --runs N    runs per figure, N >= 1 (default 5); one more unmeasured run warms the cache
//   --scale F   multiplies every generated tree's file count (default 1; 0.1 for a quick look)
//   --keep DIR  generate the trees in DIR and keep them (default: a temporary folder)
//   --rest S    seconds of rest measured after the program's start (default 60)
//   --only W    prints only the line of the program's start ("start") or of the
//               free-space shortcut ("free-space"), without generating any tree
//
// Exit status 0; 2 with a message on standard error for a bad command line.
// Internal: `bench_speed --child scan|map|large PATH` runs one piece of work and prints its
// peak memory in KB.

#include "freespace.h"
#include "start.h"

#include "core/Home.h"
#include "engine/BigFileSearch.h"
#include "engine/FullScan.h"
#include "engine/MapListing.h"
#include "storage/MeasureDisk.h"
#include "engine/Rule.h"
#include "widgetmemory.h"
#include "platform/tasks/Tasks.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vantrel;

namespace {

qint64 peakRssKB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// One file of `bytes` bytes; created fast, without Qt's file objects, for trees of a
// million files.
void makeFile(const QByteArray& path, int bytes) {
    static const QByteArray data(64 * 1024, 'v');
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    for (int left = bytes; left > 0;) {
        const ssize_t n = ::write(fd, data.constData(), std::min(left, int(data.size())));
        if (n <= 0) break;
        left -= static_cast<int>(n);
    }
    ::close(fd);
}

// `files` files spread over folders of 100 below `folder`, each `bytes(i)` long.
void fill(const QString& folder, int files, const std::function<int(int)>& bytes) {
    for (int i = 0; i < files; ++i) {
        const QString dir = folder + QStringLiteral("/d%1/e%2").arg(i / 2000).arg((i / 100) % 20);
        if (i % 100 == 0) QDir().mkpath(dir);
        makeFile(QFile::encodeName(dir + QStringLiteral("/f%1").arg(i)), bytes(i));
    }
}

// Sixteen table locations, two of them inside others, unevenly filled as a home is.
const QList<QPair<QString, int>>& homeLocations() {
    static const QList<QPair<QString, int>> places = {
        {QStringLiteral(".cache/yarn"), 30},      {QStringLiteral("Downloads"), 14},
        {QStringLiteral(".npm/_cacache"), 12},    {QStringLiteral("Documents"), 8},
        {QStringLiteral(".gradle/caches"), 6},    {QStringLiteral(".pub-cache"), 2},
        {QStringLiteral(".pub-cache/hosted"), 5}, {QStringLiteral(".codex"), 1},
        {QStringLiteral(".codex/sessions"), 4},   {QStringLiteral(".cache/uv"), 4},
        {QStringLiteral("Desktop"), 3},           {QStringLiteral("Movies"), 3},
        {QStringLiteral(".cargo/registry"), 3},   {QStringLiteral(".cache/pip"), 2},
        {QStringLiteral("Library/Logs"), 2},      {QStringLiteral(".config/Code/CachedData"), 1},
    };
    return places;
}

void generateHome(const QString& home, int files, const std::function<int(int)>& bytes) {
    int weights = 0;
    for (const auto& p : homeLocations()) weights += p.second;
    for (const auto& [rel, weight] : homeLocations()) {
        const int n = static_cast<int>(qint64(files) * weight / weights);
        fill(home + QLatin1Char('/') + rel + QStringLiteral("/gen"), n, bytes);
    }
}

struct Timed {
    qint64 ms = 0;
    qint64 cpuMs = 0;  // processor time (user and system) of the median run's process
    qint64 maxRssKB = 0;
    QByteArray output;
};

// The median wall time of `runs` runs of a command, after one unmeasured run.
Timed timeCommand(const QString& tool, const QStringList& args, int runs, const QByteArray& input = {},
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QList<std::pair<qint64, qint64>> times;  // wall, processor
    Timed out;
    const auto childrenCpuMs = [] {
        rusage u{};
        getrusage(RUSAGE_CHILDREN, &u);
        return (qint64(u.ru_utime.tv_sec) + u.ru_stime.tv_sec) * 1000 +
               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
    };
    for (int r = 0; r <= runs; ++r) {
        const qint64 cpuBefore = childrenCpuMs();
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(tool, args);
        if (!input.isEmpty()) {
            p.write(input);
            p.closeWriteChannel();
        }
        p.waitForFinished(-1);
        const qint64 ms = t.elapsed();
        out.output = p.readAllStandardOutput();
        if (r > 0) times << std::pair(ms, childrenCpuMs() - cpuBefore);
        if (r > 0) out.maxRssKB = std::max(out.maxRssKB, out.output.trimmed().split('\n').last().toLongLong());
    }
    std::sort(times.begin(), times.end());
    out.ms = times.value(times.size() / 2).first;
    out.cpuMs = times.value(times.size() / 2).second;
    return out;
}

bool installed(const QString& tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }

void print(const QJsonObject& o) {
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QJsonObject line(const QString& work, qint64 vantrelMs, const QString& reference, std::optional<qint64> referenceMs,
                 const QString& goal) {
    QJsonObject o{{QStringLiteral("work"), work},
                  {QStringLiteral("vantrelMs"), vantrelMs},
                  {QStringLiteral("reference"), reference},
                  {QStringLiteral("goal"), goal}};
    if (referenceMs) {
        o.insert(QStringLiteral("referenceMs"), *referenceMs);
        o.insert(QStringLiteral("ratio"), *referenceMs > 0 ? double(vantrelMs) / double(*referenceMs) : 0.0);
    } else {
        o.insert(QStringLiteral("referenceMs"), QJsonValue::Null);
        o.insert(QStringLiteral("ratio"), QJsonValue::Null);
    }
    return o;
}

// A line for a tool that may be missing: skipped, and said so, when it is.
void compare(const QString& work, const Timed& vantrel, const QString& tool, const QStringList& args, int runs,
             const QString& goal, const QJsonObject& extra = {}) {
    const QString shown = tool + QLatin1Char(' ') + args.join(QLatin1Char(' '));
    QJsonObject o;
    if (!installed(tool)) {
        o = line(work, vantrel.ms, shown, std::nullopt, goal);
        o.insert(QStringLiteral("skipped"), QStringLiteral("%1 is not installed").arg(tool));
        std::fprintf(stderr, "bench_speed: %s is not installed; its comparison is skipped\n", qPrintable(tool));
    } else {
        const Timed reference = timeCommand(tool, args, runs);
        o = line(work, vantrel.ms, shown, reference.ms, goal);
        o.insert(QStringLiteral("referenceCpuMs"), reference.cpuMs);
    }
    if (vantrel.cpuMs > 0) o.insert(QStringLiteral("vantrelCpuMs"), vantrel.cpuMs);
    for (auto it = extra.begin(); it != extra.end(); ++it) o.insert(it.key(), it.value());
    print(o);
}

int child(const QString& kind, const QString& path) {
    if (kind == QLatin1String("scan")) {
        qputenv("VANTREL_HOME", QFile::encodeName(path));
        resetHomeForTesting();
        runFullScan(minKBFor(50), {});
    } else if (kind == QLatin1String("map")) {
        listFolder(path);
    } else if (kind == QLatin1String("large")) {
        qputenv("VANTREL_HOME", QFile::encodeName(path));
        resetHomeForTesting();
        findBigFiles(500);
    } else {
        return 2;
    }
    std::printf("%lld\n", static_cast<long long>(peakRssKB()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program runs this work in a task of its one pool, whose threads its parallel loops
    // borrow: here the main thread borrows them alike.
    platform::TaskPool pool;
    const platform::TaskPool::ThreadScope loops(pool);
    const QStringList raw = app.arguments();
    if (raw.size() == 4 && raw.at(1) == QLatin1String("--child")) return child(raw.at(2), raw.at(3));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the program's disk work against du, gdu, ncdu and find."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per figure (default 5)."),
                                        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"), QStringLiteral("Tree size factor (default 1)."),
                                         QStringLiteral("F"), QStringLiteral("1"));
    const QCommandLineOption keepOption(
        QStringLiteral("keep"), QStringLiteral("Generate the trees here and keep them."), QStringLiteral("DIR"));
    const QCommandLineOption restOption(QStringLiteral("rest"),
                                        QStringLiteral("Seconds of rest after the start (default 60)."),
                                        QStringLiteral("S"), QStringLiteral("60"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Only the line of: start, free-space."),
                                        QStringLiteral("W"));
    parser.addOption(runsOption);
    parser.addOption(scaleOption);
    parser.addOption(keepOption);
    parser.addOption(restOption);
    parser.addOption(onlyOption);
    parser.process(app);
    bool ok = false;
    const int runs = parser.value(runsOption).toInt(&ok);
    if (!ok || runs < 1) {
        std::fputs("bench_speed: --runs takes a whole number, 1 or more\n", stderr);
        return 2;
    }
    const double scale = parser.value(scaleOption).toDouble(&ok);
    if (!ok || scale <= 0) {
        std::fputs("bench_speed: --scale takes a number above 0\n", stderr);
        return 2;
    }
    const auto scaled = [scale](int n) { return std::max(1, static_cast<int>(n * scale)); };
    const int rest = parser.value(restOption).toInt(&ok);
    if (!ok || rest < 1) {
        std::fputs("bench_speed: --rest takes a whole number of seconds, 1 or more\n", stderr);
        return 2;
    }
    const QString only = parser.value(onlyOption);
    if (only == QLatin1String("start")) {
        print(startLine(runs, rest));
        return 0;
    }
    if (only == QLatin1String("free-space")) {
        benchFreeSpace(runs);
        return 0;
    }
    if (!only.isEmpty()) {
        std::fputs("bench_speed: --only takes start or free-space\n", stderr);
        return 2;
    }

    QTemporaryDir temporary;
    const QString base =
        parser.isSet(keepOption) ? QFileInfo(parser.value(keepOption)).absoluteFilePath() : temporary.path();
    QDir().mkpath(base);
    // An empty system root: no cellars, volumes or shared temporary folder of the machine.
    QDir().mkpath(base + QStringLiteral("/system/tmp"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTREL_ROOT"), base + QStringLiteral("/system"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), base + QStringLiteral("/xdg-data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/xdg-config"));
    const QString self = QCoreApplication::applicationFilePath();
    const auto vantrel = [&](const QString& kind, const QString& path) {
        return timeCommand(self, {QStringLiteral("--child"), kind, path}, runs, {}, env);
    };
    const auto generated = [&](const QString& name, const std::function<void(const QString&)>& make) {
        const QString dir = base + QLatin1Char('/') + name;
        if (!QFileInfo::exists(dir + QStringLiteral("/.complete"))) {
            std::fprintf(stderr, "bench_speed: generating %s\n", qPrintable(dir));
            QDir(dir).removeRecursively();
            QDir().mkpath(dir);
            make(dir);
            makeFile(QFile::encodeName(dir + QStringLiteral("/.complete")), 0);
        }
        return dir;
    };

    // A home of 165,000 files over sixteen table locations, with a few large files.
    const QString home = generated(QStringLiteral("home"), [&](const QString& dir) {
        generateHome(dir, scaled(165'000), [](int i) { return 512 + (i * 7919) % 24'000; });
        for (int i = 0; i < 3; ++i) {
            QFile big(dir + QStringLiteral("/Downloads/big%1.iso").arg(i));
            if (big.open(QIODevice::WriteOnly)) big.resize(600'000'000LL + i);
        }
    });
    {
        const Timed scan = vantrel(QStringLiteral("scan"), home);
        const QString work = QStringLiteral("full scan, %1 files in 16 table locations").arg(scaled(165'000));
        // The slowest single du of one of the locations.
        qint64 slowest = 0;
        qint64 slowestCpu = 0;
        QString slowestPath;
        for (const auto& p : homeLocations()) {
            const QString path = home + QLatin1Char('/') + p.first;
            const Timed du = timeCommand(QStringLiteral("du"), {QStringLiteral("-sk"), path}, runs);
            if (du.ms > slowest) {
                slowest = du.ms;
                slowestCpu = du.cpuMs;
                slowestPath = path;
            }
        }
        QJsonObject o = line(work, scan.ms, QStringLiteral("du -sk %1 (the slowest location)").arg(slowestPath),
                             slowest, QStringLiteral("at most 1.2"));
        o.insert(QStringLiteral("vantrelCpuMs"), scan.cpuMs);
        o.insert(QStringLiteral("referenceCpuMs"), slowestCpu);
        print(o);
        compare(work, scan, QStringLiteral("du"), {QStringLiteral("-sk"), home}, runs, QStringLiteral("about 1"));
        compare(work, scan, QStringLiteral("gdu"),
                {QStringLiteral("-n"), QStringLiteral("-p"), QStringLiteral("-x"), QStringLiteral("-s"), home}, runs,
                QStringLiteral("below 1"));
        compare(work, scan, QStringLiteral("ncdu"),
                {QStringLiteral("-x"), QStringLiteral("-0"), QStringLiteral("-o"), QStringLiteral("/dev/null"), home},
                runs, QStringLiteral("below 1"));

        const Timed large = vantrel(QStringLiteral("large"), home);
        compare(QStringLiteral("large-file search, same home"), large, QStringLiteral("find"),
                {home, QStringLiteral("-size"), QStringLiteral("+488281k")}, runs, QStringLiteral("about 1"));
    }

    // A million small files.
    const QString million = generated(QStringLiteral("million"), [&](const QString& dir) {
        generateHome(dir, scaled(1'000'000), [](int) { return 0; });
    });
    {
        const Timed scan = vantrel(QStringLiteral("scan"), million);
        const QJsonObject memory{{QStringLiteral("vantrelMaxRssMB"), double(scan.maxRssKB) / 1024.0}};
        const QString work = QStringLiteral("full scan, %1 small files").arg(scaled(1'000'000));
        compare(work, scan, QStringLiteral("gdu"),
                {QStringLiteral("-n"), QStringLiteral("-p"), QStringLiteral("-x"), QStringLiteral("-s"), million}, runs,
                QStringLiteral("at most 0.7, memory under 50 MB"), memory);
        compare(work, scan, QStringLiteral("du"), {QStringLiteral("-sk"), million}, runs, QStringLiteral("about 1"),
                memory);
    }

    // Space-map folders: 50 folders, 2,000 files, 200,000 entries.
    struct MapCase {
        QString name;
        QString work;
        std::function<void(const QString&)> make;
        QString goal;
    };
    const QList<MapCase> maps = {
        {QStringLiteral("map-folders"), QStringLiteral("space map, a folder of %1 folders").arg(scaled(50)),
         [&](const QString& dir) {
             for (int i = 0; i < scaled(50); ++i)
                 fill(dir + QStringLiteral("/folder%1").arg(i), 400, [](int k) { return 100 + k * 37 % 9000; });
         },
         QStringLiteral("about 0.36 or less")},
        {QStringLiteral("map-files"), QStringLiteral("space map, a folder of %1 files").arg(scaled(2000)),
         [&](const QString& dir) {
             for (int i = 0; i < scaled(2000); ++i)
                 makeFile(QFile::encodeName(dir + QStringLiteral("/file%1").arg(i)), 100 + i * 53 % 20000);
         },
         QStringLiteral("at most 1.2")},
        {QStringLiteral("map-entries"), QStringLiteral("space map, a folder of %1 entries").arg(scaled(200'000)),
         [&](const QString& dir) {
             for (int i = 0; i < scaled(200'000); ++i) {
                 if (i % 1000 == 0) {
                     fill(dir + QStringLiteral("/sub%1").arg(i), 50, [](int) { return 10; });
                 } else {
                     makeFile(QFile::encodeName(dir + QStringLiteral("/entry%1").arg(i)), i % 3 == 0 ? 10 : 0);
                 }
             }
         },
         QStringLiteral("at most 1.2, partial results within 300 ms")},
    };
    for (const MapCase& m : maps) {
        const QString dir = generated(m.name, m.make);
        // The program lists a folder while it runs: timed in this process, as it lists it.
        const Timed process = vantrel(QStringLiteral("map"), dir);
        Timed map;
        {
            QList<qint64> times;
            for (int r = 0; r <= runs; ++r) {
                QElapsedTimer t;
                t.start();
                listFolder(dir);
                if (r > 0) times << t.elapsed();
            }
            std::sort(times.begin(), times.end());
            map.ms = times.value(times.size() / 2);
        }
        QByteArray names;  // `du -sk <folder>/*`, the names given on standard input (too many for a command line)
        QStringList children = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& c : children) names += QFile::encodeName(dir + QLatin1Char('/') + c) + '\0';
        QJsonObject o = line(
            m.work, map.ms, QStringLiteral("du -sk <folder>/*"),
            timeCommand(QStringLiteral("du"), {QStringLiteral("-sk"), QStringLiteral("--files0-from=-")}, runs, names)
                .ms,
            m.goal);
        // The first partial result and the figures, in this process.
        QElapsedTimer t;
        t.start();
        std::optional<qint64> firstPartial;
        const MapListing listing = listFolder(dir, {}, [&](const MapListing&) {
            if (!firstPartial) firstPartial = t.elapsed();
        });
        o.insert(QStringLiteral("firstPartialMs"), firstPartial ? QJsonValue(*firstPartial) : QJsonValue::Null);
        o.insert(QStringLiteral("vantrelProcessMs"), process.ms);
        bool match = true;
        for (int i = 0; i < std::min<qsizetype>(listing.entries.size(), 20); ++i)
            match = match && listing.entries[i].kb == measureDiskByDu(listing.entries[i].path).kb;
        o.insert(QStringLiteral("figuresMatch"), match);
        print(o);
    }
    benchFreeSpace(runs);
    print(widgetMemoryLine());
    print(startLine(runs, rest));
    return 0;
}

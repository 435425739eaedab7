// Runs the duplicate search on a folder and prints its groups, time and bytes read as JSON.
// It only reads.
//
//   bench_dupes [folder] [--min-mb N] [--keep-tree]
//
//   folder       the folder searched; without it, a generated tree (unique files, groups
//                of identical files, same-size files differing early and at their last
//                byte, and many files below the floor) in a temporary folder
//   --min-mb N   the floor in whole decimal megabytes (files of N × 1,000,000 bytes and
//                more are compared); 1 when absent
//   --keep-tree  leaves the generated tree in place and names it on standard error, so that
//                other tools can be timed on the same files
//
// Output: one JSON object on standard output. Acceptance checks read it: keys are only
// ever added, never renamed or dropped.
//   groups     every group found, most space wasted first, each a list of its paths,
//              newest first
//   ms         wall time of the search
//   cpuMs      processor time (user and system, every thread) of the search
//   bytesRead  bytes read by every digest of the search
// Standard error also gets the walk alone: its time and the files it recorded.
// Exit status 0; 2 with a message on standard error for a bad command line.

#include "duplicates/DupSearch.h"
#include "platform/tasks/Tasks.h"

#include <sys/resource.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

using namespace vantrel;

namespace {

// The processor time this process has used so far, every thread, in milliseconds.
qint64 processCpuMs() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

constexpr qint64 MB = 1'000'000;

// Writes `size` bytes of a stream determined by `seed`, with the byte at `flip` changed
// when it is not negative.
bool writeFile(const QString& path, qint64 size, quint64 seed, qint64 flip = -1) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    std::mt19937_64 random(seed);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const qint64 n = std::min<qint64>(chunk.size(), size - done);
        for (qint64 i = 0; i + 8 <= n; i += 8) {
            const quint64 v = random();
            memcpy(chunk.data() + i, &v, 8);
        }
        if (flip >= done && flip < done + n) chunk[flip - done] = char(~chunk[flip - done]);
        if (f.write(chunk.constData(), n) != n) return false;
        done += n;
    }
    return true;
}

// About 700 MB: 150 unique files of 1–6 MB, 40 groups of 2 to 4 identical files of 2–12
// MB, 30 pairs differing at byte 100 and 20 at their last byte (3 MB each), and 3000
// files below the floor in 30 folders.
bool generate(const QString& root) {
    std::mt19937_64 random(42);
    quint64 seed = 1;
    for (int i = 0; i < 150; ++i)
        if (!writeFile(QStringLiteral("%1/unique/u%2/f%3.bin").arg(root).arg(i % 10).arg(i),
                       MB + qint64(random() % (5 * MB)), seed++))
            return false;
    for (int g = 0; g < 40; ++g) {
        const qint64 size = 2 * MB + qint64(random() % (10 * MB));
        const quint64 s = seed++;
        for (int c = 0; c < 2 + g % 3; ++c)
            if (!writeFile(QStringLiteral("%1/copies/c%2/g%3.bin").arg(root).arg(c).arg(g), size, s)) return false;
    }
    for (int i = 0; i < 50; ++i) {
        const qint64 flip = i < 30 ? 100 : 3 * MB - 1;
        const quint64 s = seed++;
        if (!writeFile(QStringLiteral("%1/near/a%2.bin").arg(root).arg(i), 3 * MB, s) ||
            !writeFile(QStringLiteral("%1/near/b%2.bin").arg(root).arg(i), 3 * MB, s, flip))
            return false;
    }
    for (int i = 0; i < 3000; ++i)
        if (!writeFile(QStringLiteral("%1/small/s%2/f%3.txt").arg(root).arg(i % 30).arg(i), 1000 + i, seed++))
            return false;
    return true;
}

int fail(const QString& message) {
    std::fprintf(stderr, "bench_dupes: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program runs this work in a task of its one pool, whose threads its parallel loops
    // borrow: here the main thread borrows them alike.
    platform::TaskPool pool;
    const platform::TaskPool::ThreadScope loops(pool);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("the folder searched"));
    const QCommandLineOption minMb(QStringLiteral("min-mb"), QStringLiteral("the floor in MB"), QStringLiteral("N"),
                                   QStringLiteral("1"));
    const QCommandLineOption keep(QStringLiteral("keep-tree"), QStringLiteral("keep the generated tree"));
    parser.addOption(minMb);
    parser.addOption(keep);
    parser.process(app);
    bool ok = false;
    const int floorMB = parser.value(minMb).toInt(&ok);
    if (!ok || floorMB < 0) return fail(QStringLiteral("--min-mb takes a whole number of MB"));
    if (parser.positionalArguments().size() > 1) return fail(QStringLiteral("one folder at most"));

    QTemporaryDir generated;
    QString root;
    if (parser.positionalArguments().isEmpty()) {
        if (!generated.isValid() || !generate(generated.path())) return fail(QStringLiteral("cannot write the tree"));
        root = generated.path();
        if (parser.isSet(keep)) {
            generated.setAutoRemove(false);
            std::fprintf(stderr, "tree: %s\n", qPrintable(root));
        }
    } else {
        root = QDir(parser.positionalArguments().first()).absolutePath();
        if (!QFileInfo(root).isDir()) return fail(QStringLiteral("not a folder: ") + root);
    }
    const qint64 minBytes = qint64(floorMB) * MB;

    QElapsedTimer walkTimer;
    walkTimer.start();
    qint64 recorded = 0;
    for (const QList<DupFile>& files : collectBySize(root, minBytes, {})) recorded += files.size();
    const qint64 walkMs = walkTimer.elapsed();

    QElapsedTimer timer;
    const qint64 cpuBefore = processCpuMs();
    timer.start();
    const DupSearchResult result = searchDuplicates(root, minBytes, {}, [](const QString&) {});
    const qint64 ms = timer.elapsed();
    const qint64 cpuMs = processCpuMs() - cpuBefore;

    QJsonArray groups;
    for (const DupGroup& g : result.groups) {
        QJsonArray paths;
        for (const DupFile& f : g.files) paths.append(f.path);
        groups.append(paths);
    }
    QJsonObject out;
    out.insert(QStringLiteral("groups"), groups);
    out.insert(QStringLiteral("ms"), ms);
    out.insert(QStringLiteral("bytesRead"), result.bytesRead);
    out.insert(QStringLiteral("cpuMs"), cpuMs);
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    std::fprintf(stderr, "walk: %lld ms, %lld files recorded\n", static_cast<long long>(walkMs),
                 static_cast<long long>(recorded));
    return 0;
}

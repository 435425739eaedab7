// Runs the large-file search on a folder and prints its result and time as JSON, beside
// the time of a plain `find <folder> -size +<N>k` on the same folder. It only reads.
//
//   bench_largefiles [folder] [--min-mb N]
//
//   folder      the folder searched, taken as the home folder (its Library is skipped, as
//               the application skips the home folder's); without it, a generated tree of
//               many small files and a few sparse ones just above the threshold
//   --min-mb N  the threshold in whole decimal megabytes, N >= 0: files larger than
//               N × 1,000,000 bytes are found; without it, the application's default for
//               the large-file search (500). An older form, a number after the folder,
//               is still read the same way.
//
// Output: one JSON object on standard output. Acceptance checks read it: keys are only
// ever added, never renamed or dropped.
//   folder          the folder searched (absolute)
//   minMB           the threshold used
//   files           every file found, largest first, each an object with:
//     path          the file's path in "~/" form
//     kb            its size in KB of 1024 bytes (the file's length divided by 1024)
//     opened        when it was last opened, ISO 8601 in UTC with whole seconds
//                   ("2024-03-15T12:00:00Z"), or null when unknown
//     selected      chosen for the Trash (a fresh search chooses nothing)
//     kind          "video", "installer", "archive", "diskImage" or "other", from the
//                   file's extension
//   searchMs        wall time of the search
//   plainFindMs     wall time of the plain find
//   plainFindCount  how many paths the plain find printed
// Exit status 0; 2 with a message on standard error for a bad command line.

#include "engine/BigFileSearch.h"
#include "core/Home.h"
#include "engine/BigFiles.h"
#include "platform/tasks/Tasks.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <fcntl.h>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace vantrel;

namespace {

// Many small files and a few large ones, some of them under Library (never searched).
// The large ones have their blocks allocated without being written: the search counts
// the space a file occupies, and allocating costs no time.
void generateTree(const QString& root, int minMB) {
    const QByteArray small(2048, 's');
    for (int d = 0; d < 200; ++d) {
        const QString dir = root + QStringLiteral("/Projects/p%1/src").arg(d);
        QDir().mkpath(dir);
        for (int f = 0; f < 100; ++f) {
            QFile file(dir + QStringLiteral("/f%1.txt").arg(f));
            if (file.open(QIODevice::WriteOnly)) file.write(small);
        }
    }
    qint64 size = static_cast<qint64>(minMB) * 1'000'000 + 3'000'000;
    for (const QString& rel : {QStringLiteral("Movies/a.mov"), QStringLiteral("Downloads/b.zip"),
                               QStringLiteral("Library/Caches/c.bin"), QStringLiteral(".Trash/d.iso")}) {
        const QString p = root + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(p).path());
        QFile file(p);
        if (file.open(QIODevice::WriteOnly) && ::posix_fallocate(file.handle(), 0, size) != 0) file.resize(size);
        size += 1'000'000;
    }
}

QString kindName(FileKind kind) {
    switch (kind) {
    case FileKind::video: return QStringLiteral("video");
    case FileKind::installer: return QStringLiteral("installer");
    case FileKind::archive: return QStringLiteral("archive");
    case FileKind::diskImage: return QStringLiteral("diskImage");
    case FileKind::other: return QStringLiteral("other");
    }
    return {};
}

QJsonObject fileJson(const BigFile& f) {
    const QJsonValue opened = f.opened && f.opened->isValid()
                                  ? QJsonValue(f.opened->toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")))
                                  : QJsonValue(QJsonValue::Null);
    return QJsonObject{
        {QStringLiteral("path"), displayPath(f.path)},
        {QStringLiteral("kb"), f.kb},
        {QStringLiteral("opened"), opened},
        {QStringLiteral("selected"), f.selected},
        {QStringLiteral("kind"), kindName(fileKindOf(f.path))},
    };
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program runs this work in a task of its one pool, whose threads its parallel loops
    // borrow: here the main thread borrows them alike.
    platform::TaskPool pool;
    const platform::TaskPool::ThreadScope loops(pool);
    const int defaultMinMB = BigFiles().minMB();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the large-file search and prints its files as JSON."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The folder to search."),
                                 QStringLiteral("[folder]"));
    const QCommandLineOption minOption(QStringLiteral("min-mb"),
                                       QStringLiteral("Threshold in whole MB (default %1).").arg(defaultMinMB),
                                       QStringLiteral("N"));
    parser.addOption(minOption);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 2 || (positional.size() == 2 && parser.isSet(minOption))) {
        std::fputs("bench_largefiles: one folder and one threshold at most\n", stderr);
        return 2;
    }
    int minMB = defaultMinMB;
    if (parser.isSet(minOption) || positional.size() == 2) {
        bool ok = false;
        minMB = (parser.isSet(minOption) ? parser.value(minOption) : positional.at(1)).toInt(&ok);
        if (!ok || minMB < 0) {
            std::fputs("bench_largefiles: --min-mb takes a whole number of megabytes, 0 or more\n", stderr);
            return 2;
        }
    }

    QTemporaryDir generated;
    const bool generate = positional.isEmpty();
    const QString root = generate ? generated.path() : QFileInfo(positional.first()).absoluteFilePath();
    if (generate) generateTree(root, minMB);
    qputenv("VANTREL_HOME", QFile::encodeName(root));
    resetHomeForTesting();

    QElapsedTimer timer;
    timer.start();
    const BigFileSearch search = findBigFiles(minMB);
    const qint64 searchMs = timer.elapsed();

    timer.restart();
    QProcess find;
    find.start(QStringLiteral("/usr/bin/find"),
               {root, QStringLiteral("-size"), QStringLiteral("+%1k").arg(qint64(minMB) * 1'000'000 / 1024)});
    find.waitForFinished(-1);
    const int plainCount = static_cast<int>(find.readAllStandardOutput().count('\n'));
    const qint64 plainMs = timer.elapsed();

    QJsonArray files;
    for (const BigFile& f : search.files) files.append(fileJson(f));
    const QJsonObject result{
        {QStringLiteral("folder"), root},         {QStringLiteral("minMB"), minMB},
        {QStringLiteral("files"), files},         {QStringLiteral("searchMs"), searchMs},
        {QStringLiteral("plainFindMs"), plainMs}, {QStringLiteral("plainFindCount"), plainCount},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

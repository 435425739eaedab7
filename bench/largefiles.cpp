// Runs the large-file search on a folder and prints its result and time as JSON, beside
// the time of a plain `find <folder> -size +<N>k` on the same folder.
//
//   bench_largefiles [folder] [minMB]   (default: a generated tree, 1 MB)

#include "engine/LargeFiles.h"
#include "core/Home.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
void generateTree(const QString& root) {
    const QByteArray small(2048, 's');
    for (int d = 0; d < 200; ++d) {
        const QString dir = root + QStringLiteral("/Projects/p%1/src").arg(d);
        QDir().mkpath(dir);
        for (int f = 0; f < 100; ++f) {
            QFile file(dir + QStringLiteral("/f%1.txt").arg(f));
            if (file.open(QIODevice::WriteOnly)) file.write(small);
        }
    }
    for (const QString& rel : {QStringLiteral("Movies/a.mov"), QStringLiteral("Downloads/b.zip"),
                               QStringLiteral("Library/Caches/c.bin"), QStringLiteral(".Trash/d.iso")}) {
        const QString p = root + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(p).path());
        QFile file(p);
        if (file.open(QIODevice::WriteOnly)) file.resize(3'000'000);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir generated;
    const QString root = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : generated.path();
    const int minMB = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    if (argc <= 1) generateTree(root);
    qputenv("VANTREL_HOME", QFile::encodeName(root));
    resetHomeForTesting();

    QElapsedTimer timer;
    timer.start();
    const LargeFileSearch search = findLargeFiles(minMB);
    const qint64 searchMs = timer.elapsed();

    timer.restart();
    QProcess find;
    find.start(QStringLiteral("/usr/bin/find"),
               {root, QStringLiteral("-size"), QStringLiteral("+%1k").arg(qint64(minMB) * 1'000'000 / 1024)});
    find.waitForFinished(-1);
    const int plainCount = static_cast<int>(find.readAllStandardOutput().count('\n'));
    const qint64 plainMs = timer.elapsed();

    QJsonArray files;
    for (const BigFile& f : search.files)
        files.append(QJsonObject{{QStringLiteral("path"), displayPath(f.path)}, {QStringLiteral("kb"), f.kb}});
    const QJsonObject result{
        {QStringLiteral("folder"), root},         {QStringLiteral("minMB"), minMB},
        {QStringLiteral("files"), files},         {QStringLiteral("searchMs"), searchMs},
        {QStringLiteral("plainFindMs"), plainMs}, {QStringLiteral("plainFindCount"), plainCount},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

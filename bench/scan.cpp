// Runs the full scan on a home folder and prints its findings and timing as JSON, beside
// the time of measuring the same table locations with one du after another.
//
//   bench_scan [home-folder]     (default: a generated tree in a temporary folder)

#include "core/Home.h"
#include "engine/DiskProbes.h"
#include "engine/FullScan.h"
#include "engine/Rule.h"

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir generated;
    QString root = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : generated.path();
    if (argc <= 1) generateTree(root);
    qputenv("VANTREL_HOME", QFile::encodeName(root));
    if (argc <= 1) qputenv("VANTREL_ROOT", QFile::encodeName(generated.path() + QStringLiteral("/system")));
    resetHomeForTesting();

    QElapsedTimer timer;
    timer.start();
    const ScanOutcome out = runFullScan(minKBFor(1), {});
    const qint64 scanMs = timer.elapsed();

    // The same table locations, one du after the other.
    timer.restart();
    int measured = 0;
    for (const Rule& r : rules()) {
        const QString path = home() + QLatin1Char('/') + r.rel;
        if (r.rel == QLatin1String(".Trash") || !QFileInfo::exists(path)) continue;
        measureDisk(path);
        ++measured;
    }
    const qint64 sequentialMs = timer.elapsed();

    QJsonArray findings;
    for (const Item& it : out.items)
        findings.append(QJsonObject{{QStringLiteral("path"), it.display()},
                                    {QStringLiteral("level"), levelRawValue(it.level)},
                                    {QStringLiteral("kb"), it.kb}});
    const QJsonObject result{
        {QStringLiteral("home"), root},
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

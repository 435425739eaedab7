#include "freespace.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// The median wall time of `runs` runs of a command, after one unmeasured run; nothing
// when a run fails to start or exits with an error.
std::optional<qint64> freeSpaceMedianMs(const QString& program, const QStringList& args, int runs) {
    QList<qint64> times;
    for (int r = 0; r <= runs; ++r) {
        QProcess p;
        QElapsedTimer t;
        t.start();
        p.start(program, args);
        if (!p.waitForStarted(-1) || !p.waitForFinished(-1)) return std::nullopt;
        const qint64 ms = t.elapsed();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
        if (r > 0) times << ms;
    }
    std::sort(times.begin(), times.end());
    return times.value(times.size() / 2);
}

}  // namespace

void benchFreeSpace(int runs) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vantrel");
    const QString home = QDir::homePath();
    const QString reference = QStringLiteral("df -h %1").arg(home);
    const QString goal = QStringLiteral("at most 3 x the reference, without starting the interface");
    QJsonObject o{{QStringLiteral("work"), QStringLiteral("free-space shortcut")},
                  {QStringLiteral("reference"), reference},
                  {QStringLiteral("goal"), goal}};
    // Medians in whole milliseconds, -1 for none (GCC at -O2 takes reads of an optional
    // filled by a conditional expression for reads of uninitialised values).
    qint64 mine = -1;
    if (QFileInfo(program).isExecutable())
        if (const auto ms = freeSpaceMedianMs(program, {QStringLiteral("--free-space")}, runs)) mine = *ms;
    qint64 theirs = -1;
    const QString df = QStandardPaths::findExecutable(QStringLiteral("df"));
    if (!df.isEmpty())
        if (const auto ms = freeSpaceMedianMs(df, {QStringLiteral("-h"), home}, runs)) theirs = *ms;
    o.insert(QStringLiteral("vantrelMs"), mine >= 0 ? QJsonValue(mine) : QJsonValue::Null);
    o.insert(QStringLiteral("referenceMs"), theirs >= 0 ? QJsonValue(theirs) : QJsonValue::Null);
    o.insert(QStringLiteral("ratio"),
             mine >= 0 && theirs > 0 ? QJsonValue(double(mine) / double(theirs)) : QJsonValue::Null);
    if (mine < 0)
        o.insert(QStringLiteral("skipped"), QStringLiteral("%1 is not built or did not answer").arg(program));
    else if (theirs < 0)
        o.insert(QStringLiteral("skipped"), QStringLiteral("df is not installed or did not answer"));
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

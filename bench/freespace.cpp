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
    const std::optional<qint64> mine = QFileInfo(program).isExecutable()
                                           ? freeSpaceMedianMs(program, {QStringLiteral("--free-space")}, runs)
                                           : std::nullopt;
    const QString df = QStandardPaths::findExecutable(QStringLiteral("df"));
    const std::optional<qint64> theirs =
        df.isEmpty() ? std::nullopt : freeSpaceMedianMs(df, {QStringLiteral("-h"), home}, runs);
    o.insert(QStringLiteral("vantrelMs"), mine ? QJsonValue(*mine) : QJsonValue::Null);
    o.insert(QStringLiteral("referenceMs"), theirs ? QJsonValue(*theirs) : QJsonValue::Null);
    o.insert(QStringLiteral("ratio"),
             mine && theirs && *theirs > 0 ? QJsonValue(double(*mine) / double(*theirs)) : QJsonValue::Null);
    if (!mine)
        o.insert(QStringLiteral("skipped"), QStringLiteral("%1 is not built or did not answer").arg(program));
    else if (!theirs)
        o.insert(QStringLiteral("skipped"), QStringLiteral("df is not installed or did not answer"));
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/*
 * Runs the widget as a child process, polls its resident memory through the process table until
 * the figure stops moving, then kills it and returns one JSON result. Each outcome, measured or
 * skipped, begins from the same base object, and the outcome's own keys are inserted afterwards.
 */
#include "widgetmemory.h"

#include "platform/processes/ProcessTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonValue>
#include <QProcess>
#include <QThread>

#include <optional>

namespace {

// Compared in MB of 1024 KB. The goal text in widgetLine repeats the number, so change both
// together.
constexpr double widgetGoalMB = 40.0;

// Scans a fresh process table on each call; empty when the pid is not listed.
std::optional<qint64> residentKB(qint64 pid) {
    for (const vantrel::platform::ProcessEntry& p : vantrel::platform::readProcessTable())
        if (p.pid == pid) return p.rssKB;
    return std::nullopt;
}

// Takes a JSON value rather than a number so that skipped lines can pass null.
QJsonObject widgetLine(qint64 ms, const QJsonValue& rssMB) {
    return QJsonObject{{QStringLiteral("work"), QStringLiteral("widget-memory")},
                       {QStringLiteral("vantrelMs"), ms},
                       {QStringLiteral("reference"), QStringLiteral("none")},
                       {QStringLiteral("referenceMs"), QJsonValue::Null},
                       {QStringLiteral("ratio"), QJsonValue::Null},
                       {QStringLiteral("goal"), QStringLiteral("resident memory after start at most 40 MB")},
                       {QStringLiteral("vantrelRssMB"), rssMB}};
}

}  // namespace

QJsonObject widgetMemoryLine() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vantrel-widget");
    if (!QFileInfo(program).isExecutable()) {
        QJsonObject o = widgetLine(0, QJsonValue::Null);
        o.insert(QStringLiteral("skipped"), QStringLiteral("vantrel-widget is not built"));
        return o;
    }
    QProcess widget;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without a display it draws off screen, which still loads the fonts and draws the window.
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")) &&
        !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    widget.setProcessEnvironment(env);
    widget.setStandardOutputFile(QProcess::nullDevice());
    widget.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    // Started before the launch, so loading the program counts towards the settling time.
    t.start();
    widget.start(program, {QStringLiteral("--family"), QStringLiteral("medium")});
    if (!widget.waitForStarted()) {
        QJsonObject o = widgetLine(0, QJsonValue::Null);
        o.insert(QStringLiteral("skipped"), QStringLiteral("vantrel-widget did not start"));
        return o;
    }
    // Settled: five readings 100 ms apart within 64 KB of each other, or 5 s at most.
    qint64 last = -1, settledAt = 0;
    int steady = 0;
    while (t.elapsed() < 5000 && steady < 5) {
        QThread::msleep(100);
        const auto kb = residentKB(widget.processId());
        if (!kb) break;
        // The first reading has no predecessor and leaves the count at 0; a jump above 64 KB
        // resets it.
        steady = last >= 0 && qAbs(*kb - last) <= 64 ? steady + 1 : 0;
        // A new steady run dates from its first reading, one pause back: readings of 30000, 38000
        // and 38040 KB at about 100, 200 and 300 ms give about 200.
        if (steady == 1) settledAt = t.elapsed() - 100;
        last = *kb;
    }
    widget.kill();
    widget.waitForFinished();
    // Still -1 only when no reading succeeded.
    if (last < 0) {
        QJsonObject o = widgetLine(0, QJsonValue::Null);
        o.insert(QStringLiteral("skipped"), QStringLiteral("vantrel-widget ended before its memory was read"));
        return o;
    }
    const double mb = double(last) / 1024.0;
    QJsonObject o = widgetLine(settledAt, mb);
    // The bound is inclusive: 40960 KB is exactly 40 MB and passes.
    o.insert(QStringLiteral("withinGoal"), mb <= widgetGoalMB);
    return o;
}

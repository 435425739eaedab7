/*
 * Builds systemctl and pkexec command lines, runs the queries among them and parses what they
 * print. Queries pass through runUnitQuery(), which takes its limits from unitQueryOptions(), so
 * several calls given the same `end` share one time budget. Switching is different:
 * unitSwitchCommand() and unitSudoCommand() only describe a command, and the caller has to run or
 * show it. The parsers take plain bytes and start no process.
 */
#include "platform/system/SystemdUnits.h"

#include "platform/processes/Process.h"
#include "platform/system/SystemPaths.h"
#include "platform/tasks/MonotonicClock.h"

#include <QDir>
#include <QStandardPaths>

namespace vantrel::platform {

namespace {

const QString systemctlTool = QStringLiteral("/usr/bin/systemctl");

// Without --user systemctl addresses the system's manager. Callers append their options and unit
// names after the verb.
QStringList managerArgs(bool userManager, const QString& verb) {
    QStringList args;
    if (userManager) args << QStringLiteral("--user");
    args << QStringLiteral("--no-pager") << verb;
    return args;
}

}  // namespace

QString unitFolder(UnitScope scope) {
    switch (scope) {
    case UnitScope::user: {
        QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
        return config + QStringLiteral("/systemd/user");
    }
    case UnitScope::session:
        return underRoot(QStringLiteral("/etc/systemd/user"));
    case UnitScope::system:
        return underRoot(QStringLiteral("/etc/systemd/system"));
    }
    return {};
}

// The match is exact, so "enabled-runtime" is not switchable.
bool unitStateSwitchable(const QString& state) {
    return state == QLatin1String("enabled") || state == QLatin1String("disabled");
}

// States are paired with units by position, because is-enabled prints the state without the name.
// If a unit is listed twice, its last state stays.
std::optional<QHash<QString, QString>> parseEnabledStates(const QStringList& units, const QByteArray& output) {
    const QList<QByteArray> lines = output.split('\n');
    QStringList words;
    for (const QByteArray& line : lines) {
        const QByteArray word = line.trimmed();
        if (word.isEmpty()) continue;
        // Skipping such a line could pair later states with the wrong units, so the whole output
        // is refused.
        if (word.contains(' ') || word.contains('\t')) return std::nullopt;  // a message, not a state
        words << QString::fromUtf8(word);
    }
    // A unit that systemd cannot find may print no state: three units and two words give nothing,
    // since it is unclear which one is missing.
    if (words.size() != units.size()) return std::nullopt;
    QHash<QString, QString> states;
    for (qsizetype i = 0; i < units.size(); ++i) states.insert(units[i], words[i]);
    return states;
}

QString systemctlPath() { return systemctlTool; }

// The result is a point on monotonicNow()'s clock and can be compared only with that clock.
std::chrono::nanoseconds unitReadEnd(std::chrono::milliseconds limit) { return monotonicNow() + limit; }

std::optional<RunOptions> unitQueryOptions(std::stop_token stop, std::chrono::nanoseconds end) {
    RunOptions options;
    options.discardErrors = true;
    options.timeLimit = unitQueryLimit;
    options.stop = std::move(stop);
    // Without an end the query keeps the full unitQueryLimit. Otherwise the shorter time wins: a 4
    // s read that has used 1.5 s leaves 2500 ms. The cast drops fractions, so less than one
    // millisecond left counts as none.
    if (end != noUnitReadEnd) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - monotonicNow());
        if (left <= std::chrono::milliseconds::zero()) return std::nullopt;
        options.timeLimit = std::min(options.timeLimit, left);
    }
    return options;
}

RawProcessResult runUnitQuery(const QString& tool, const QStringList& args, std::stop_token stop,
                              std::chrono::nanoseconds end) {
    const std::optional<RunOptions> options = unitQueryOptions(std::move(stop), end);
    if (!options) {
        // A query that was never started looks to callers like one that ran out of time, so they
        // need only one check for both.
        RawProcessResult late;
        late.timedOut = true;
        return late;
    }
    return runRaw(tool, args, *options);
}

std::optional<QHash<QString, QString>> unitEnabledStates(bool userManager, const QStringList& units,
                                                         std::stop_token stop, std::chrono::nanoseconds end) {
    if (units.isEmpty()) return QHash<QString, QString>();
    QStringList args = managerArgs(userManager, QStringLiteral("is-enabled"));
    args << QStringLiteral("--") << units;
    // Errors (a unit systemd cannot find) are left out so that each line is one state;
    // is-enabled ends with 1 when no unit is enabled, so the status says nothing here.
    const RawProcessResult result = runUnitQuery(systemctlTool, args, std::move(stop), end);
    if (result.status < 0) return std::nullopt;
    return parseEnabledStates(units, result.output);
}

// Collects the properties of one unit until its record ends, then keeps or drops it as a whole,
// because the three keys may come in any order. Id=a.service, MainPID=812 and ActiveState=active
// give a.service → 812; a MainPID of 0 means no main process and drops the unit. The map is keyed
// by the printed Id, which can differ from an alias that was asked for.
QHash<QString, qint64> parseMainPids(const QByteArray& output) {
    QHash<QString, qint64> pids;
    QString id;
    qint64 pid = 0;
    bool active = false;
    const auto flush = [&] {
        if (!id.isEmpty() && active && pid > 0) pids.insert(id, pid);
        id.clear();
        pid = 0;
        active = false;
    };
    for (const QByteArray& raw : output.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty()) {
            flush();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq);
        const QByteArray value = line.mid(eq + 1);
        if (key == "Id") {
            // A new Id closes the previous record even without a blank line between them. When no
            // Id has been seen yet, values already read belong to this record and must be kept.
            if (!id.isEmpty()) flush();
            id = QString::fromUtf8(value);
        } else if (key == "MainPID") {
            bool ok = false;
            pid = value.toLongLong(&ok);
            if (!ok) pid = 0;
        } else if (key == "ActiveState") {
            active = value == "active" || value == "reloading";
        }
    }
    // The last record is still open when the text has no final newline. If it was already closed,
    // the id is empty and this adds nothing.
    flush();
    return pids;
}

std::optional<QHash<QString, qint64>> unitMainPids(bool userManager, const QStringList& units, std::stop_token stop,
                                                   std::chrono::nanoseconds end) {
    // Without unit names `systemctl show` prints the manager's own properties, so an empty list
    // must not reach it.
    if (units.isEmpty()) return QHash<QString, qint64>();
    QStringList args = managerArgs(userManager, QStringLiteral("show"));
    args << QStringLiteral("-p") << QStringLiteral("Id,MainPID,ActiveState") << QStringLiteral("--") << units;
    const RawProcessResult result = runUnitQuery(systemctlTool, args, std::move(stop), end);
    // Unlike is-enabled, show has to end with 0 for its output to be used.
    if (result.status != 0) return std::nullopt;
    return parseMainPids(result.output);
}

// Naming no unit makes show report on the manager itself. The output is checked as well as the
// status, so an empty success does not count as an answer.
bool serviceManagerAnswers(bool userManager, std::stop_token stop, std::chrono::nanoseconds end) {
    QStringList args = managerArgs(userManager, QStringLiteral("show"));
    args << QStringLiteral("--property=Version");
    const RawProcessResult result = runUnitQuery(systemctlTool, args, std::move(stop), end);
    return result.status == 0 && result.output.startsWith("Version=");
}

// pkexec takes the program to run as its first argument, so systemctl's path moves into the
// argument list for the two scopes that need consent.
UnitCommand unitSwitchCommand(UnitScope scope, const QString& unit, bool enable) {
    const QString verb = enable ? QStringLiteral("enable") : QStringLiteral("disable");
    switch (scope) {
    case UnitScope::user:
        return {systemctlTool,
                {QStringLiteral("--user"), verb, QStringLiteral("--now"), QStringLiteral("--"), unit},
                unitSwitchLimit};
    case UnitScope::session:
        // The sessions' units are switched for every user; each running session keeps its
        // copy until it ends, so there is nothing to stop now.
        return {QStringLiteral("/usr/bin/pkexec"),
                {systemctlTool, QStringLiteral("--global"), verb, QStringLiteral("--"), unit},
                consentLimit};
    case UnitScope::system:
        return {QStringLiteral("/usr/bin/pkexec"),
                {systemctlTool, verb, QStringLiteral("--now"), QStringLiteral("--"), unit},
                consentLimit};
    }
    return {};
}

// Nothing can be escaped inside single quotes, so each quote closes the word, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'. Empty text becomes '', still one word.
QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// These lines mirror unitSwitchCommand() scope by scope, including the absence of --now for
// sessions; a change to one belongs in the other.
QString unitSudoCommand(UnitScope scope, const QString& unit, bool enable) {
    const QString verb = enable ? QStringLiteral("enable") : QStringLiteral("disable");
    switch (scope) {
    case UnitScope::user:
        return QStringLiteral("systemctl --user %1 --now -- %2").arg(verb, shellQuoted(unit));
    case UnitScope::session:
        return QStringLiteral("sudo systemctl --global %1 -- %2").arg(verb, shellQuoted(unit));
    case UnitScope::system:
        return QStringLiteral("sudo systemctl %1 --now -- %2").arg(verb, shellQuoted(unit));
    }
    return {};
}

bool pkexecDismissed(int status) { return status == 126; }

std::optional<bool> pkexecInstalled(std::stop_token stop, std::chrono::nanoseconds end) {
    const RawProcessResult result =
        runUnitQuery(QStringLiteral("/usr/bin/pkexec"), {QStringLiteral("--version")}, std::move(stop), end);
    // This comes before the status, because a query that ran out of time says nothing about
    // whether pkexec is there.
    if (result.timedOut) return std::nullopt;
    return result.status == 0;
}

}  // namespace vantrel::platform

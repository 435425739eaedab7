#pragma once
#include "platform/processes/Process.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// Where systemd unit files that start things are kept, by whom they are started.
enum class UnitScope {
    user,     // the user's own units: $XDG_CONFIG_HOME/systemd/user (~/.config by default)
    session,  // units every user's session starts: /etc/systemd/user
    system,   // the system's daemons: /etc/systemd/system
};

// The folder of a scope (placed under VANTREL_ROOT when that is set).
QString unitFolder(UnitScope scope);

// systemctl, by its absolute path.
QString systemctlPath();

// How long a call to the service manager may run: seconds for a query (a listing, states,
// pids); a switch of a user's unit may wait for the unit to stop; a switch through pkexec
// waits for the administrator to answer its dialog.
inline constexpr std::chrono::milliseconds unitQueryLimit = std::chrono::seconds(15);
inline constexpr std::chrono::milliseconds unitSwitchLimit = std::chrono::minutes(2);
inline constexpr std::chrono::milliseconds consentLimit = std::chrono::minutes(5);

// How long one read of the service managers may take in all (the listings, whether each
// manager answers, the pids): a systemctl that hangs holds the reader this long at most,
// and the parts not read by then are told as left out.
inline constexpr std::chrono::milliseconds unitReadLimit = std::chrono::seconds(4);

// The end of a read on the monotonic clock; `noUnitReadEnd` for a query of its own.
inline constexpr std::chrono::nanoseconds noUnitReadEnd = std::chrono::nanoseconds::max();
std::chrono::nanoseconds unitReadEnd(std::chrono::milliseconds limit = unitReadLimit);  // now + limit

// How a query of the service manager is run: errors left out of the output, at most
// unitQueryLimit and no longer than the time left before `end`, ended by `stop`. Nothing
// when no time is left: the query is not started.
std::optional<RunOptions> unitQueryOptions(std::stop_token stop, std::chrono::nanoseconds end = noUnitReadEnd);

// Runs a query with those options; when no time is left it is not started, and the result
// says it timed out.
RawProcessResult runUnitQuery(const QString& tool, const QStringList& args, std::stop_token stop,
                              std::chrono::nanoseconds end = noUnitReadEnd);

// The state systemd gives a unit file: "enabled", "disabled", "static", "indirect",
// "generated", "transient", "masked", "alias", "linked" and their "-runtime" forms.
// Only "enabled" and "disabled" units can be switched; the others are started by other
// units, made at boot or at run time, or switched off already in another way.
bool unitStateSwitchable(const QString& state);

// The parse of `systemctl is-enabled -- U…` for those units: one state per unit, in order.
// Nothing when the output does not hold exactly one word per unit.
std::optional<QHash<QString, QString>> parseEnabledStates(const QStringList& units, const QByteArray& output);

// Each unit's enabled state through one `systemctl [--user] is-enabled -- U…` call. Nothing
// when the query cannot run or its answer cannot be read: the states are then unknown,
// never taken as enabled. An empty list of units asks nothing and gives an empty map.
std::optional<QHash<QString, QString>> unitEnabledStates(bool userManager, const QStringList& units,
                                                         std::stop_token stop = {},
                                                         std::chrono::nanoseconds end = noUnitReadEnd);

// The parse of `systemctl show -p Id,MainPID,ActiveState -- U…`: the main pid of each
// active unit whose main process runs.
QHash<QString, qint64> parseMainPids(const QByteArray& output);

// The main pid of each running unit through one `systemctl [--user] show` call; nothing
// when the manager did not answer (it cannot be reached, the query failed or was late).
// An empty list of units asks nothing and gives an empty map.
std::optional<QHash<QString, qint64>> unitMainPids(bool userManager, const QStringList& units,
                                                   std::stop_token stop = {},
                                                   std::chrono::nanoseconds end = noUnitReadEnd);

// Whether the manager itself answers (`systemctl [--user] show --property=Version`). The
// listings and the unit files' states are read from the files when no manager runs (a
// system not started by systemd, a container), but a switch's start or stop, and the
// pids, need the manager.
bool serviceManagerAnswers(bool userManager, std::stop_token stop = {}, std::chrono::nanoseconds end = noUnitReadEnd);

// The command that switches a unit of the scope off (`enable` false) or on, as a tool and
// its arguments, never through a shell and with "--" before the name, and how long it may
// run. The user's own
// units are switched by the user's service manager, now and at the next start; the
// others need an administrator's consent, asked by pkexec.
struct UnitCommand {
    QString tool;
    QStringList args;
    std::chrono::milliseconds timeLimit = unitSwitchLimit;
};
UnitCommand unitSwitchCommand(UnitScope scope, const QString& unit, bool enable);

// The same as a command line for the user to run in a terminal: `sudo systemctl …`, the
// unit name as one single-quoted shell word.
QString unitSudoCommand(UnitScope scope, const QString& unit, bool enable);

// `text` as one single-quoted shell word: each single quote inside written '\''.
QString shellQuoted(const QString& text);

// Whether pkexec's exit status says the user dismissed its password dialog (126): nothing
// ran, by the user's choice. Its 127 (not authorised, no authentication agent to ask, an
// error) is a failure like any other.
bool pkexecDismissed(int status);

// Whether pkexec can be started here (it is not installed everywhere); asked as a query.
// Unknown (nothing) when the read's time ran out first.
std::optional<bool> pkexecInstalled(std::stop_token stop = {}, std::chrono::nanoseconds end = noUnitReadEnd);

}  // namespace vantrel::platform

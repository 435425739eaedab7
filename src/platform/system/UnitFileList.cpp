/*
 * Lists the service unit files a manager knows and finds where a given one lies on disk.
 * listServiceUnits() asks systemctl for JSON and hands it to parseUnitFileList(), which lets
 * through only names and states of a strict form. unitFilePath() applies the same name check and
 * then looks through the manager's folders itself, without asking systemctl.
 */
#include "platform/system/UnitFileList.h"

#include "platform/processes/Process.h"
#include "platform/system/SystemPaths.h"
#include "platform/system/SystemdUnits.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace vantrel::platform {

namespace {

// The suffix .service has 8 characters, so a longer name has something in front of it: "a.service"
// passes, ".service" does not. The upper limit counts UTF-8 bytes, as file systems do, not
// characters. Refusing slashes keeps a joined path directly inside its folder.
bool plainUnitName(const QString& name) {
    if (name.size() <= 8 || name.toUtf8().size() > 255 || !name.endsWith(QLatin1String(".service"))) return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c.isSpace() || c.category() == QChar::Other_Control) return false;
    return true;
}

// Only the form is checked, not a list of known states: "enabled-runtime" passes, while capitals,
// digits and spaces do not.
bool stateWord(const QString& state) {
    if (state.isEmpty() || state.size() > 32) return false;
    for (const QChar c : state)
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')) && c != QLatin1Char('-')) return false;
    return true;
}

// The folders a manager reads unit files from, in its order; the user's own first.
QStringList unitSearchPath(bool userManager) {
    // The order matters, because unitFilePath() stops at the first folder that holds the name.
    if (!userManager)
        return {underRoot(QStringLiteral("/etc/systemd/system")), underRoot(QStringLiteral("/run/systemd/system")),
                underRoot(QStringLiteral("/run/systemd/generator")),
                underRoot(QStringLiteral("/usr/local/lib/systemd/system")),
                underRoot(QStringLiteral("/usr/lib/systemd/system")), underRoot(QStringLiteral("/lib/systemd/system"))};
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) data = QDir::homePath() + QStringLiteral("/.local/share");
    return {unitFolder(UnitScope::user), unitFolder(UnitScope::session), underRoot(QStringLiteral("/run/systemd/user")),
            data + QStringLiteral("/systemd/user"), underRoot(QStringLiteral("/usr/local/lib/systemd/user")),
            underRoot(QStringLiteral("/usr/lib/systemd/user")), underRoot(QStringLiteral("/lib/systemd/user"))};
}

}  // namespace

std::optional<QList<ListedUnit>> parseUnitFileList(const QByteArray& json) {
    // Text that is too large, or an array with too many entries, is refused whole rather than cut,
    // so a partial list is never taken for a complete one.
    if (json.size() > maxListingBytes) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    const QJsonArray entries = doc.array();
    if (entries.size() > maxListedUnits) return std::nullopt;
    QList<ListedUnit> units;
    for (const QJsonValue& entry : entries) {
        // One unusable entry costs only itself, since name and state come from the same object and
        // skipping it cannot shift the others. A missing key gives a value that is not a string
        // and is skipped below.
        if (!entry.isObject()) continue;
        const QJsonValue name = entry.toObject().value(QLatin1String("unit_file"));
        const QJsonValue state = entry.toObject().value(QLatin1String("state"));
        if (!name.isString() || !state.isString()) continue;
        if (!plainUnitName(name.toString()) || !stateWord(state.toString())) continue;
        units << ListedUnit{name.toString(), state.toString()};
    }
    return units;
}

UnitListing listServiceUnits(bool userManager, std::stop_token stop, std::chrono::nanoseconds end) {
    QStringList args;
    if (userManager) args << QStringLiteral("--user");
    args << QStringLiteral("--no-pager") << QStringLiteral("--output=json") << QStringLiteral("list-unit-files")
         << QStringLiteral("--type=service");
    // "Failed to connect to bus" is told by the status.
    const RawProcessResult result = runUnitQuery(systemctlPath(), args, std::move(stop), end);
    UnitListing listing;
    // A missing tool and a timeout are told apart before the status is looked at. After a failing
    // status or unreadable JSON, the outcome keeps its initial value and the list stays empty.
    if (result.missing) {
        listing.outcome = UnitListing::Outcome::noSystemctl;
    } else if (result.timedOut) {
        listing.outcome = UnitListing::Outcome::late;
    } else if (result.status == 0) {
        if (auto units = parseUnitFileList(result.output)) {
            listing.outcome = UnitListing::Outcome::listed;
            listing.units = std::move(*units);
        }
    }
    return listing;
}

QString unitFilePath(bool userManager, const QString& name) {
    if (!plainUnitName(name)) return {};
    for (const QString& folder : unitSearchPath(userManager)) {
        const QString path = folder + QLatin1Char('/') + name;
        const QFileInfo info(path);
        // exists() follows links and is false for one whose target is gone. Such a link still
        // occupies the name, so it is returned instead of a file from a later folder.
        if (info.exists() || info.isSymLink()) return path;
    }
    return {};
}

}  // namespace vantrel::platform

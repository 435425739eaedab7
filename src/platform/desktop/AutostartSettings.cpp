/*
 * Finds where login programs can be changed and takes the user there, in two steps:
 * findAutostartSettings does the slow searching and folder making, and openAutostartSettings acts
 * on the place it returned. The desktop's own tool comes first; the autostart folder in a file
 * manager is the fallback, both when no tool is installed and when the tool fails to start.
 */
#include "platform/desktop/AutostartSettings.h"

#include "platform/desktop/AutostartItems.h"
#include "platform/processes/Process.h"
#include "platform/desktop/Reveal.h"
#include "platform/files/StoredFolder.h"
#include "platform/tasks/FileSystemWatch.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vantrel::platform {

namespace {

struct KnownSettingsTool {
    const char* desktop;  // as XDG_CURRENT_DESKTOP names it
    const char* program;
    QStringList args;
};

// Each desktop's own page for the programs started at login.
const QList<KnownSettingsTool>& knownSettingsTools() {
    static const QList<KnownSettingsTool> tools = {
        {"KDE", "systemsettings", {QStringLiteral("kcm_autostart")}},
        {"KDE", "systemsettings5", {QStringLiteral("kcm_autostart")}},
        {"XFCE", "xfce4-session-settings", {}},
        {"LXQt", "lxqt-config-session", {}},
        {"MATE", "mate-session-properties", {}},
        {"X-Cinnamon", "cinnamon-session-properties", {}},
        {"GNOME", "gnome-session-properties", {}},
    };
    return tools;
}

}  // namespace

std::optional<AutostartSettingsTool> autostartSettingsTool(const QStringList& desktops) {
    fileSystemWork(FileSystemWork::programSearch);
    // The table's order decides, not that of the desktops passed in: both KDE rows match "KDE",
    // and systemsettings5 is taken only when systemsettings is not found in PATH.
    for (const KnownSettingsTool& known : knownSettingsTools()) {
        if (!desktops.contains(QLatin1String(known.desktop), Qt::CaseInsensitive)) continue;
        const QString program = QStandardPaths::findExecutable(QLatin1String(known.program));
        if (!program.isEmpty()) return AutostartSettingsTool{program, known.args};
    }
    return std::nullopt;
}

std::optional<AutostartSettingsTool> autostartSettingsTool() {
    return autostartSettingsTool(
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts));
}

bool fileManagerReachable() {
    fileSystemWork(FileSystemWork::programSearch);
    // A connected bus does not prove that a file manager answers on it, so opening the folder can
    // still fail later.
    return QDBusConnection::sessionBus().isConnected() || QFileInfo(toolPath(QStringLiteral("xdg-open"))).isExecutable();
}

std::optional<AutostartSettingsPlace> findAutostartSettings() {
    AutostartSettingsPlace place{autostartSettingsTool(), userAutostartFolder()};
    if (!place.tool && !fileManagerReachable()) return std::nullopt;
    // Made for a tool too: should it not start, the file manager is the way left. When it
    // cannot be made (the home is not there), revealing it fails and says so.
    fileSystemWork(FileSystemWork::folderCreation);
    static_cast<void>(makeStoredFolder(place.folder));
    return place;
}

void openAutostartSettings(const AutostartSettingsPlace& place, std::function<void()> failed) {
    // True means only that the process was started: if the tool exits with an error later, neither
    // the folder nor the failed callback comes into play.
    if (place.tool && QProcess::startDetached(place.tool->program, place.tool->args)) return;
    revealInFileManager(place.folder, std::move(failed));
}

}  // namespace vantrel::platform

#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vantrel::platform {

// A program that opens the desktop's own settings of the applications started at login.
struct AutostartSettingsTool {
    QString program;  // absolute path
    QStringList args;
};

// The settings tool of the desktop `desktops` (XDG_CURRENT_DESKTOP, split at ":") when it
// is installed in a folder of PATH; nothing for a desktop without a known tool.
std::optional<AutostartSettingsTool> autostartSettingsTool(const QStringList& desktops);
// The same for the current desktop.
std::optional<AutostartSettingsTool> autostartSettingsTool();

// Whether a file manager can be asked to show a folder (the session bus or xdg-open).
bool fileManagerReachable();

// Where the login items' settings button leads: the desktop's tool, else the user's
// autostart folder in the file manager; nothing when neither is there.
enum class AutostartSettingsWay { tool, folder };
std::optional<AutostartSettingsWay> autostartSettingsWay();

// Opens the desktop's tool (started on its own, not waited for), else shows the user's
// autostart folder (made when missing) in the file manager. `failed` is called when
// neither answers.
void openAutostartSettings(std::function<void()> failed = {});

}  // namespace vantrel::platform

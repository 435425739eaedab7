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
// is installed in a folder of PATH; nothing for a desktop without a known tool. A search
// of the file system: never on the window's thread.
std::optional<AutostartSettingsTool> autostartSettingsTool(const QStringList& desktops);
// The same for the current desktop.
std::optional<AutostartSettingsTool> autostartSettingsTool();

// Whether a file manager can be asked to show a folder (the session bus or xdg-open).
bool fileManagerReachable();

// Where the login items' settings button leads: the desktop's tool, else the user's
// autostart folder (made here when missing) in the file manager.
struct AutostartSettingsPlace {
    std::optional<AutostartSettingsTool> tool;
    QString folder;  // when there is no tool
};
// Found on the task pool, as it searches PATH and may make the folder; nothing when
// neither a tool nor a file manager is there.
std::optional<AutostartSettingsPlace> findAutostartSettings();

// Opens what was found: the tool (started on its own, not waited for), else the folder in
// the file manager. `failed` is called when neither answers.
void openAutostartSettings(const AutostartSettingsPlace& place, std::function<void()> failed = {});

}  // namespace vantrel::platform

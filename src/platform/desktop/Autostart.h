#pragma once
#include <QString>
#include <optional>

namespace vantrel::platform {

// Opening the program at login, through an XDG autostart entry
// ($XDG_CONFIG_HOME/autostart/vantrel.desktop, ~/.config by default).
QString autostartEntryPath();

// Whether the entry exists and is not switched off (Hidden=true or
// X-GNOME-Autostart-enabled=false).
bool autostartEnabled();

// Writes the entry (starting `program`) or removes it. Returns the failure's description,
// or nothing on success.
std::optional<QString> setAutostart(bool enabled, const QString& program);

// `program` as one quoted argument of a desktop entry's Exec key.
QString desktopExecArgument(const QString& program);

}  // namespace vantrel::platform

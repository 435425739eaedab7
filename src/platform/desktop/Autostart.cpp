#include "platform/desktop/Autostart.h"

#include "platform/files/StoredFile.h"
#include "platform/files/StoredFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

namespace vantrel::platform {

QString autostartEntryPath() {
    QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/vantrel.desktop");
}

bool autostartEnabled() {
    // Read without waiting and only when it is a regular file of a sensible size: a named
    // pipe or a device at the name must not hang the window that asks.
    const StoredRead entry = readStoredFile(autostartEntryPath(), 1 << 20);
    if (entry.state != StoredRead::State::read) return false;
    bool inEntry = false;
    for (const QByteArray& raw : entry.data.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Hidden") && value == QLatin1String("true")) return false;
        if (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false")) return false;
    }
    return true;
}

QString desktopExecArgument(const QString& program) {
    // Inside double quotes the characters " ` $ \ are escaped with a backslash; then the
    // whole value has its backslashes doubled as a string value, and "%" is written "%%".
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

std::optional<QString> setAutostart(bool enabled, const QString& program) {
    const QString path = autostartEntryPath();
    if (!enabled) {
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return std::nullopt;
        QFile f(path);
        if (f.remove()) return std::nullopt;
        return f.errorString();
    }
    if (program.contains(QLatin1Char('\n')) || program.contains(QLatin1Char('\r')))
        return QString::fromLocal8Bit(std::strerror(EINVAL));
    if (const auto error = makeStoredFolder(QFileInfo(path).path())) return error->description;
    const QString entry = QStringLiteral(
                              "[Desktop Entry]\n"
                              "Type=Application\n"
                              "Name=Vantrel\n"
                              "Exec=%1\n"
                              "Terminal=false\n"
                              "X-GNOME-Autostart-enabled=true\n")
                              .arg(desktopExecArgument(program));
    // Replaced, never written through a link that stands at the entry's name.
    if (const auto error = writeFileReplacing(path, entry.toUtf8())) return error->description;
    return std::nullopt;
}

}  // namespace vantrel::platform

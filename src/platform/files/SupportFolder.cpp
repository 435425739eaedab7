/*
 * Builds path strings from the environment, Qt's standard locations and the home folder, without
 * checking that the folders exist.
 */
#include "platform/files/SupportFolder.h"

#include "platform/system/Home.h"

#include <QDir>
#include <QStandardPaths>

namespace vantrel::platform {

namespace {

// The user's data folder of the XDG base directories.
QString dataHome() {
    const bool standInHome = !qgetenv("VANTREL_HOME").isEmpty();
    // Qt's own default starts from HOME, so it is bypassed here; an empty XDG_DATA_HOME counts as
    // unset.
    if (standInHome && qgetenv("XDG_DATA_HOME").isEmpty()) return userHome() + QStringLiteral("/.local/share");
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return standard.isEmpty() ? userHome() + QStringLiteral("/.local/share") : QDir::cleanPath(standard);
}

}  // namespace

QString supportFolder() { return dataHome() + QStringLiteral("/Vantrel/Vantrel"); }

QStringList legacySupportFolders() {
    const QString base = userHome() + QStringLiteral("/Library/Application Support/");
    QStringList out;
    // The result keeps the order of the names, so the list below must stay newest first.
    for (const QString& name : ownSupportFolderNames()) out << base + name;
    return out;
}

const QStringList& ownSupportFolderNames() {
    static const QStringList names{QStringLiteral("Vantrel"), QStringLiteral("Quarnel")};
    return names;
}

}  // namespace vantrel::platform

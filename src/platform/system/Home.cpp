#include "platform/system/Home.h"

#include "platform/files/FileFacts.h"

#include <QDir>
#include <QFile>

namespace vantrel::platform {

QString userHome() {
    const QByteArray over = qgetenv("VANTREL_HOME");
    QString h;
    // As the desktop's own tools (and Qt's standard paths, which place the settings and
    // the data folder) do: $HOME when it names an absolute path, else the account's entry.
    const QString env = QFile::decodeName(qgetenv("HOME"));
    if (!over.isEmpty()) {
        h = QString::fromLocal8Bit(over);
    } else if (env.startsWith(QLatin1Char('/'))) {
        h = QDir::cleanPath(env);
    } else if (const auto account = userAccount(currentUserId()); account && !account->home.isEmpty()) {
        h = account->home;
    } else {
        h = QDir::homePath();
    }
    while (h.size() > 1 && h.endsWith(QLatin1Char('/'))) h.chop(1);
    return h;
}

QString userDataHome() {
    QString d = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    // The base-directory rules ignore a relative value.
    if (!d.startsWith(QLatin1Char('/'))) return userHome() + QStringLiteral("/.local/share");
    while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
    return d;
}

}  // namespace vantrel::platform

/*
 * Picks the home folder from the first source that has one, treating an empty override as unset.
 */
#include "platform/Home.h"

#include "platform/FileFacts.h"

#include <QDir>

namespace vantrel::platform {

QString userHome() {
    const QByteArray over = qgetenv("VANTREL_HOME");
    QString h;
    if (!over.isEmpty()) {
        h = QString::fromLocal8Bit(over);
    } else if (const auto account = userAccount(currentUserId()); account && !account->home.isEmpty()) {
        h = account->home;
    } else {
        h = QDir::homePath();
    }
    while (h.size() > 1 && h.endsWith(QLatin1Char('/'))) h.chop(1);
    // The loop stops at one character, so "/" survives while "/srv/a//" becomes "/srv/a".
    return h;
}

}  // namespace vantrel::platform

#include "platform/Home.h"

#include <QDir>
#include <pwd.h>
#include <unistd.h>

namespace vantrel::platform {

QString userHome() {
    const QByteArray over = qgetenv("VANTREL_HOME");
    QString h;
    if (!over.isEmpty()) {
        h = QString::fromLocal8Bit(over);
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        h = QString::fromLocal8Bit(pw->pw_dir);
    } else {
        h = QDir::homePath();
    }
    while (h.size() > 1 && h.endsWith(QLatin1Char('/'))) h.chop(1);
    return h;
}

}  // namespace vantrel::platform

#include "app/FreeSpaceNotice.h"

#include "menubar/FreeSpaceAnswer.h"
#include "platform/desktop/NotificationCenter.h"
#include "shell/FreeSpaceCommand.h"
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace vantrel {

int showFreeSpaceNotice(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    installTranslator(app);
    const FreeSpaceAnswer answer = freeSpaceAnswer();
    const int status = printFreeSpaceAnswer(answer);
    // One notice with the answer as its text; the program ends once the
    // notification service has taken it (or has not answered within the call's bound).
    // Without a session bus no notice can be shown (and no answer about one would come).
    if (!QDBusConnection::sessionBus().isConnected()) return 1;
    const QString identifier = QStringLiteral("free-space");
    bool shown = false;
    auto& center = platform::NotificationCenter::shared();
    QObject::connect(&center, &platform::NotificationCenter::delivered, &app,
                     [&shown, identifier](const QString& which, bool ok) {
                         if (which != identifier) return;
                         shown = ok;
                         QCoreApplication::quit();
                     });
    center.post({identifier, QStringLiteral("Vantrel"), answer.text, QString(), {}});
    app.exec();
    return shown ? status : 1;
}

}  // namespace vantrel

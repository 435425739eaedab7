#include "app/FreeSpaceNotice.h"

#include "core/Tr.h"
#include "menubar/FreeSpaceAnswer.h"
#include "platform/desktop/NotificationCenter.h"
#include "shell/FreeSpaceCommand.h"
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

namespace vantrel {

namespace {

// Whether the notification service took the notice. Without a session bus no notice can be
// shown (and no answer about one would come).
bool noticeShown(QCoreApplication& app, const QString& text) {
    if (!QDBusConnection::sessionBus().isConnected()) return false;
    // One notice with the answer as its text; the program ends once the notification
    // service has taken it (or has not answered within the call's bound).
    const QString identifier = QStringLiteral("free-space");
    bool shown = false;
    auto& center = platform::NotificationCenter::shared();
    QObject::connect(&center, &platform::NotificationCenter::delivered, &app,
                     [&shown, identifier](const QString& which, bool ok) {
                         if (which != identifier) return;
                         shown = ok;
                         QCoreApplication::quit();
                     });
    center.post({identifier, QStringLiteral("Vantrel"), text, QString(), {}});
    app.exec();
    center.settle(2'000);
    return shown;
}

}  // namespace

int showFreeSpaceNotice(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    installTranslator(app);
    const FreeSpaceAnswer answer = freeSpaceAnswer();
    const int status = printFreeSpaceAnswer(answer);
    // The figures are printed either way, so the status stays the answer's: a notice that
    // could not be shown is said on standard error.
    if (!noticeShown(app, answer.text)) {
        const QByteArray line =
            "vantrel: " + Vantrel::tr("Không hiện được thông báo: không có dịch vụ thông báo nào nhận nó.").toUtf8() +
            '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    }
    return status;
}

}  // namespace vantrel

#include "app/ui/InterfaceMain.h"

#include "kit/FirstFrameReport.h"
#include "kit/ControlStyle.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/entry/PlainHome.h"
#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainUsage.h"
#include "platform/entry/StartReport.h"
#include "platform/system/WindowDisplay.h"
#include "platform/tasks/FileSystemWatch.h"
#include "shell/AppDelegate.h"
#include "shell/AppModel.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"
#include "window/ShellWindow.h"

#include <QApplication>
#include <QIcon>
#include <QProcess>
#include <QSessionManager>

// Outside any namespace: the resource's registration function is global.
static void initInterfaceResources() { Q_INIT_RESOURCE(vantrel); }

namespace vantrel {

int runInterface(int argc, char** argv) {
    // Without a display the application object would end the process with an abort: said
    // in one line instead. A home that is not there is said too: nothing is stored in it.
    const std::string language = platform::plain::currentInterfaceLanguage();
    if (!platform::windowDisplayReachable(argc, argv)) return platform::plain::answerNoDisplay("vantrel", language);
    platform::plain::sayWhenHomeMissing("vantrel", language);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral("vantrel"));
    QApplication::setStyle(new ControlStyle);
    initInterfaceResources();
    installTranslator(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrel.svg")));
    // Closing the main window leaves the status item and the models running.
    QApplication::setQuitOnLastWindowClosed(false);

    // One instance per user: a later start hands its link (or nothing, to reopen) to the
    // running one and ends. When that one does not answer, this start runs on its own.
    const QStringList arguments = QApplication::arguments().mid(1);
    platform::SingleInstance instance;
    if (instance.claim() == platform::SingleInstance::Claim::taken && instance.handOver(arguments)) return 0;
    if (platform::reportsFirstFrame()) new FirstFrameReport(&app);

    // The program's one task pool and the models on it: before the windows, which show the
    // models, and ended after them.
    AppModel::Lifetime models;
    ShellWindow ui;
    AppDelegate delegate(ui);
    ui.setDelegate(&delegate);
    QObject::connect(&instance, &platform::SingleInstance::activated, &delegate, &AppDelegate::handleArguments);
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &delegate,
                     [&delegate](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive) delegate.applicationDidBecomeActive();
                     });
    // Logging out is one more way of quitting: it waits while files are being changed.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate, [&delegate](QSessionManager& session) {
        if (session.allowsInteraction() && !delegate.applicationShouldTerminate()) session.cancel();
    });

    delegate.applicationDidFinishLaunching();
    LanguageState::shared().setRelauncher({
        [&instance] { instance.release(); },
        [] { return QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); },
        [&instance] { instance.claim(); },
        [&delegate] { delegate.terminate(); },
    });
    const QStringList links = AppDelegate::linksIn(arguments);
    if (AppDelegate::asksScan(arguments))
        delegate.runScanShortcut();
    else if (!links.isEmpty())
        delegate.openLinks(links);
#ifndef NDEBUG
    // Debug builds: once the window runs, file-system work on its thread is a fault that
    // ends the program at once, naming the work, instead of a stall nobody notices on a
    // fast local disk.
    platform::armFileSystemWatch(true);
#endif
    const int status = app.exec();
    platform::armFileSystemWatch(false);
    // Background work stops before the application goes: every task of every model is
    // told to stop (a du or find still running is killed), then all of them are waited for
    // within one bound, and no result is handed to a model after this.
    models.shutdown(std::chrono::seconds(3));
    // The settings store lives for the process; write what the last moments changed.
    platform::Defaults::shared().sync();
    return status;
}

}  // namespace vantrel

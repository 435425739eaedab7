// vantrel-widget: the free space of the home folder's disk in a small window on the desktop.
//   vantrel-widget [--family small|medium] | --help | --version
// Without --family it comes in the size last chosen in its menu (small at first).

#include "OverviewLink.h"
#include "WidgetLanguage.h"
#include "WidgetPlace.h"
#include "WidgetWindow.h"
#include "kit/FirstFrameReport.h"
#include "platform/entry/PlainHome.h"
#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainUsage.h"
#include "platform/entry/StartReport.h"
#include "platform/entry/WidgetCommand.h"
#include "platform/files/Defaults.h"
#include "platform/system/WindowDisplay.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QProcess>
#include <QStandardPaths>

int main(int argc, char** argv) {
    using namespace vantrel::widget;
    namespace plain = vantrel::platform::plain;
    // Its settings lie in the home the application's files lie in, whatever HOME holds.
    plain::settleHome();
    // The usage, the version and a wrong command line are answered in plain C++, as
    // `vantrel`'s are: they need no display and no application object.
    const std::string language = plain::systemInterfaceLanguage();
    const plain::WidgetCommand command = plain::widgetCommand(argc, argv, familyNames, language);
    if (command.request != plain::WidgetRequest::window) return plain::answerWidgetCommand(command, familyNames, language);
    // Without a display the application object would end the process with an abort.
    if (!vantrel::platform::windowDisplayReachable(argc, argv)) return plain::answerNoDisplay("vantrel-widget", language);
    plain::sayWhenHomeMissing("vantrel-widget", language);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-widget"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral("vantrel-widget"));
    Q_INIT_RESOURCE(vantrel);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrel.svg")));
    installWidgetTranslator(app);
    if (vantrel::platform::reportsFirstFrame()) new vantrel::FirstFrameReport(&app);

    // Its own settings file, apart from the application's, kept as the application keeps its
    // own: read once without waiting on what is not a regular file, written through a
    // temporary file that replaces the name (never through a link).
    vantrel::platform::Defaults::useFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                         QStringLiteral("/Vantrel/vantrel-widget.conf"));
    auto& settings = vantrel::platform::Defaults::shared();
    const Family family = command.family.empty()
                              ? storedFamily(settings).value_or(Family::small)
                              : familyNamed(QString::fromStdString(command.family)).value_or(Family::small);

    WidgetWindow window(family, DiskProvider(),
                        LinkOpener{[](const QUrl& link) { return QDesktopServices::openUrl(link); },
                                   [](const QString& program, const QStringList& arguments) {
                                       return QProcess::startDetached(program, arguments);
                                   }},
                        &settings);
    window.show();
    const int status = app.exec();
    // Whatever the last moments changed.
    static_cast<void>(settings.sync());
    return status;
}

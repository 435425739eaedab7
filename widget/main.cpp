// vantrel-widget: the free space of the home folder's disk in a small window on the desktop.
//   vantrel-widget [--family small|medium]
// Without --family it comes in the size last chosen in its menu (small at first).

#include "OverviewLink.h"
#include "WidgetLanguage.h"
#include "WidgetPlace.h"
#include "WidgetWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QIcon>
#include <QProcess>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace vantrel::widget;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrel-widget"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setDesktopFileName(QStringLiteral("vantrel-widget"));
    Q_INIT_RESOURCE(vantrel);
    installWidgetTranslator(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrel.svg")));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("small or medium"),
                                          QStringLiteral("family"), QStringLiteral("small"));
    parser.addOption(familyOption);
    parser.process(app);
    // Its own settings file, apart from the application's.
    QSettings settings;
    const auto family = parser.isSet(familyOption) ? familyNamed(parser.value(familyOption))
                                                   : std::optional(storedFamily(settings).value_or(Family::small));
    if (!family) {
        std::fprintf(stderr, "vantrel-widget: --family is small or medium\n");
        return 2;
    }

    WidgetWindow window(*family, DiskProvider(),
                        LinkOpener{[](const QUrl& link) { return QDesktopServices::openUrl(link); },
                                   [](const QString& program, const QStringList& arguments) {
                                       return QProcess::startDetached(program, arguments);
                                   }},
                        &settings);
    window.show();
    return app.exec();
}

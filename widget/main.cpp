// vantrel-widget: the free space of the home folder's disk in a small window on the desktop.
//   vantrel-widget [--family small|medium]

#include "OverviewLink.h"
#include "WidgetLanguage.h"
#include "WidgetWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QIcon>
#include <QProcess>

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
    const auto family = familyNamed(parser.value(familyOption));
    if (!family) {
        std::fprintf(stderr, "vantrel-widget: --family is small or medium\n");
        return 2;
    }

    WidgetWindow window(*family, DiskProvider(),
                        LinkOpener{[](const QUrl& link) { return QDesktopServices::openUrl(link); },
                                   [](const QString& program, const QStringList& arguments) {
                                       return QProcess::startDetached(program, arguments);
                                   }});
    window.show();
    return app.exec();
}

// vantrel-widget: the free space of the home folder's disk in a small window on the desktop.
//   vantrel-widget [--family small|medium] | --help | --version
// Without --family it comes in the size last chosen in its menu (small at first).

#include "OverviewLink.h"
#include "WidgetLanguage.h"
#include "WidgetPlace.h"
#include "WidgetWindow.h"
#include "core/Tr.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QIcon>
#include <QProcess>
#include <QSettings>

#include <cstdio>
#include <cstring>

namespace {

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-widget"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
}

// The widget's options, in the interface language (after its translator is installed).
void addOptions(QCommandLineParser& parser) {
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("family"), vantrel::Vantrel::tr("Cỡ của tiện ích: small hoặc medium (mặc định: cỡ chọn lần trước)."),
        QStringLiteral("family"), QStringLiteral("small")));
}

// Whether the command line asks only for the usage or the version.
bool asksHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "--version", "-v"})
            if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel::widget;
    // The usage and the version need no display: they are answered by the core application
    // alone, which prints them and ends the program.
    if (asksHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        installWidgetTranslator(app);
        QCommandLineParser parser;
        addOptions(parser);
        parser.process(app);
        return 0;
    }
    QApplication app(argc, argv);
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral("vantrel-widget"));
    Q_INIT_RESOURCE(vantrel);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrel.svg")));
    installWidgetTranslator(app);

    QCommandLineParser parser;
    addOptions(parser);
    parser.process(app);
    const QString familyOption = QStringLiteral("family");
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

// vantrel-widget: the free space of the home folder's disk in a small window on the desktop.
//   vantrel-widget [--family small|medium] | --help | --version
// Without --family it comes in the size last chosen in its menu (small at first).

#include "OverviewLink.h"
#include "WidgetLanguage.h"
#include "WidgetPlace.h"
#include "WidgetWindow.h"
#include "core/Tr.h"
#include "platform/entry/EntryArguments.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QIcon>
#include <QProcess>
#include <QSettings>

#include <cstdio>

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

// The arguments without Qt's own options (-platform, -display …), which the window's
// application object takes out of the command line but a parse before it must pass over.
QStringList argumentsWithoutQtOptions(int argc, char** argv) {
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i) {
        if (const int taken = vantrel::platform::qtOptionArguments(argc, argv, i); taken > 0) {
            i += taken - 1;
            continue;
        }
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Whether the command line starts the widget's window: only --family with a size it knows.
// The usage, the version and a wrong command line are answered without one, so they need no
// display.
bool startsWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) return false;
    for (const QString& name : parser.optionNames())
        if (name != QLatin1String("family")) return false;
    return !parser.isSet(QStringLiteral("family")) ||
           vantrel::widget::familyNamed(parser.value(QStringLiteral("family")));
}

void refuseFamily() { std::fprintf(stderr, "vantrel-widget: --family is small or medium\n"); }

}  // namespace

int main(int argc, char** argv) {
    using namespace vantrel::widget;
    // The usage, the version and a wrong command line need no display: they are answered by
    // the core application alone (the parser prints the usage, the version or the option it
    // refuses, and ends the program), before a window's application would need a display.
    if (const QStringList arguments = argumentsWithoutQtOptions(argc, argv); !startsWindow(arguments)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        installWidgetTranslator(app);
        QCommandLineParser parser;
        addOptions(parser);
        parser.process(arguments);
        // What the parser lets through: a size it does not know.
        refuseFamily();
        return 2;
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
        refuseFamily();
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

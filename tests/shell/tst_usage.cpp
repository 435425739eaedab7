#include "core/Languages.h"
#include "core/Tr.h"
#include "engine/Page.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "platform/entry/EntryArguments.h"
#include "platform/entry/PlainUsage.h"

#include <QProcess>
#include <QtTest>

using namespace vantrel;

using platform::EntryRequest;

Q_DECLARE_METATYPE(platform::EntryRequest)

namespace {

struct ProgramAnswer {
    int status = -1;
    QByteArray out, err;
};

// The program started with these arguments, with a display (the offscreen platform) or with
// no display at all: no X or Wayland display and no Qt platform chosen.
ProgramAnswer programAnswer(const QString& program, const QStringList& arguments, bool display, const QString& config) {
    QProcess p;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), config);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(vantrel::test::patienceMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

}  // namespace

// `vantrel --help`, `--version` and unknown options, answered by the program's entry in plain
// C++ before the interface's library is loaded.
class UsageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entryCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<EntryRequest>("request");
        QTest::addColumn<QString>("unknown");
        const auto none = QString();
        QTest::newRow("nothing") << QStringList() << EntryRequest::interface << none;
        QTest::newRow("link") << QStringList{"vantrel://large"} << EntryRequest::interface << none;
        QTest::newRow("scan") << QStringList{"--scan"} << EntryRequest::interface << none;
        QTest::newRow("help") << QStringList{"--help"} << EntryRequest::help << none;
        QTest::newRow("short help") << QStringList{"-h"} << EntryRequest::help << none;
        QTest::newRow("version") << QStringList{"--version"} << EntryRequest::version << none;
        QTest::newRow("help before version") << QStringList{"--version", "--help"} << EntryRequest::help << none;
        QTest::newRow("free space") << QStringList{"--free-space"} << EntryRequest::freeSpace << none;
        QTest::newRow("notice") << QStringList{"--notify", "--free-space"} << EntryRequest::freeSpaceNotice << none;
        // --notify has nothing to show without --free-space: refused, never the window.
        QTest::newRow("notify alone") << QStringList{"--notify"} << EntryRequest::notifyAlone << "--notify";
        QTest::newRow("notify with a link")
            << QStringList{"vantrel://clean", "--notify"} << EntryRequest::notifyAlone << "--notify";
        QTest::newRow("notify with scan")
            << QStringList{"--notify", "--scan"} << EntryRequest::notifyAlone << "--notify";
        QTest::newRow("notify alone over help")
            << QStringList{"--help", "--notify"} << EntryRequest::notifyAlone << "--notify";
        QTest::newRow("unknown over notify alone")
            << QStringList{"--notify", "--bogus"} << EntryRequest::unknownOption << "--bogus";
        QTest::newRow("notify after a Qt option's value")
            << QStringList{"-platform", "offscreen", "--notify"} << EntryRequest::notifyAlone << "--notify";
        QTest::newRow("help over free space") << QStringList{"--free-space", "--help"} << EntryRequest::help << none;
        QTest::newRow("unknown") << QStringList{"--bogus"} << EntryRequest::unknownOption << "--bogus";
        QTest::newRow("unknown wins") << QStringList{"--help", "-x"} << EntryRequest::unknownOption << "-x";
        QTest::newRow("unknown after free space")
            << QStringList{"--free-space", "--frobnicate=1"} << EntryRequest::unknownOption << "--frobnicate=1";
        QTest::newRow("lone dash") << QStringList{"-"} << EntryRequest::unknownOption << "-";
        QTest::newRow("double dash") << QStringList{"--"} << EntryRequest::unknownOption << "--";
        // Qt's own options, as the session manager restarts the program: their values are
        // not read as links or options.
        QTest::newRow("session") << QStringList{"-session", "1a2b_3", "vantrel://apps"} << EntryRequest::interface
                                 << none;
        QTest::newRow("platform value") << QStringList{"-platform", "--version"} << EntryRequest::interface << none;
        QTest::newRow("platform with equals") << QStringList{"--platform=offscreen", "--version"}
                                              << EntryRequest::version << none;
        QTest::newRow("Qt flag") << QStringList{"-reverse"} << EntryRequest::interface << none;
        QTest::newRow("Qt flag with a value") << QStringList{"-reverse=1"} << EntryRequest::unknownOption
                                              << "-reverse=1";
    }
    void entryCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(EntryRequest, request);
        QFETCH(QString, unknown);
        std::vector<QByteArray> bytes{QByteArray("vantrel")};
        for (const QString& a : arguments) bytes.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        const platform::EntryCommand command = platform::entryCommand(int(argv.size()), argv.data());
        QCOMPARE(command.request, request);
        QCOMPARE(QString::fromStdString(command.option), unknown);
    }

    // The usage in every language holds the same texts as the compiled translations, and
    // names exactly the pages a link can open.
    void usageTexts_data() {
        QTest::addColumn<QString>("language");
        for (const AppLanguage& l : appLanguages()) QTest::newRow(qPrintable(l.code)) << l.code;
    }
    void usageTexts() {
        QFETCH(QString, language);
        EnvScope env;
        InterfaceLanguageScope scope(language);
        QCOMPARE(scope.loaded(), language);
        QStringList pages;
        for (Page p : allPages()) pages << pageCaseName(p);
        const QString usage = QString::fromStdString(platform::plain::usageTextIn(language.toStdString()));
        const QStringList expected{
            Vantrel::tr("Cách dùng:"),
            Vantrel::tr("Không có tuỳ chọn: mở Vantrel, hoặc đưa cửa sổ đang mở lên trước."),
            QStringLiteral("  --scan") + QString(14, QLatin1Char(' ')) + Vantrel::tr("Mở Vantrel và quét ổ đĩa."),
            Vantrel::tr("In dung lượng trống của ổ chứa thư mục nhà rồi thoát."),
            Vantrel::tr("Cùng với --free-space: hiện dung lượng trống thành thông báo trên màn hình."),
            Vantrel::tr("Mở Vantrel ở một trang: %1.").arg(pages.join(QStringLiteral(", "))),
            Vantrel::tr("In hướng dẫn này rồi thoát."),
            Vantrel::tr("In phiên bản rồi thoát."),
        };
        for (const QString& text : expected) QVERIFY2(usage.contains(text), qPrintable(text + "\n---\n" + usage));
        QVERIFY(usage.endsWith(QLatin1Char('\n')));
    }

    // Both programs as a whole, with and without a display: the usage and the version on
    // standard output with status 0; a wrong command named on standard error (the program
    // with its usage) and refused with the program's status for it, before anything would
    // need a display.
    void commandLine_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");  // held by standard output (empty: nothing there)
        QTest::addColumn<QByteArray>("err");  // held by standard error (empty: nothing there)
        const QString vantrel = QStringLiteral(VANTREL_BINARY);
        const QByteArray german = "Aufruf:";  // LANGUAGE=de
        const QByteArray unknown = "vantrel: Unbekannte Option --bogus.\nAufruf:";
        const QByteArray notifyAlone =
            "vantrel: Die Option --notify funktioniert nur zusammen mit --free-space.\nAufruf:";
        for (const bool display : {false, true}) {
            const auto row = [display](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", name, display ? "display" : "no display");
            };
            row("help") << vantrel << QStringList{"--help"} << display << 0 << german << QByteArray();
            row("short help") << vantrel << QStringList{"-h"} << display << 0 << german << QByteArray();
            row("version") << vantrel << QStringList{"--version"} << display << 0
                           << QByteArray("Vantrel " VANTREL_VERSION "\n") << QByteArray();
            row("unknown option") << vantrel << QStringList{"--bogus"} << display << 2 << QByteArray() << unknown;
            row("unknown beside help") << vantrel << QStringList{"--help", "--bogus"} << display << 2 << QByteArray()
                                       << unknown;
            row("notify alone") << vantrel << QStringList{"--notify"} << display << 2 << QByteArray() << notifyAlone;
            row("notify with a link") << vantrel << QStringList{"--notify", "vantrel://clean"} << display << 2
                                      << QByteArray() << notifyAlone;
            row("notify with scan") << vantrel << QStringList{"--scan", "--notify"} << display << 2 << QByteArray()
                                    << notifyAlone;
#ifdef VANTREL_WIDGET_BINARY
            const QString widget = QStringLiteral(VANTREL_WIDGET_BINARY);
            row("widget help") << widget << QStringList{"--help"} << display << 0
                               << QByteArray("Größe des Widgets: small oder medium") << QByteArray();
            row("widget short help") << widget << QStringList{"-h"} << display << 0 << QByteArray("--family <family>")
                                     << QByteArray();
            row("widget version") << widget << QStringList{"--version"} << display << 0
                                  << QByteArray("vantrel-widget " VANTREL_VERSION "\n") << QByteArray();
            row("widget help after a Qt option") << widget << QStringList{"-platform", "offscreen", "--help"} << display
                                                 << 0 << QByteArray("--family <family>") << QByteArray();
            row("widget unknown option") << widget << QStringList{"--bogus"} << display << 1 << QByteArray()
                                         << QByteArray("vantrel-widget: Unknown option 'bogus'.");
            row("widget unknown after a Qt option")
                << widget << QStringList{"-platform", "offscreen", "--bogus"} << display << 1 << QByteArray()
                << QByteArray("vantrel-widget: Unknown option 'bogus'.");
            row("widget unknown beside a size") << widget << QStringList{"--family", "small", "-x"} << display << 1
                                                << QByteArray() << QByteArray("Unknown option 'x'.");
            row("widget size without a value") << widget << QStringList{"--family"} << display << 1 << QByteArray()
                                               << QByteArray("vantrel-widget: Missing value after '--family'.");
            row("widget unknown size") << widget << QStringList{"--family", "large"} << display << 2 << QByteArray()
                                       << QByteArray("vantrel-widget: --family is small or medium");
            row("widget unknown size with equals") << widget << QStringList{"--family=big"} << display << 2
                                                   << QByteArray() << QByteArray("--family is small or medium");
#endif
        }
    }
    void commandLine() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const ProgramAnswer answer = programAnswer(program, arguments, display, config.path());
        QVERIFY2(answer.status == status,
                 qPrintable(QStringLiteral("status %1, standard error: %2").arg(answer.status).arg(answer.err)));
        QVERIFY2(answer.out.contains(out), answer.out.constData());
        QVERIFY2(answer.err.contains(err), answer.err.constData());
        QCOMPARE(answer.out.isEmpty(), out.isEmpty());
        QCOMPARE(answer.err.isEmpty(), err.isEmpty());
        // Nothing was written to the settings folder: no interface and no window started.
        QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_GUILESS_MAIN(UsageTest)
#include "tst_usage.moc"

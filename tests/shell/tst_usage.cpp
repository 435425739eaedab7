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

// The program started with these arguments and no display at all: no X or Wayland display
// and no Qt platform chosen.
ProgramAnswer programAnswer(const QStringList& arguments, const QString& config,
                            const QString& program = QStringLiteral(VANTREL_BINARY)) {
    QProcess p;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), config);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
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
        QCOMPARE(QString::fromStdString(command.unknownOption), unknown);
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

    // The whole program, without any display: the usage and the version on standard output
    // with status 0, an unknown option named on standard error with the usage and status 2.
    void withoutDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");  // the start of standard output
        QTest::addColumn<QByteArray>("err");  // the start of standard error
        const QByteArray german = "Aufruf:";  // LANGUAGE=de
        QTest::newRow("help") << QStringList{"--help"} << 0 << german << QByteArray();
        QTest::newRow("short help") << QStringList{"-h"} << 0 << german << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("Vantrel " VANTREL_VERSION "\n")
                                 << QByteArray();
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QByteArray()
                                        << QByteArray("vantrel: Unbekannte Option --bogus.\nAufruf:");
        QTest::newRow("unknown beside help") << QStringList{"--help", "--bogus"} << 2 << QByteArray()
                                             << QByteArray("vantrel: Unbekannte Option --bogus.\nAufruf:");
    }
    void withoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const ProgramAnswer answer = programAnswer(arguments, config.path());
        QCOMPARE(answer.status, status);
        QVERIFY2(answer.out.startsWith(out), answer.out.constData());
        QVERIFY2(answer.err.startsWith(err), answer.err.constData());
        QCOMPARE(answer.out.isEmpty(), out.isEmpty());
        QCOMPARE(answer.err.isEmpty(), err.isEmpty());
        // Nothing was written to the settings folder: the interface never started.
        QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

#ifdef VANTREL_WIDGET_BINARY
    // The widget's usage and version need no display either.
    void widgetWithoutDisplay_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("out");  // a line of standard output
        QTest::newRow("help") << "--help" << QByteArray("Größe des Widgets: small oder medium");
        QTest::newRow("short help") << "-h" << QByteArray("--family <family>");
        QTest::newRow("version") << "--version" << QByteArray("vantrel-widget " VANTREL_VERSION "\n");
    }
    void widgetWithoutDisplay() {
        QFETCH(QString, argument);
        QFETCH(QByteArray, out);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const ProgramAnswer answer = programAnswer({argument}, config.path(), QStringLiteral(VANTREL_WIDGET_BINARY));
        QCOMPARE(answer.status, 0);
        QVERIFY2(answer.out.contains(out), answer.out.constData());
        QCOMPARE(answer.err, QByteArray());
    }
#endif
};

QTEST_GUILESS_MAIN(UsageTest)
#include "tst_usage.moc"

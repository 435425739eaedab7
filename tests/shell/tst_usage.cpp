/*
 * Checks how command lines are answered, first by calling the entry's functions in process and
 * then by starting the built programs and reading their exit status and output. Slots ending in
 * _data fill a table, and the slot of the same name then runs once per row. programAnswer serves
 * the tests in which a program has to end by itself, windowStart those in which a window has to
 * come up and is then killed. Both build the child's environment from nothing and set LANGUAGE=de,
 * so the German texts expected here do not depend on the machine. Home and settings folders are
 * temporary, and several tests look there afterwards for what the program left behind.
 */
#include "core/Languages.h"
#include "core/Tr.h"
#include "engine/Page.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "platform/entry/EntryArguments.h"
#include "platform/entry/PlainUsage.h"

#include <sys/stat.h>
#include <QProcess>
#include <QtTest>

using namespace vantrel;

using platform::EntryRequest;

// QFETCH takes the value out of a QVariant, so the type has to be known to Qt's meta-type system.
// The macro must stand outside any namespace and before the first use in entryCommand_data.
Q_DECLARE_METATYPE(platform::EntryRequest)

namespace {

// What a child process left behind. The -1 a fresh value holds also stands for a time-out or a
// crash, so it can never match a status expected here (0, 1 or 2).
struct ProgramAnswer {
    int status = -1;
    QByteArray out, err;
};

// The program started with these arguments, with a display (the offscreen platform) or with
// no display at all: no X or Wayland display and no Qt platform chosen.
ProgramAnswer programAnswer(const QString& program, const QStringList& arguments, bool display, const QString& config,
                            const QMap<QString, QString>& extra = {}) {
    QProcess p;
    // Starts empty instead of as a copy of the system's environment: a DISPLAY or WAYLAND_DISPLAY
    // of the desktop that runs the tests does not reach the child unless the caller passes it in
    // extra.
    QProcessEnvironment env;
    // These go in first, so the entries below win over the same key: HOME cannot be changed
    // through extra, and a QT_QPA_PLATFORM given there holds only while display is false.
    // windowStart does it the other way round.
    for (auto it = extra.begin(); it != extra.end(); ++it) env.insert(it.key(), it.value());
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // Home and settings folder are both the caller's temporary folder, so anything the program
    // saved there would show when the caller lists it.
    env.insert(QStringLiteral("HOME"), config);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    if (display) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // Also false when the program could not be started at all, so a wrong path ends here too, with
    // status -1 and no output.
    if (!p.waitForFinished(vantrel::test::patienceMs)) {
        p.kill();
        // Waits until the killed child is really gone, since destroying a QProcess that still runs
        // prints a warning into the test's own output.
        p.waitForFinished();
        return {};
    }
    // An exit code means something only after a normal exit. A crash, such as an abort, becomes -1
    // so that it cannot pass for a status the program chose.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A program's window started on the offscreen platform, with no session bus (so that no
// running copy takes it over), watched until it reports its first frame (then ended): its
// standard error then, and whether the frame came.
struct WidgetStart {
    bool firstFrame = false;
    QByteArray err;
};
WidgetStart windowStart(const QString& program, const QMap<QString, QString>& variables) {
    QProcess p;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Asks for the line on standard output that the wait below looks for.
    env.insert(QStringLiteral("VANTREL_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    // These go in last, so a caller can replace the values above. HOME and XDG_CONFIG_HOME are set
    // only when the caller names them, which missingHomeIsSaid relies on.
    for (auto it = variables.begin(); it != variables.end(); ++it) env.insert(it.key(), it.value());
    p.setProcessEnvironment(env);
    p.start(program, {});
    QByteArray out;
    // qWaitFor handles events between its checks, and QProcess needs that to take in output and to
    // notice that the child has ended.
    const bool frame = QTest::qWaitFor(
        [&] {
            // Appended, because each read empties the buffer and the text can arrive in pieces:
            // with "first fr" and then "ame", a search in the newest piece alone would miss it.
            out += p.readAllStandardOutput();
            // The end of the process stops the wait as well, so a program that fails at once does
            // not cost the full time.
            return out.contains("first frame") || p.state() == QProcess::NotRunning;
        },
        vantrel::test::patienceMs);
    p.kill();
    p.waitForFinished();
    // frame is also true when the program ended without a frame, hence the second look at out.
    // Standard error is read after the process has ended, so it holds what was written up to the
    // kill.
    return {frame && out.contains("first frame"), p.readAllStandardError()};
}
#ifdef VANTREL_WIDGET_BINARY
// Exists only when the build names a widget binary. Its caller, widgetStartsPastASettingsPipe,
// skips itself under the same condition.
WidgetStart widgetStart(const QMap<QString, QString>& variables) {
    return windowStart(QStringLiteral(VANTREL_WIDGET_BINARY), variables);
}
#endif

}  // namespace

// `vantrel --help`, `--version` and unknown options, answered by the program's entry in plain
// C++ before the interface's library is loaded.
class UsageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows hold the arguments after the program's name, the request expected and the argument it
    // has to name. Together they fix a precedence: an unknown option beats a lone --notify, that
    // beats help, and help beats version and free space. Between a stray word and an unknown
    // option, the one that comes first is named.
    void entryCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<EntryRequest>("request");
        QTest::addColumn<QString>("unknown");
        const auto none = QString();
        QTest::newRow("nothing") << QStringList() << EntryRequest::interface << none;
        QTest::newRow("link") << QStringList{"vantrel://large"} << EntryRequest::interface << none;
        // A page it does not know opens the overview: still a link.
        QTest::newRow("link to no page") << QStringList{"vantrel://nowhere"} << EntryRequest::interface << none;
        // The second link has no slashes after the colon and still counts as one.
        QTest::newRow("two links") << QStringList{"vantrel://clean", "vantrel:apps"} << EntryRequest::interface << none;
        // Anything else that is no option is named and refused, never passed over.
        QTest::newRow("stray word") << QStringList{"foo"} << EntryRequest::strayArgument << "foo";
        // The argument named is empty here, just as in the rows where nothing is refused, so the
        // request alone tells the two apart.
        QTest::newRow("empty argument") << QStringList{""} << EntryRequest::strayArgument << "";
        QTest::newRow("other scheme") << QStringList{"https://example.org"} << EntryRequest::strayArgument
                                      << "https://example.org";
        // The scheme counts as a link in small letters only.
        QTest::newRow("scheme in capitals") << QStringList{"VANTREL://clean"} << EntryRequest::strayArgument
                                            << "VANTREL://clean";
        QTest::newRow("stray after a link") << QStringList{"vantrel://clean", "foo"} << EntryRequest::strayArgument
                                            << "foo";
        QTest::newRow("stray beside scan") << QStringList{"--scan", "foo"} << EntryRequest::strayArgument << "foo";
        QTest::newRow("stray over help") << QStringList{"--help", "foo"} << EntryRequest::strayArgument << "foo";
        // With the next row a pair: the same two arguments swapped, so the result must follow
        // their order and not their kind.
        QTest::newRow("first of stray and unknown") << QStringList{"foo", "--bogus"} << EntryRequest::strayArgument
                                                    << "foo";
        QTest::newRow("first of unknown and stray") << QStringList{"--bogus", "foo"} << EntryRequest::unknownOption
                                                    << "--bogus";
        QTest::newRow("path beside free space") << QStringList{"--free-space", "/no/such/path"}
                                                << EntryRequest::strayArgument << "/no/such/path";
        // A link opens nothing with --free-space.
        QTest::newRow("link beside free space") << QStringList{"vantrel://clean", "--free-space"}
                                                << EntryRequest::strayArgument << "vantrel://clean";
        QTest::newRow("scan") << QStringList{"--scan"} << EntryRequest::interface << none;
        QTest::newRow("help") << QStringList{"--help"} << EntryRequest::help << none;
        QTest::newRow("short help") << QStringList{"-h"} << EntryRequest::help << none;
        QTest::newRow("version") << QStringList{"--version"} << EntryRequest::version << none;
        // --version stands first and help is still expected, so the order given does not decide
        // between these two.
        QTest::newRow("help before version") << QStringList{"--version", "--help"} << EntryRequest::help << none;
        QTest::newRow("free space") << QStringList{"--free-space"} << EntryRequest::freeSpace << none;
        // --notify comes before the option it depends on, so it cannot be judged until the whole
        // line has been read.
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
        // offscreen is used up as the value of -platform. Read as an argument of its own it would
        // be a stray word, and the row would fail with strayArgument.
        QTest::newRow("notify after a Qt option's value")
            << QStringList{"-platform", "offscreen", "--notify"} << EntryRequest::notifyAlone << "--notify";
        QTest::newRow("help over free space") << QStringList{"--free-space", "--help"} << EntryRequest::help << none;
        QTest::newRow("unknown") << QStringList{"--bogus"} << EntryRequest::unknownOption << "--bogus";
        QTest::newRow("unknown wins") << QStringList{"--help", "-x"} << EntryRequest::unknownOption << "-x";
        QTest::newRow("unknown after free space")
            << QStringList{"--free-space", "--frobnicate=1"} << EntryRequest::unknownOption << "--frobnicate=1";
        // A dash alone and a double dash get no special meaning, such as standard input or the end
        // of the options: both are refused as unknown.
        QTest::newRow("lone dash") << QStringList{"-"} << EntryRequest::unknownOption << "-";
        QTest::newRow("double dash") << QStringList{"--"} << EntryRequest::unknownOption << "--";
        // Qt's own options, as the session manager restarts the program: their values are
        // not read as links or options.
        QTest::newRow("session") << QStringList{"-session", "1a2b_3", "vantrel://apps"} << EntryRequest::interface
                                 << none;
        // Here --version is the value of -platform, so the window is asked for and not the
        // version. In the next row the value is joined by an equals sign, which leaves --version
        // free to be answered.
        QTest::newRow("platform value") << QStringList{"-platform", "--version"} << EntryRequest::interface << none;
        QTest::newRow("platform with equals") << QStringList{"--platform=offscreen", "--version"}
                                              << EntryRequest::version << none;
        // This flag takes no value, so it is known as the bare word; with =1 added, as in the next
        // row, it is an unknown option and named whole.
        QTest::newRow("Qt flag") << QStringList{"-reverse"} << EntryRequest::interface << none;
        QTest::newRow("Qt flag with a value") << QStringList{"-reverse=1"} << EntryRequest::unknownOption
                                              << "-reverse=1";
    }
    void entryCommand() {
        QFETCH(QStringList, arguments);
        QFETCH(EntryRequest, request);
        QFETCH(QString, unknown);
        // argv points into these arrays, so they have to outlive the call, and the pointers are
        // taken only once the vector has stopped growing. The program's name comes first, as in
        // main: the row "nothing" gives a count of 1, not 0.
        std::vector<QByteArray> bytes{QByteArray("vantrel")};
        for (const QString& a : arguments) bytes.push_back(a.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        const platform::EntryCommand command = platform::entryCommand(int(argv.size()), argv.data());
        QCOMPARE(command.request, request);
        // none is a null QString and the converted option at most an empty one; QString's
        // comparison treats the two as equal.
        QCOMPARE(QString::fromStdString(command.option), unknown);
    }

    // The usage in every language holds the same texts as the compiled translations, and
    // names exactly the pages a link can open.
    void usageTexts_data() {
        QTest::addColumn<QString>("language");
        // Rows come from the list of languages itself, so a language added there is tested without
        // a change here.
        for (const AppLanguage& l : appLanguages()) QTest::newRow(qPrintable(l.code)) << l.code;
    }
    void usageTexts() {
        QFETCH(QString, language);
        EnvScope env;
        InterfaceLanguageScope scope(language);
        // The expected texts below come from Vantrel::tr() in the language loaded here, so a
        // language that did not load must stop the test before texts of another one are compared.
        QCOMPARE(scope.loaded(), language);
        QStringList pages;
        // The names are later joined with ", " and looked for as one text, so their order counts:
        // a page that the usage leaves out or lists elsewhere makes the test fail.
        for (Page p : allPages()) pages << pageCaseName(p);
        const QString usage = QString::fromStdString(platform::plain::usageTextIn(language.toStdString()));
        // The --scan entry also checks the layout: 2 spaces, 6 characters for --scan and 14 more
        // spaces put its description at column 22, counted from 0. The others look for the text
        // alone.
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
        // Looks for each text anywhere, so neither their order nor what stands between them is
        // checked. On failure the message shows the text sought above the whole usage.
        for (const QString& text : expected) QVERIFY2(usage.contains(text), qPrintable(text + "\n---\n" + usage));
        // Without a line break at the end, a shell's prompt would follow on the last line.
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
        // The complaint and the start of the usage are one text, so the row also checks that the
        // usage follows directly on the next line. The constants below work the same way.
        const QByteArray unknown = "vantrel: Unbekannte Option --bogus.\nAufruf:";
        const QByteArray notifyAlone =
            "vantrel: Die Option --notify funktioniert nur zusammen mit --free-space.\nAufruf:";
        const QByteArray stray = "vantrel: Unerwartetes Argument foo.\nAufruf:";
        const QByteArray widgetSize = "vantrel-widget: Die Option --family nimmt einen dieser Werte: small, medium.\nAufruf:";
        // Every row is added twice with the same expectations, as "help, no display" and "help,
        // display", because a display must make no difference to these answers. The added words
        // also keep the row names distinct.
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
            row("stray argument") << vantrel << QStringList{"foo"} << display << 2 << QByteArray() << stray;
            row("stray beside a link") << vantrel << QStringList{"vantrel://clean", "foo"} << display << 2 << QByteArray()
                                       << stray;
            row("free space with a path") << vantrel << QStringList{"--free-space", "/no/such/path"} << display << 2
                                          << QByteArray() << QByteArray("vantrel: Unerwartetes Argument /no/such/path.\nAufruf:");
#ifdef VANTREL_WIDGET_BINARY
            const QString widget = QStringLiteral(VANTREL_WIDGET_BINARY);
            // The child gets no LANG or LC_ALL, and the ö and ß still have to arrive as the same
            // bytes as in this literal.
            row("widget help") << widget << QStringList{"--help"} << display << 0
                               << QByteArray("Größe des Widgets: small oder medium") << QByteArray();
            row("widget short help") << widget << QStringList{"-h"} << display << 0 << QByteArray("--family <family>")
                                     << QByteArray();
            row("widget version") << widget << QStringList{"--version"} << display << 0
                                  << QByteArray("vantrel-widget " VANTREL_VERSION "\n") << QByteArray();
            // -platform takes offscreen as its value for the widget too, so it is not refused as a
            // stray argument.
            row("widget help after a Qt option") << widget << QStringList{"-platform", "offscreen", "--help"} << display
                                                 << 0 << QByteArray("--family <family>") << QByteArray();
            // Refused as `vantrel` refuses, in the same words and with the same status.
            const QByteArray widgetUnknown = "vantrel-widget: Unbekannte Option --bogus.\nAufruf:\n  vantrel-widget";
            row("widget unknown option") << widget << QStringList{"--bogus"} << display << 2 << QByteArray()
                                         << widgetUnknown;
            row("widget unknown after a Qt option")
                << widget << QStringList{"-platform", "offscreen", "--bogus"} << display << 2 << QByteArray()
                << widgetUnknown;
            // small belongs to --family, which leaves -x as the one argument to complain about.
            row("widget unknown beside a size") << widget << QStringList{"--family", "small", "-x"} << display << 2
                                                << QByteArray() << QByteArray("vantrel-widget: Unbekannte Option -x.\nAufruf:");
            row("widget stray argument") << widget << QStringList{"foo"} << display << 2 << QByteArray()
                                         << QByteArray("vantrel-widget: Unerwartetes Argument foo.\nAufruf:");
            row("widget stray beside a size") << widget << QStringList{"--family", "medium", "foo"} << display << 2
                                              << QByteArray() << QByteArray("vantrel-widget: Unerwartetes Argument foo.");
            // A size that is absent, not in the list or empty gets the same message, which names
            // the values accepted.
            row("widget size without a value") << widget << QStringList{"--family"} << display << 2 << QByteArray()
                                               << widgetSize;
            row("widget unknown size") << widget << QStringList{"--family", "large"} << display << 2 << QByteArray()
                                       << widgetSize;
            row("widget unknown size with equals") << widget << QStringList{"--family=big"} << display << 2
                                                   << QByteArray() << widgetSize;
            // The equals sign gives a value, though an empty one. It is refused like any wrong
            // size and not replaced by a default.
            row("widget empty size") << widget << QStringList{"--family="} << display << 2 << QByteArray()
                                     << widgetSize;
            // A wrong size is refused even with --help before it, as vantrel refuses --bogus
            // beside --help.
            row("widget size over help") << widget << QStringList{"--help", "--family", "big"} << display << 2
                                         << QByteArray() << widgetSize;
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
        // A new folder for each row, so files from an earlier row cannot count against this one.
        QTemporaryDir config;
        QVERIFY(config.isValid());
        const ProgramAnswer answer = programAnswer(program, arguments, display, config.path());
        // Standard error goes into the message, since the status alone says little: -1 can be a
        // crash, a time-out or a failed start.
        QVERIFY2(answer.status == status,
                 qPrintable(QStringLiteral("status %1, standard error: %2").arg(answer.status).arg(answer.err)));
        // An empty text is contained in any output, so for a stream expected to be empty these two
        // checks prove nothing. The isEmpty() comparisons below cover that case: a stray warning
        // on standard error beside --version fails there.
        QVERIFY2(answer.out.contains(out), answer.out.constData());
        QVERIFY2(answer.err.contains(err), answer.err.constData());
        QCOMPARE(answer.out.isEmpty(), out.isEmpty());
        QCOMPARE(answer.err.isEmpty(), err.isEmpty());
        // Nothing was written to the settings folder: no interface and no window started.
        QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A window's start without a display says so in one line and ends with status 1, before
    // the window's application object would end it with an abort: with no display named, and
    // with an X11 display that nothing answers at.
    void windowWithoutDisplay_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");  // DISPLAY; empty: not set
        QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
        const QString vantrel = QStringLiteral(VANTREL_BINARY);
        // No DISPLAY and no platform named: the plainest case, a start from a console.
        QTest::newRow("window") << vantrel << QStringList() << QString() << QString();
        QTest::newRow("link") << vantrel << QStringList{"vantrel://clean"} << QString() << QString();
        QTest::newRow("scan, X11 asked for") << vantrel << QStringList{"--scan"} << QString() << "xcb";
        // DISPLAY is set here, so a check that merely looks for the variable would not be enough
        // to pass.
        QTest::newRow("X11 display nobody answers") << vantrel << QStringList() << ":7391" << QString();
        // The option has to win over the environment: if offscreen from QT_QPA_PLATFORM were used,
        // a window could start and the program would not end with status 1.
        QTest::newRow("X11 over offscreen") << vantrel << QStringList{"-platform", "xcb"} << QString() << "offscreen";
#ifdef VANTREL_WIDGET_BINARY
        const QString widget = QStringLiteral(VANTREL_WIDGET_BINARY);
        QTest::newRow("widget") << widget << QStringList() << QString() << QString();
        QTest::newRow("widget, size") << widget << QStringList{"--family", "medium"} << ":7391" << QString();
#endif
    }
    void windowWithoutDisplay() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QMap<QString, QString> extra;
        // An empty cell adds nothing, since a variable set to an empty value is not the same as
        // one that is not set.
        if (!display.isEmpty()) extra.insert(QStringLiteral("DISPLAY"), display);
        if (!platform.isEmpty()) extra.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // With display false, programAnswer leaves a QT_QPA_PLATFORM from extra as it is.
        const ProgramAnswer answer = programAnswer(program, arguments, false, config.path(), extra);
        // An abort would come back as -1, so this also tells an orderly end from a crash.
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.out, QByteArray());
        // Compared whole, not searched, so any further line, such as a message from Qt about its
        // platform plugin, fails the row. The program's file name opens the line, which lets the
        // same text serve both programs.
        QCOMPARE(QString::fromUtf8(answer.err),
                 QFileInfo(program).fileName() +
                     QStringLiteral(": Kein Fenster möglich: Es gibt keine Anzeige (X11 oder Wayland), die es zeigen "
                                    "könnte.\n"));
        QCOMPARE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The widget reads its settings file as the program reads its own: a named pipe there,
    // which no one writes to, does not hold its start up, and is left as it is.
    void widgetStartsPastASettingsPipe() {
#ifndef VANTREL_WIDGET_BINARY
        // Reports the test as skipped, so a build without the widget does not look as if this had
        // passed.
        QSKIP("the widget is not built");
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.path() + QStringLiteral("/config"), home = dir.path() + QStringLiteral("/home");
        // mkfifo makes no parent folders, so the settings folder has to be there first.
        QVERIFY(QDir().mkpath(config + QStringLiteral("/Vantrel")) && QDir().mkpath(home));
        const QString file = config + QStringLiteral("/Vantrel/vantrel-widget.conf");
        // Opening a pipe to read normally waits until someone opens it to write, and here no one
        // does. A widget that opened it that way would hang, and firstFrame would stay false.
        // encodeName turns the path into the bytes the system call takes.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        const WidgetStart start = widgetStart({{"HOME", home}, {"XDG_CONFIG_HOME", config}});
        QVERIFY2(start.firstFrame, start.err.constData());
        // isFile() is false for a pipe and would be true if the widget had put a saved settings
        // file in its place; exists() rules out that it was removed.
        QVERIFY(QFileInfo(file).exists() && !QFileInfo(file).isFile());
#endif
    }

    // A home that is not there is said, and never made, by the program's window and by the
    // widget.
    void missingHomeIsSaid_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("vantrel") << QStringLiteral(VANTREL_BINARY);
#ifdef VANTREL_WIDGET_BINARY
        QTest::newRow("widget") << QStringLiteral(VANTREL_WIDGET_BINARY);
#endif
    }
    void missingHomeIsSaid() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // home is only a name at this point and must not be created, while runtime is made below.
        const QString home = dir.path() + QStringLiteral("/missing"), runtime = dir.path() + QStringLiteral("/runtime");
        // The XDG rules want the runtime folder open to its owner alone, and mkpath by itself
        // would leave the mode to the umask.
        QVERIFY(QDir().mkpath(runtime) && QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // XDG_CONFIG_HOME is left out on purpose of the case: by the XDG rules settings then
        // belong under HOME, so the missing folder matters.
        const WidgetStart start = windowStart(program, {{"HOME", home}, {"XDG_RUNTIME_DIR", runtime}});
        // The missing home is a notice, not a reason to stop: the window still has to draw.
        QVERIFY2(start.firstFrame, start.err.constData());
        // Searched, not compared whole, because standard error may hold other lines written before
        // the kill.
        QVERIFY2(start.err.contains((QFileInfo(program).fileName() + ": Der persönliche Ordner " + home +
                                     " existiert nicht: Einstellungen und Verlauf werden nicht gespeichert.\n")
                                        .toUtf8()),
                 start.err.constData());
        // Making a settings folder below the home would have made the home as well, so this
        // catches that too. The process has ended by now and can no longer create it.
        QVERIFY(!QFileInfo::exists(home));
    }
};

// Sets up a QCoreApplication, which is enough for QProcess and the waiting above, so the test
// program itself needs no display.
QTEST_GUILESS_MAIN(UsageTest)
#include "tst_usage.moc"

#include "fixtures/Hooks.h"
#include "platform/processes/Process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <future>

using namespace vantrel;

using namespace std::chrono_literals;

namespace {

const QString shell = QStringLiteral("/bin/sh");

// Arguments for the shell: run `script` with `arg` as $1.
QStringList script(const QString& script, const QString& arg = {}) {
    return {QStringLiteral("-c"), script, QStringLiteral("sh"), arg};
}

}  // namespace

class ProcessTest : public QObject {
    Q_OBJECT
    QTemporaryDir files;

    // A file in the test's folder holding `content`, with these permissions.
    QString fileWith(const QString& name, const QByteArray& content, QFile::Permissions permissions) {
        QFile f(files.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size()) return {};
        f.close();
        return f.setPermissions(permissions) ? f.fileName() : QString();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(files.isValid()); }

    // A child still running when its stop is requested or its time runs out is killed
    // promptly and reaped, and the result says which; what it wrote before is kept.
    void runningChildKilled_data() {
        QTest::addColumn<bool>("byStop");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<QString>("script");
        // Writes a little, then its pid to $1, and becomes `sleep 600`, deaf to a polite SIGTERM:
        // it would end on its own long after the test's patience.
        const QString writes = QStringLiteral("trap '' TERM; printf 'h\\303\\251 '; ");
        const QString sleeps = QStringLiteral("echo $$ > \"$1.new\"; mv \"$1.new\" \"$1\"; exec /bin/sleep 600");
        QTest::newRow("stop requested") << true << 600000 << writes + sleeps;
        QTest::newRow("time limit") << false << 300 << writes + sleeps;
        QTest::newRow("time limit, output closed early") << false << 300 << writes + "exec >&- 2>&-; " + sleeps;
    }
    void runningChildKilled() {
        QFETCH(bool, byStop);
        QFETCH(int, limitMs);
        QFETCH(QString, script);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        std::stop_source stop;
        platform::RunOptions options;
        options.timeLimit = std::chrono::milliseconds(limitMs);
        options.stop = stop.get_token();

        QElapsedTimer clock;
        clock.start();
        auto running =
            std::async(std::launch::async, [&] { return platform::run(shell, ::script(script, pidFile), options); });
        QTRY_VERIFY(QFile::exists(pidFile));
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pid = file.readAll().trimmed();
        QVERIFY(!pid.isEmpty());

        QElapsedTimer sinceStop;
        sinceStop.start();
        if (byStop) stop.request_stop();
        QCOMPARE(running.wait_for(vantrel::test::patience), std::future_status::ready);
        const qint64 stopTook = sinceStop.elapsed();
        const qint64 took = clock.elapsed();
        const platform::ProcessResult r = running.get();
        QCOMPARE(r.status, -1);
        QCOMPARE(r.stopped, byStop);
        QCOMPARE(r.timedOut, !byStop);
        QCOMPARE(r.output, QStringLiteral("hé "));
        if (byStop) {
            QVERIFY2(stopTook < vantrel::test::patienceMs, qPrintable(QString::number(stopTook)));
        } else {
            QVERIFY2(took >= limitMs && took < vantrel::test::patienceMs, qPrintable(QString::number(took)));
        }
        QVERIFY2(!QFile::exists("/proc/" + pid), "the child is still there");
    }

    // Without a time limit a child runs to its end, however long; meanwhile the caller is
    // called back repeatedly, and never after the child ended.
    void noTimeLimitRunsToTheEnd() {
        platform::RunOptions options;
        options.timeLimit = platform::noTimeLimit;
        int calls = 0;
        QElapsedTimer clock;
        clock.start();
        const platform::ProcessResult r =
            platform::run(shell, script("sleep 0.4; echo done"), options, [&] { ++calls; });
        QCOMPARE(r.status, 0);
        QVERIFY(!r.timedOut && !r.stopped);
        QCOMPARE(r.output, QStringLiteral("done\n"));
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY2(calls >= 2, qPrintable(QString::number(calls)));
    }

    // A stop requested before the run: nothing is started and the result says "stopped".
    void stoppedBeforeStart() {
        std::stop_source stop;
        stop.request_stop();
        platform::RunOptions options;
        options.stop = stop.get_token();
        const platform::RawProcessResult r = platform::runRaw(shell, script("echo ran"), options);
        QCOMPARE(r.status, -1);
        QVERIFY(r.stopped);
        QVERIFY(!r.timedOut);
        QCOMPARE(r.output, QByteArray());
    }

    // Output far beyond a pipe's buffer arrives whole, on each path into the runner.
    void largeOutputReadWhole_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("discardErrors");
        QTest::addColumn<int>("bytes");
        const QString head = QStringLiteral("/usr/bin/head");
        const QStringList zeros{"-c", "2000000", "/dev/zero"};
        const QStringList both = script("/usr/bin/head -c 1500000 /dev/zero; /usr/bin/head -c 1500000 /dev/zero >&2");
        QTest::newRow("with options") << "options" << head << zeros << false << 2000000;
        QTest::newRow("errors joined") << "options" << shell << both << false << 3000000;
        QTest::newRow("errors discarded") << "options" << shell << both << true << 1500000;
        QTest::newRow("without options") << "flag" << head << zeros << false << 2000000;
        QTest::newRow("direct") << "direct" << shell << both << true << 1500000;
    }
    void largeOutputReadWhole() {
        QFETCH(QString, path);
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(bool, discardErrors);
        QFETCH(int, bytes);
        platform::RawProcessResult r;
        if (path == "options") {
            platform::RunOptions options;
            options.discardErrors = discardErrors;
            r = platform::runRaw(tool, args, options);
        } else if (path == "flag") {
            r = platform::runRaw(tool, args, discardErrors);
        } else {
            r = platform::runDirect(tool, args, discardErrors);
        }
        QCOMPARE(r.status, 0);
        QCOMPARE(r.output.size(), bytes);
        QCOMPARE(r.output.count('\0'), bytes);
        QVERIFY(!r.stopped && !r.timedOut);
    }

    // Output beyond the call's bound is not read: the child is killed, the result says
    // "too long" with status -1 and keeps exactly the bound's bytes; on every path in,
    // the default bound included.
    void outputBeyondBoundFails_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<qint64>("limit");
        const QStringList endless = script("exec /usr/bin/yes 0123456789abcdef");
        QTest::newRow("endless, small bound") << "options" << endless << qint64(100000);
        QTest::newRow("endless, default bound") << "default" << endless << platform::defaultOutputLimit;
        QTest::newRow("finite, one byte over")
            << "options" << script("/usr/bin/head -c 65537 /dev/zero") << qint64(65536);
        QTest::newRow("injected runner") << "injected" << QStringList() << qint64(1000);
    }
    void outputBeyondBoundFails() {
        QFETCH(QString, path);
        QFETCH(QStringList, args);
        QFETCH(qint64, limit);
        platform::RunOptions options;
        options.timeLimit = 60s;
        if (path != "default") options.outputLimit = limit;
        Hooks hooks;
        if (path == "injected")
            hooks.runner([](const QString&, const QStringList&, bool) {
                return platform::RawProcessResult{0, QByteArray(5000, 'x'), false, false, false};
            });
        QElapsedTimer clock;
        clock.start();
        const platform::RawProcessResult r = platform::runRaw(shell, args, options);
        QCOMPARE(r.status, -1);
        QVERIFY(r.tooLong);
        QVERIFY(!r.timedOut && !r.stopped);
        QCOMPARE(qint64(r.output.size()), limit);
        QVERIFY(clock.elapsed() < 30000);
    }

    // A tool that cannot be run at its path is reported as not installed; one that ran
    // and failed, or a program file the system cannot start, is not.
    void exitStatus_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("missing");
        QTest::newRow("exit status") << shell << script("exit 3") << 3 << false;
        QTest::newRow("killed by a signal") << shell << script("kill -9 $$") << 255 << false;
        QTest::newRow("missing tool") << "/nonexistent/vantrel-tool" << QStringList() << -1 << true;
        const auto readable = QFile::ReadOwner | QFile::WriteOwner;
        QTest::newRow("not executable") << fileWith("plain", "text\n", readable) << QStringList() << -1 << true;
        QTest::newRow("not a program") << fileWith("garbage", QByteArray(64, '\x7f'), readable | QFile::ExeOwner)
                                       << QStringList() << -1 << false;
    }
    void exitStatus() {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(bool, missing);
        const platform::ProcessResult plain = platform::run(tool, args);
        const platform::ProcessResult limited =
            platform::run(tool, args, {.discardErrors = false, .timeLimit = 10s, .stop = {}});
        for (const platform::ProcessResult& r : {plain, limited}) {
            QCOMPARE(r.status, status);
            QCOMPARE(r.missing, missing);
            QVERIFY(!r.stopped && !r.timedOut);
        }
    }

    // An injected runner gets the tool, the arguments and discardErrors, and is not reached
    // by a run whose stop was requested before it began.
    void injectedRunner_data() {
        QTest::addColumn<bool>("stopFirst");
        QTest::newRow("no stop") << false;
        QTest::newRow("stop requested before") << true;
    }
    void injectedRunner() {
        QFETCH(bool, stopFirst);
        QStringList calls;
        Hooks hooks;
        hooks.runner([&](const QString& tool, const QStringList& args, bool discardErrors) {
            calls << tool + ' ' + args.join(' ') + (discardErrors ? " (errors discarded)" : "");
            return platform::RawProcessResult{7, "fake"};
        });
        std::stop_source stop;
        if (stopFirst) stop.request_stop();
        platform::RunOptions options;
        options.discardErrors = true;
        options.stop = stop.get_token();
        const platform::ProcessResult r = platform::run("/usr/bin/du", {"-skx", "/p"}, options);
        if (stopFirst) {
            QCOMPARE(calls, QStringList());
            QCOMPARE(r.status, -1);
            QVERIFY(r.stopped);
        } else {
            QCOMPARE(calls, QStringList{"/usr/bin/du -skx /p (errors discarded)"});
            QCOMPARE(r.status, 7);
            QCOMPARE(r.output, QStringLiteral("fake"));
            QVERIFY(!r.stopped);
        }
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "tst_process.moc"

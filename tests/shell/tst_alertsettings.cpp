/*
 * Drives the alert settings view against real stored preferences, a fake notification service on
 * the session bus and an autostart entry in a temporary configuration folder. init() gives each
 * test a new environment and cleanup() takes it away, so values set in one test do not reach the
 * next. Most tests store their starting values first, then build a Shown, press its controls and
 * read back both the labels and the stored values. Permission and login answers arrive through the
 * event loop, so those tests wait for a state before they check what follows from it.
 */
#include "fixtures/EnvScope.h"
#include "fixtures/FakeNotifications.h"
#include "fixtures/TestPool.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/Stepper.h"
#include "kit/TextLabel.h"
#include "platform/desktop/Autostart.h"
#include "platform/files/Defaults.h"
#include "shell/Pref.h"
#include "shell/ui/AlertSettingsView.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDBusConnection>
#include <QFile>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;

using Status = NotificationAccess::Status;

namespace {
platform::Defaults& defaults() { return platform::Defaults::shared(); }

// Matches only the start of the label because the rest holds the current value, as in "Cảnh báo
// khi trống < 70%". The start must be long enough to tell the steppers apart: "Nghiêm trọng khi"
// is the percentage and "Nghiêm trọng ≥" the temperature. Returns null when none matches.
Stepper* stepperFor(QWidget* view, const QString& labelStart) {
    for (Stepper* s : view->findChildren<Stepper*>())
        if (s->labelText().startsWith(labelStart)) return s;
    return nullptr;
}
// Needs the whole text, so a reworded checkbox has to be reworded in the tests too. Returns null
// when none matches.
QCheckBox* toggleFor(QWidget* view, const QString& text) {
    for (QCheckBox* c : view->findChildren<QCheckBox*>())
        if (c->text() == text) return c;
    return nullptr;
}
// A label that holds the text but is hidden inside the view does not count. Visibility is asked
// relative to the view, so the view itself need not be on screen.
bool shows(QWidget* view, const QString& text) {
    for (TextLabel* l : view->findChildren<TextLabel*>())
        if (l->text() == text && l->isVisibleTo(view)) return true;
    return false;
}
}  // namespace

class AlertSettingsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    // Read once before the first test, since init() overwrites the variable before every one.
    QByteArray oldConfig;

    // A view on its own permission and login models, shown (the coupling rules apply only
    // then).
    struct Shown {
        // The view is built from the two models, so it has to be declared after them; it is also
        // destroyed before them.
        NotificationAccess access;
        OpenAtLogin login{testPool()};
        AlertSettingsView view{login, nullptr, access};
        Shown() {
            view.resize(560, 900);
            view.show();
        }
    };

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no session bus: run the tests under dbus-run-session (scripts/test does)");
        // The fake needs the notification name for itself, and the denied test needs it to be
        // owned by nobody. A failure here keeps all the tests from running.
        QVERIFY(!FakeNotificationServer::nameIsOwned());
        oldConfig = qgetenv("XDG_CONFIG_HOME");
    }
    void init() {
        env = std::make_unique<EnvScope>();
        // Set again for every test, because openAtLogin() leaves the variable pointing at a plain
        // file. The folder itself is not created here.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env->root() + QStringLiteral("/config")));
        Pref::registerDefaults();
    }
    // Ends the old environment before init() builds the next; assigning over it would create the
    // new one while the old one was still in place.
    void cleanup() { env.reset(); }
    void cleanupTestCase() { qputenv("XDG_CONFIG_HOME", oldConfig); }

    // A value stored outside the view is shown and kept as it is, even outside a range.
    void storedValuesShownUnchanged() {
        // Stored before the view exists, so the values are met on building and showing it, not as
        // later changes.
        defaults().setValue(Pref::diskYellowPct, 70);
        defaults().setValue(Pref::tempRed, 200);
        Shown s;
        QCOMPARE(stepperFor(&s.view, QStringLiteral("Cảnh báo khi trống"))->labelText(),
                 QStringLiteral("Cảnh báo khi trống < 70%"));
        QCOMPARE(stepperFor(&s.view, QStringLiteral("Nghiêm trọng ≥"))->labelText(),
                 QStringLiteral("Nghiêm trọng ≥ 200°C"));
        QCOMPARE(stepperFor(&s.view, QStringLiteral("Sau"))->labelText(), QStringLiteral("Sau 30 ngày"));
        // Reading back shows that the view did not write a corrected value while displaying it.
        QCOMPARE(defaults().integer(Pref::diskYellowPct), 70LL);
        QCOMPARE(defaults().integer(Pref::tempRed), 200LL);
    }

    // One press of a stepper, and what the coupling makes of the other threshold.
    void coupledThresholds_data() {
        // The percentages are of free space, so critical belongs below warning; for temperatures
        // it belongs above. When a press breaks that order, the other threshold moves to one step
        // beyond the pressed one: warning 6 pressed down to 5 meets critical 5, which becomes 4,
        // and warning 99 °C pressed up to 100 pushes critical from 90 to 101.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("otherKey");
        QTest::addColumn<int>("otherStart");
        QTest::addColumn<int>("otherAfter");
        QTest::newRow("warning % down to 5 meets critical 5")
            << Pref::diskYellowPct << 6 << "Cảnh báo khi trống" << -1 << Pref::diskRedPct << 5 << 4;
        // The pair starts out crossed, 29 against 20. The expected 31 comes from the value after
        // the press, 30 + 1.
        QTest::newRow("critical % up to 30 passes warning 20")
            << Pref::diskRedPct << 29 << "Nghiêm trọng khi" << +1 << Pref::diskYellowPct << 20 << 31;
        QTest::newRow("critical % up to 30 passes warning 50: capped")
            << Pref::diskRedPct << 29 << "Nghiêm trọng khi" << +1 << Pref::diskYellowPct << 50 << 50;
        QTest::newRow("warning % down to 9 above critical 5: untouched")
            << Pref::diskYellowPct << 10 << "Cảnh báo khi trống" << -1 << Pref::diskRedPct << 5 << 5;
        // The same rule downwards: 71 becomes 70, so warning drops from 80 to 70 - 1 = 69.
        QTest::newRow("critical °C down to 70 under warning 80")
            << Pref::tempRed << 71 << "Nghiêm trọng ≥" << -1 << Pref::tempYellow << 80 << 69;
        QTest::newRow("warning °C up to 100 over critical 90: not clamped")
            << Pref::tempYellow << 99 << "Cảnh báo ≥" << +1 << Pref::tempRed << 90 << 101;
        QTest::newRow("warning °C up to 81 under critical 90: untouched")
            << Pref::tempYellow << 80 << "Cảnh báo ≥" << +1 << Pref::tempRed << 90 << 90;
    }
    void coupledThresholds() {
        QFETCH(QString, key);
        QFETCH(int, start);
        QFETCH(QString, label);
        QFETCH(int, step);
        QFETCH(QString, otherKey);
        QFETCH(int, otherStart);
        QFETCH(int, otherAfter);
        // Both thresholds are stored before the view is built, so the press is the only change
        // made while it is shown.
        defaults().setValue(key, start);
        defaults().setValue(otherKey, otherStart);
        Shown s;
        Stepper* stepper = stepperFor(&s.view, label);
        QVERIFY(stepper);
        // Only the sign of step picks the button; the check below then expects the value to have
        // moved by exactly one.
        step > 0 ? stepper->stepUp() : stepper->stepDown();
        // The cast matches the type integer() returns, as QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(defaults().integer(key), (long long)(start + step));
        QCOMPARE(defaults().integer(otherKey), (long long)otherAfter);
    }

    // The rules follow changes made anywhere while the view is shown, and only then.
    void couplingOnlyWhileShown() {
        Shown s;
        // Written straight to the store, not through a stepper, and critical still follows at
        // once: 95 + 1 = 96.
        defaults().setValue(Pref::tempYellow, 95);
        QCOMPARE(defaults().integer(Pref::tempRed), 96LL);
        s.view.hide();
        // Warning 100 is now over critical 96, which would move to 101 if the rule still ran while
        // the view is hidden.
        defaults().setValue(Pref::tempYellow, 100);
        QCOMPARE(defaults().integer(Pref::tempRed), 96LL);
        // Showing the view again picks up the value stored in the meantime.
        s.view.show();
        QCOMPARE(stepperFor(&s.view, QStringLiteral("Cảnh báo ≥"))->labelText(), QStringLiteral("Cảnh báo ≥ 100°C"));
    }

    void switchedOffAlertDisablesItsSteppers() {
        Shown s;
        QCheckBox* disk = toggleFor(&s.view, QStringLiteral("Ổ đĩa đã đầy"));
        QVERIFY(disk && disk->isChecked());
        // Looked up once and kept, so the same stepper is checked before and after the switch.
        Stepper* red = stepperFor(&s.view, QStringLiteral("hoặc <"));
        QVERIFY(red->isEnabled());
        disk->click();
        QCOMPARE(defaults().boolean(Pref::alertDiskOn), false);
        QVERIFY(!red->isEnabled());
        QVERIFY(!stepperFor(&s.view, QStringLiteral("Cảnh báo khi trống"))->isEnabled());
        // The number of days belongs to the reminder, not to the disk alert, so it stays usable.
        QVERIFY(stepperFor(&s.view, QStringLiteral("Sau"))->isEnabled());
        // Switching off only disables the stepper; its label and stored value stay for when the
        // alert comes back on.
        QCOMPARE(red->labelText(), QStringLiteral("hoặc < 10 GB"));
        QCOMPARE(defaults().integer(Pref::diskRedGB), 10LL);
    }

    // Switching an alert on while the permission is not determined asks once; while that
    // request is pending, or once the answer is known, switching asks nothing more.
    void switchingOnAsksForPermission() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setHoldReplies(true);  // the status stays undetermined until released
        // All three start switched off, so that each click below switches one on.
        defaults().setValue(Pref::alertDiskOn, false);
        defaults().setValue(Pref::alertTrashOn, false);
        defaults().setValue(Pref::remindOn, false);
        Shown s;
        QCOMPARE(s.access.status(), Status::notDetermined);
        auto* allow = s.view.findChild<PrimaryButton*>();
        QVERIFY(allow && allow->isVisibleTo(&s.view) && allow->isEnabled());

        toggleFor(&s.view, QStringLiteral("Ổ đĩa đã đầy"))->click();
        // The count of GetCapabilities calls stands for the number of requests made.
        QTRY_COMPARE(server.calls(QStringLiteral("GetCapabilities")), 1);
        QVERIFY(s.access.busy());
        QVERIFY(!allow->isEnabled());
        // Two more ways to ask while the first request is pending: another alert, and the disabled
        // button itself.
        toggleFor(&s.view, QStringLiteral("Thùng rác quá đầy (kiểm tra 5 phút/lần)"))->click();
        allow->click();
        // Lets calls already sent reach the server first; otherwise a count of 1 could just mean
        // that a second call had not arrived yet.
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.calls(QStringLiteral("GetCapabilities")), 1);

        server.releaseHeld();
        QTRY_COMPARE(s.access.status(), Status::authorized);
        // The status and the request answer separately, in either order.
        QTRY_VERIFY(!s.access.busy());
        QVERIFY(shows(&s.view, QStringLiteral("Đã cho phép thông báo")));
        QVERIFY(!allow->isVisibleTo(&s.view));
        // The third alert is switched on with the answer known, so the count stays at 1.
        toggleFor(&s.view, QStringLiteral("Nhắc quét lại khi đã lâu chưa kiểm tra"))->click();
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.calls(QStringLiteral("GetCapabilities")), 1);
    }

    void deniedAsksNothingAndSaysSo() {
        defaults().setValue(Pref::alertTempOn, false);
        Shown s;  // no service: the refresh on showing finds it denied
        QTRY_COMPARE(s.access.status(), Status::denied);
        QVERIFY(shows(&s.view, QStringLiteral("Thông báo đang bị macOS chặn")));
        // Started only after the status is denied, so that a request made by the click would have
        // a service to reach and be counted.
        FakeNotificationServer server;
        QVERIFY(server.start());
        toggleFor(&s.view,
                  QStringLiteral("Nhiệt độ CPU (báo khi 3 lần đọc liên tiếp vượt ngưỡng, im 30 phút trừ khi lên đỏ)"))
            ->click();
        QCOMPARE(defaults().boolean(Pref::alertTempOn), true);  // still saved
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.calls(QStringLiteral("GetCapabilities")), 0);
        QCOMPARE(s.access.busy(), false);
    }

    void failedRequestShowsTheError() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setHoldReplies(true);
        Shown s;
        server.setFailure(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                          QStringLiteral("refused by policy"));
        // The replies are still held when the error text must appear, so it cannot depend on their
        // release below.
        s.view.findChild<PrimaryButton*>()->click();
        QTRY_VERIFY(shows(&s.view, QStringLiteral("refused by policy")));
        server.releaseHeld();
    }

    void openAtLogin() {
        Shown s;
        auto* button = s.view.findChild<GhostButton*>();
        QVERIFY(button);
        // The button is disabled until the entry has been read, and a click on a disabled button
        // does nothing.
        QTRY_VERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Bật"));
        button->click();
        // An enabled button marks the end of the change. This relies on click() disabling it
        // before returning; otherwise the wait would pass at once and the file check could come
        // too early.
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(QFile::exists(platform::autostartEntryPath()));
        QCOMPARE(s.view.loginMessage(), QStringLiteral("Đã bật mở cùng máy."));
        QVERIFY(shows(&s.view, QStringLiteral("Đã bật mở cùng máy.")));
        QCOMPARE(button->text(), QStringLiteral("Tắt"));
        button->click();
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(!QFile::exists(platform::autostartEntryPath()));
        QCOMPARE(s.view.loginMessage(), QStringLiteral("Đã tắt (hoặc chờ duyệt trong System Settings → Login Items)."));
        QCOMPARE(button->text(), QStringLiteral("Bật"));

        // The configuration folder is a plain file: the entry cannot be written.
        QFile blocker(env->root() + QStringLiteral("/blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Changed while the view is open: the next press must use the new location, where no
        // folder can be made under a plain file.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
        button->click();
        QTRY_VERIFY(button->isEnabled());
        QVERIFY(s.view.loginMessage().startsWith(QStringLiteral("Không đặt được (app ký ad-hoc có thể bị chặn): ")));
        // The fixed start is just under 50 characters, so a longer message must also carry a
        // reason.
        QVERIFY(s.view.loginMessage().size() > 50);
        // After the failure the button still offers to switch on.
        QCOMPARE(button->text(), QStringLiteral("Bật"));
    }

    // The entry is read off the main thread: the view is built and shown at once, its
    // switch disabled until the answer, which a named pipe at the entry's name never holds
    // up (it reads as no entry).
    void namedPipeAtTheEntryNeverHoldsTheWindow() {
        const QString entry = platform::autostartEntryPath();
        // init() only names the configuration folder, so the path has to be made before the pipe.
        QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
        const QByteArray pipe = QFile::encodeName(entry);
        // A plain open of a named pipe for reading blocks until a writer appears, and none does
        // while the view is shown.
        QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
        QElapsedTimer built;
        built.start();
        {
            // The inner block ends the view and its models before the pipe is released and
            // removed.
            Shown s;
            auto* button = s.view.findChild<GhostButton*>();
            QVERIFY(built.elapsed() < vantrel::test::patienceMs);
            QVERIFY(QTest::qWaitFor([button] { return button->isEnabled(); }, vantrel::test::patienceMs));
            QCOMPARE(button->text(), QStringLiteral("Bật"));
        }
        // Should the reading ever wait on the pipe, a writer that comes and goes releases it.
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        // With nobody reading, a non-blocking open for writing fails, so a negative descriptor is
        // the expected case.
        if (fd >= 0) ::close(fd);
        QFile::remove(entry);
    }

    // A view built before the entry has been read shows a disabled switch.
    void switchWaitsForTheEntry() {
        OpenAtLogin login(testPool());
        NotificationAccess access;
        AlertSettingsView view(login, nullptr, access);
        auto* button = view.findChild<GhostButton*>();
        // Tests for a missing answer, not for "off": enabled() holds no value until the entry is
        // read. No events are processed between building the models and these two checks, so the
        // answer cannot slip in.
        QVERIFY(!login.enabled());
        QVERIFY(!button->isEnabled());
        QTRY_VERIFY(login.enabled().has_value());
        // Checked without another wait: the button must be enabled by the time the answer is seen.
        QVERIFY(button->isEnabled());
    }
};

// Widgets need a full application object, which this macro creates.
QTEST_MAIN(AlertSettingsTest)
#include "tst_alertsettings.moc"

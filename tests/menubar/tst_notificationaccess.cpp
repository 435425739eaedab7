#include "fixtures/FakeNotifications.h"
#include "menubar/NotificationAccess.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

using Status = NotificationAccess::Status;

class NotificationAccessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // These tests talk to a real (private) session bus; without one they cannot say
        // anything, and that must show as a failure.
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no session bus: run the tests under dbus-run-session (scripts/test does)");
        QVERIFY2(!FakeNotificationServer::nameIsOwned(), "another notification service owns the name on this bus");
        // A daemon the bus starts on the first call would answer in the fake's place (or
        // die without a display and fail the call).
        QVERIFY2(!FakeNotificationServer::nameIsActivatable(),
                 "the bus starts the machine's notification daemon: run under scripts/test, whose bus names no "
                 "service folder");
    }

    void startsNotDetermined() {
        NotificationAccess access;
        QCOMPARE(access.status(), Status::notDetermined);
        QCOMPARE(access.busy(), false);
        QCOMPARE(access.errorMessage(), QString());
    }

    // The first refresh that finds the service counts as a change to authorized (as at a
    // launch with permission already given); later refreshes that read authorized again
    // do not; losing the service and finding it again counts once more.
    void refreshFollowsTheService() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        NotificationAccess access;
        int resets = 0;
        access.setBecameAuthorizedHandler([&resets] { ++resets; });

        access.refresh();
        QTRY_COMPARE(access.status(), Status::authorized);
        QCOMPARE(resets, 1);

        access.refresh();
        QTRY_COMPARE(server.calls(QStringLiteral("GetServerInformation")), 2);
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(access.status(), Status::authorized);
        QCOMPARE(resets, 1);

        server.stop();
        QVERIFY(!FakeNotificationServer::nameIsOwned());
        access.refresh();
        QTRY_COMPARE(access.status(), Status::denied);
        QCOMPARE(resets, 1);

        QVERIFY(server.start());
        access.refresh();
        QTRY_COMPARE(access.status(), Status::authorized);
        QCOMPARE(resets, 2);
    }

    void noServiceIsDenied() {
        QVERIFY(!FakeNotificationServer::nameIsOwned());
        NotificationAccess access;
        int resets = 0;
        access.setBecameAuthorizedHandler([&resets] { ++resets; });
        access.refresh();
        QTRY_COMPARE(access.status(), Status::denied);
        QCOMPARE(resets, 0);
    }

    // A request is marked busy at once; a second one while it is pending asks nothing;
    // the answer clears busy, leaves no error and publishes the status.
    void requestWhilePendingAsksOnce() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setHoldReplies(true);
        NotificationAccess access;
        int resets = 0;
        access.setBecameAuthorizedHandler([&resets] { ++resets; });

        access.request();
        QCOMPARE(access.busy(), true);
        QTRY_COMPARE(server.heldCount(), 1);
        access.request();
        QVERIFY(server.waitForEarlierCalls());
        QCOMPARE(server.calls(QStringLiteral("GetCapabilities")), 1);
        QCOMPARE(access.busy(), true);
        QCOMPARE(access.status(), Status::notDetermined);

        server.releaseHeld();
        QTRY_COMPARE(access.busy(), false);
        QCOMPARE(access.errorMessage(), QString());
        QTRY_COMPARE(access.status(), Status::authorized);
        QCOMPARE(resets, 1);
    }

    // No service at all: a denial without an error.
    void requestWithoutServiceIsDeniedWithoutError() {
        QVERIFY(!FakeNotificationServer::nameIsOwned());
        NotificationAccess access;
        QSignalSpy changes(&access, &NotificationAccess::changed);
        access.request();
        QVERIFY(access.busy());
        QTRY_COMPARE(access.status(), Status::denied);
        QCOMPARE(access.busy(), false);
        QCOMPARE(access.errorMessage(), QString());
        QVERIFY(changes.count() >= 2);  // busy set, then the answer
    }

    // The service answers the request with a failure: its description is kept, busy is
    // cleared, and the status still follows the service (it answers, so authorized). A
    // new request clears the old error before asking.
    void failedRequestKeepsTheErrorText() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setFailure(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                          QStringLiteral("not allowed here"));
        NotificationAccess access;
        access.request();
        QTRY_COMPARE(access.busy(), false);
        QCOMPARE(access.errorMessage(), QStringLiteral("not allowed here"));
        QTRY_COMPARE(access.status(), Status::authorized);

        server.setFailure(QString(), QString());
        server.setHoldReplies(true);
        access.request();
        QCOMPARE(access.errorMessage(), QString());
        QTRY_COMPARE(server.heldCount(), 1);
        server.releaseHeld();
        QTRY_COMPARE(access.busy(), false);
        QCOMPARE(access.errorMessage(), QString());
    }

    // An answer that never comes counts as no answer once the call times out.
    void silentServiceTimesOut() {
        FakeNotificationServer server;
        QVERIFY(server.start());
        server.setHoldReplies(true);
        NotificationAccess access;
        access.setCallTimeoutForTesting(200);
        access.request();
        QTRY_COMPARE(access.busy(), false);
        QVERIFY(!access.errorMessage().isEmpty());
        server.releaseHeld();
    }
};

QTEST_GUILESS_MAIN(NotificationAccessTest)
#include "tst_notificationaccess.moc"

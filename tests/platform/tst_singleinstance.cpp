#include "platform/desktop/SingleInstance.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

using platform::SingleInstance;

namespace {
// A name of this test's own, so that test programs sharing the bus do not meet.
QString freshName() {
    static int counter = 0;
    return QStringLiteral("org.vantrel.Vantrel.test%1n%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}
}  // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "no session bus: run the tests under dbus-run-session (scripts/test does)");
    }

    // The first start becomes the instance; a later one, with or without a link, finds
    // the name taken and hands its arguments over.
    void laterStartHandsOver_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("a link") << QStringList{QStringLiteral("vantrel://clean")};
        QTest::newRow("nothing: reopen") << QStringList{};
    }
    void laterStartHandsOver() {
        QFETCH(QStringList, arguments);
        const QString name = freshName();
        SingleInstance first(name);
        QCOMPARE(first.claim(), SingleInstance::Claim::primary);
        QSignalSpy spy(&first, &SingleInstance::activated);
        SingleInstance second(name);
        QCOMPARE(second.claim(), SingleInstance::Claim::taken);
        QVERIFY(!second.holdsName());
        QVERIFY(second.handOver(arguments));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toStringList(), arguments);
    }

    // An instance that is about to quit gives its name up first: the next start becomes
    // the instance, and starts after it reach the new one, never the old one.
    void releasedNameGoesToTheNextStart() {
        const QString name = freshName();
        SingleInstance quitting(name);
        QCOMPARE(quitting.claim(), SingleInstance::Claim::primary);
        QSignalSpy toQuitting(&quitting, &SingleInstance::activated);
        quitting.release();
        SingleInstance relaunched(name);
        QCOMPARE(relaunched.claim(), SingleInstance::Claim::primary);
        QSignalSpy toRelaunched(&relaunched, &SingleInstance::activated);
        SingleInstance later(name);
        QCOMPARE(later.claim(), SingleInstance::Claim::taken);
        QVERIFY(later.handOver({QStringLiteral("vantrel://map")}));
        QCOMPARE(toRelaunched.count(), 1);
        QCOMPARE(toQuitting.count(), 0);
        // The quitting instance cannot take the name back while the new one holds it.
        QCOMPARE(quitting.claim(), SingleInstance::Claim::taken);
    }

    // Handing over to nobody fails at once (the start then runs on its own).
    void handOverWithoutOwnerFails() {
        SingleInstance lone(freshName());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!lone.handOver({}));
        // Well below the bus's own 25 s limit for an answer, which a start that waited for
        // one would reach; a busy machine may still take a few seconds.
        QVERIFY(timer.elapsed() < 20'000);
    }

    // Ending the instance frees its name.
    void destroyedInstanceFreesTheName() {
        const QString name = freshName();
        {
            SingleInstance gone(name);
            QCOMPARE(gone.claim(), SingleInstance::Claim::primary);
        }
        SingleInstance next(name);
        QCOMPARE(next.claim(), SingleInstance::Claim::primary);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"

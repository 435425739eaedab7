#include "processes/Consumers.h"

#include <QtTest>

using namespace vantrel;
using platform::ProcessEntry;

namespace {
ProcessEntry process(qint32 pid, const QString& name, const QString& unit, quint64 start, qint64 rssKB,
                     quint32 uid = 1000) {
    ProcessEntry e;
    e.pid = pid;
    e.name = name;
    e.appUnit = unit;
    e.startTime = start;
    e.rssKB = rssKB;
    e.uid = uid;
    return e;
}
}  // namespace

class ConsumersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Processes of one application unit make one consumer named after, and quit through,
    // its first process (its pid and start time); lone processes group by name and have no
    // quit target.
    void grouping() {
        const QList<ProcessEntry> table{
            process(300, "Web Content", "app-gnome-firefox-1.scope", 500, 100),
            process(200, "firefox", "app-gnome-firefox-1.scope", 400, 300),
            process(400, "bash", "", 10, 5),
            process(401, "bash", "", 20, 7),
            process(250, "firefox", "app-gnome-firefox-2.scope", 450, 50),  // a second launch
        };
        const QList<Consumer> got = groupConsumers(table, {1.5, 2.5, 0, 10, 4}, 999, 1000);
        QCOMPARE(got.size(), 3);
        QCOMPARE(got[0].id, QStringLiteral("unit:app-gnome-firefox-1.scope"));
        QCOMPARE(got[0].name, QStringLiteral("firefox"));
        QCOMPARE(got[0].rssKB, qint64(400));
        QCOMPARE(got[0].cpu, 4.0);
        QCOMPARE(got[0].procs, qint64(2));
        QCOMPARE(got[0].pid, std::optional<qint32>(200));
        QCOMPARE(got[0].startTime, quint64(400));  // with the pid, the process the row acts on
        QCOMPARE(got[1].id, QStringLiteral("process:bash"));
        QCOMPARE(got[1].procs, qint64(2));
        QCOMPARE(got[1].rssKB, qint64(12));
        QCOMPARE(got[1].cpu, 10.0);
        QVERIFY(!got[1].pid);
        QCOMPARE(got[2].pid, std::optional<qint32>(250));
        QCOMPARE(got[2].startTime, quint64(450));
    }

    // Never a quit target for this program itself or for another user's application.
    void quitTarget_data() {
        QTest::addColumn<qint32>("ownPid");
        QTest::addColumn<quint32>("uid");
        QTest::addColumn<bool>("target");
        QTest::newRow("this user's") << 1 << quint32(1000) << true;
        QTest::newRow("this program") << 200 << quint32(1000) << false;
        QTest::newRow("another user's") << 1 << quint32(0) << false;
    }
    void quitTarget() {
        QFETCH(qint32, ownPid);
        QFETCH(quint32, uid);
        QFETCH(bool, target);
        const QList<Consumer> got =
            groupConsumers({process(200, "editor", "app-editor-1.scope", 1, 10, uid)}, {0}, ownPid, 1000);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].pid.has_value(), target);
    }
};

QTEST_GUILESS_MAIN(ConsumersTest)
#include "tst_consumers.moc"

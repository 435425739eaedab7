/*
 * Checks the settings' registered defaults and how stored values override them. Both tests work on
 * the one shared Defaults object, so each creates an EnvScope before touching it. The first reads
 * defaults without storing anything; the second stores values, reopens the file and registers the
 * defaults again.
 */
#include "fixtures/EnvScope.h"
#include "platform/files/Defaults.h"
#include "shell/Pref.h"

#include <QFile>
#include <QtTest>

using namespace vantrel;

class PrefTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fresh installation: every reader sees the defaults, and nothing is written.
    void registeredDefaults_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<long long>("value");  // Booleans as 1
        QTest::newRow("alertDiskOn") << Pref::alertDiskOn << 1LL;
        QTest::newRow("alertTempOn") << Pref::alertTempOn << 1LL;
        QTest::newRow("diskYellowPct") << Pref::diskYellowPct << 15LL;
        QTest::newRow("diskRedPct") << Pref::diskRedPct << 5LL;
        QTest::newRow("diskRedGB") << Pref::diskRedGB << 10LL;
        QTest::newRow("tempYellow") << Pref::tempYellow << 80LL;
        QTest::newRow("tempRed") << Pref::tempRed << 90LL;
        QTest::newRow("alertTrashOn") << Pref::alertTrashOn << 1LL;
        QTest::newRow("trashGB") << Pref::trashGB << 2LL;
        QTest::newRow("remindOn") << Pref::remindOn << 1LL;
        QTest::newRow("remindDays") << Pref::remindDays << 30LL;
    }
    void registeredDefaults() {
        QFETCH(QString, key);
        QFETCH(long long, value);
        EnvScope env;
        auto& d = platform::Defaults::shared();
        // Shows that the values read below come from registerDefaults and not from an earlier row.
        QVERIFY(!d.contains(key));
        Pref::registerDefaults();
        QCOMPARE(d.integer(key), value);
        // Any number but 0 reads as true, so 15 for diskYellowPct does too.
        QCOMPARE(d.boolean(key), value != 0);
        QVERIFY(!d.hasStored(key));
        d.sync();
        QFile file(d.fileName());
        // A missing file passes; one that exists must open and must not contain the key's name.
        QVERIFY(!file.exists() || (file.open(QIODevice::ReadOnly) && !file.readAll().contains(key.toUtf8())));
    }

    // A value the user sets is stored under the same key and wins, also after a restart,
    // even outside the range an editor offers.
    void storedValueWins() {
        EnvScope env;
        auto& d = platform::Defaults::shared();
        Pref::registerDefaults();
        d.setValue(Pref::diskYellowPct, 3);
        // The default is true, so a stored false must count as a value and not as an absent key.
        d.setValue(Pref::alertTrashOn, false);
        d.sync();
        const QString file = d.fileName();
        // Stands in for a restart: the values must now come from the file that sync wrote.
        d.reopenForTesting(file);
        Pref::registerDefaults();
        QCOMPARE(d.integer(Pref::diskYellowPct), 3LL);
        QCOMPARE(d.boolean(Pref::alertTrashOn), false);
        // Never stored, so it still reads its default beside the stored keys.
        QCOMPARE(d.integer(Pref::diskRedPct), 5LL);
    }
};

QTEST_GUILESS_MAIN(PrefTest)
#include "tst_pref.moc"

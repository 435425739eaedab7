/*
 * Checks how the basket and the list of relocation backups travel between the settings store and a
 * VM's records. The loading tests put raw JSON in the store first, then build a VM and compare
 * what its records hold; the saving tests set a list, save it and look at the stored bytes or load
 * them again. Each test runs inside its own EnvScope, made in init and dropped in cleanup, while
 * the store is reached through the shared Defaults instance.
 */
#include "engine/RecordFiles.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/TestPool.h"
#include "platform/tasks/Clock.h"
#include "platform/files/Defaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace vantrel;

namespace {

// Stores a value the way an earlier run would have left it on disk, and reopens the
// store so the model reads it back from the file.
void storeRaw(const QString& key, const QByteArray& json) {
    // The order matters: sync comes before the reopen, which takes the same file name, so the
    // value has to be in that file by then.
    auto& d = platform::Defaults::shared();
    d.setValue(key, json);
    d.sync();
    d.reopenForTesting(d.fileName());
}

QByteArray stored(const QString& key) { return platform::Defaults::shared().data(key); }

}  // namespace

class RecordsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    // Dropping the scope here keeps two from overlapping: in init the new one is built before the
    // assignment would destroy the old.
    void cleanup() { env.reset(); }

    // The path in `gone` is never created, so three stored entries load as two, in stored order: a
    // with 5 and c with 7. The third entry puts kb before path, as the order of members must not
    // matter.
    void basketKeepsExistingEntriesUntilSaved() {
        const QString a = env->mkdir(QStringLiteral("Downloads/a"));
        const QString gone = env->home() + QStringLiteral("/Downloads/gone");
        const QString c = env->write(QStringLiteral("Movies/c.mov"), 10);
        // Passing all three paths in one arg call fills the places in a single pass, so a percent
        // sign inside a path is not taken for a place marker.
        const QByteArray json = QStringLiteral(R"([{"path":"%1","kb":5},{"path":"%2","kb":6},{"kb":7,"path":"%3"}])")
                                    .arg(a, gone, c)
                                    .toUtf8();
        storeRaw(QStringLiteral("basket"), json);

        VM vm(testPool());
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{a, 5}, {c, 7}}));
        QCOMPARE(stored(QStringLiteral("basket")), json);  // untouched until the next save

        // Only now does the stored value lose the entry for the missing path, since the save
        // writes the list as loaded.
        vm.records().saveBasket();
        QCOMPARE(decodeBasket(stored(QStringLiteral("basket"))), std::optional(vm.records().basket()));
    }

    // One bad entry empties the whole list: in the first row a valid entry precedes the one
    // without kb, and it goes too. The last row's size is 2^63, one more than a qint64 can hold.
    void malformedBasketStartsEmpty_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("entry without kb") << QByteArray(R"([{"path":"%1","kb":1},{"path":"%1"}])");
        QTest::newRow("entry without path") << QByteArray(R"([{"kb":1}])");
        QTest::newRow("kb as text") << QByteArray(R"([{"path":"%1","kb":"1"}])");
        QTest::newRow("kb with a fraction") << QByteArray(R"([{"path":"%1","kb":1.5}])");
        QTest::newRow("path as number") << QByteArray(R"([{"path":1,"kb":1}])");
        QTest::newRow("element not an object") << QByteArray(R"([{"path":"%1","kb":1},"%1"])");
        QTest::newRow("object, not array") << QByteArray(R"({"path":"%1","kb":1})");
        QTest::newRow("not JSON") << QByteArray("[{path:%1}]");
        QTest::newRow("empty value") << QByteArray();
        QTest::newRow("negative kb") << QByteArray(R"([{"path":"%1","kb":-1}])");
        QTest::newRow("kb beyond 64 bits") << QByteArray(R"([{"path":"%1","kb":1e30}])");
        QTest::newRow("kb just beyond 64 bits") << QByteArray(R"([{"path":"%1","kb":9223372036854775808}])");
    }
    void malformedBasketStartsEmpty() {
        QFETCH(QByteArray, json);
        const QString folder = env->mkdir(QStringLiteral("kept"));
        // The folder put in for %1 exists, because an entry with a missing path is dropped anyway
        // and the basket would then be empty for the wrong reason.
        storeRaw(QStringLiteral("basket"), QString::fromUtf8(json).replace(QStringLiteral("%1"), folder).toUtf8());
        VM vm(testPool());
        QVERIFY(vm.records().basket().isEmpty());
    }

    // An unknown member does not count as malformed, so the entry loads with its path and size.
    void extraMembersAreIgnored() {
        const QString folder = env->mkdir(QStringLiteral("kept"));
        storeRaw(QStringLiteral("basket"),
                 QStringLiteral(R"([{"path":"%1","kb":3,"added":"2024-01-01"}])").arg(folder).toUtf8());
        VM vm(testPool());
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{folder, 3}}));
    }

    // The stored form is a single line of JSON, an array of objects with exactly path and kb, and
    // non-ASCII paths survive it.
    void savedBasketFormat() {
        VM vm(testPool());
        vm.records().setBasket({{QStringLiteral("/x/Tải về"), 5}, {QStringLiteral("/x/b"), 6}});
        vm.records().saveBasket();
        const QByteArray data = stored(QStringLiteral("basket"));
        QVERIFY(!data.contains('\n'));
        const QJsonArray a = QJsonDocument::fromJson(data).array();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a.at(0).toObject(), (QJsonObject{{"path", "/x/Tải về"}, {"kb", 5}}));
        QCOMPARE(a.at(1).toObject(), (QJsonObject{{"path", "/x/b"}, {"kb", 6}}));

        // An emptied basket is stored as an empty array; the key stays present.
        vm.records().setBasket({});
        vm.records().saveBasket();
        QVERIFY(platform::Defaults::shared().hasStored(QStringLiteral("basket")));
        QCOMPARE(stored(QStringLiteral("basket")), QByteArray("[]"));
    }

    void inBasket_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("the entry itself") << "/x/a" << true;
        QTest::newRow("file inside") << "/x/a/f.txt" << true;
        QTest::newRow("deep inside") << "/x/a/b/c" << true;
        // The text "/x/ab" begins with "/x/a", but no slash follows that prefix, so a bare prefix
        // comparison would give the wrong answer here.
        QTest::newRow("sibling sharing the prefix") << "/x/ab" << false;
        QTest::newRow("the parent") << "/x" << false;
        QTest::newRow("second entry") << "/y/file.bin" << true;
        QTest::newRow("unrelated") << "/z" << false;
    }
    void inBasket() {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        VM vm(testPool());
        vm.records().setBasket({{QStringLiteral("/x/a"), 1}, {QStringLiteral("/y/file.bin"), 2}});
        QCOMPARE(vm.records().inBasket(path), inside);
    }

    // Unlike basket entries, backups whose paths do not exist stay in the list: the "/gone" record
    // loads with all its members.
    void relocationBackupsLoadUnchecked() {
        const QByteArray json = QByteArrayLiteral(
            R"([{"source":"/home/u/Videos","destination":"/media/u/Ext/Videos","backup":"/home/u/Videos.backup","kb":900},)"
            R"({"kb":1,"backup":"/gone/b","destination":"/gone/d","source":"/gone/s"}])");
        storeRaw(QStringLiteral("relocationBackups"), json);
        VM vm(testPool());
        const QList<RelocationBackup> expected{
            {QStringLiteral("/home/u/Videos"), QStringLiteral("/media/u/Ext/Videos"),
             QStringLiteral("/home/u/Videos.backup"), 900},
            {QStringLiteral("/gone/s"), QStringLiteral("/gone/d"), QStringLiteral("/gone/b"), 1}};
        QCOMPARE(vm.records().relocationBackups(), expected);

        vm.records().setRelocationBackups(expected.mid(1));
        vm.records().saveRelocationBackups();
        QVERIFY(!platform::Defaults::shared().sync());  // the store's write soon after, made now
        platform::Defaults::shared().reopenForTesting(platform::Defaults::shared().fileName());
        // Loading through the free function after the reopen compares what reached the file, not
        // what the VM still holds.
        QCOMPARE(loadRelocationBackups(), expected.mid(1));
    }

    // As with the basket, a single bad element costs the whole list: the valid object before the 7
    // is not kept.
    void malformedRelocationBackupsStartEmpty_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("missing destination") << QByteArray(R"([{"source":"/s","backup":"/b","kb":1}])");
        QTest::newRow("kb as text") << QByteArray(R"([{"source":"/s","destination":"/d","backup":"/b","kb":"1"}])");
        QTest::newRow("one bad element") << QByteArray(
            R"([{"source":"/s","destination":"/d","backup":"/b","kb":1},7])");
        QTest::newRow("not JSON") << QByteArray("nope");
        QTest::newRow("negative kb") << QByteArray(R"([{"source":"/s","destination":"/d","backup":"/b","kb":-7}])");
        QTest::newRow("kb beyond 64 bits")
            << QByteArray(R"([{"source":"/s","destination":"/d","backup":"/b","kb":1e300}])");
    }
    void malformedRelocationBackupsStartEmpty() {
        QFETCH(QByteArray, json);
        // No real folder is needed here, since missing paths do not remove a backup from the list.
        storeRaw(QStringLiteral("relocationBackups"), json);
        VM vm(testPool());
        QVERIFY(vm.records().relocationBackups().isEmpty());
    }

    // A stored list that does not decode is kept under a second key named with the time,
    // said once in the message line, and the list starts afresh; the next save cannot
    // destroy the old value, and the next launch says nothing more.
    void undecodableValueIsKeptAside_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("basket, not JSON") << "basket" << QByteArray("[{path:");
        QTest::newRow("basket, negative size") << "basket" << QByteArray(R"([{"path":"/x","kb":-1}])");
        QTest::newRow("backups, member missing")
            << "relocationBackups" << QByteArray(R"([{"source":"/s","backup":"/b","kb":1}])");
        // 1e19 lies above the largest qint64, about 9.22e18, so this is valid JSON with an
        // unusable size.
        QTest::newRow("backups, size beyond 64 bits")
            << "relocationBackups" << QByteArray(R"([{"source":"/s","destination":"/d","backup":"/b","kb":1e19}])");
    }
    void undecodableValueIsKeptAside() {
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        const QDateTime when(QDate(2026, 12, 16), QTime(17, 15), Qt::UTC);
        // A fixed clock makes the second key predictable: 17:15 UTC on 16 December 2026 gives the
        // suffix 20261216T171500Z.
        env->clock([when] { return when; });
        const QString aside = key + QStringLiteral(".unreadable-20261216T171500Z");
        storeRaw(key, json);
        auto& d = platform::Defaults::shared();
        {
            // This VM lives in an inner block so that it is destroyed before the store is
            // reopened, as at the end of a run.
            VM vm(testPool());
            QVERIFY(vm.records().basket().isEmpty());
            QVERIFY(vm.records().relocationBackups().isEmpty());
            QCOMPARE(stored(aside), json);
            // The value has moved, not been copied: once the lists are loaded the original key is
            // gone.
            QVERIFY(!d.hasStored(key));
            QCOMPARE(vm.status().text(),
                     QStringLiteral("Không đọc được mục “%1” trong cài đặt; giá trị cũ đã được cất sang “%2”.")
                         .arg(key, aside));
            QVERIFY(vm.status().hasIssues());
            // Saving the fresh list leaves the kept value as it was.
            const QString folder = env->mkdir(QStringLiteral("kept"));
            // The basket entry needs an existing folder to survive the next load; the backup's
            // paths may be absent.
            vm.records().setBasket({{folder, 1}});
            vm.records().saveBasket();
            vm.records().setRelocationBackups({{QStringLiteral("/s2"), QStringLiteral("/d2"), QStringLiteral("/b2"), 2}});
            vm.records().saveRelocationBackups();
        }
        d.sync();
        d.reopenForTesting(d.fileName());
        QCOMPARE(stored(aside), json);
        const VM next(testPool());
        // Both keys now hold lists that decode, and the value kept aside causes no new message.
        QVERIFY(next.status().text().isEmpty());
        QVERIFY(!next.records().basket().isEmpty());
        QVERIFY(!next.records().relocationBackups().isEmpty());
    }

    // Two entries of 2^62 KB each are valid sizes; their total is held at the largest
    // size instead of turning negative.
    void overflowingBasketTotal() {
        const QString a = env->mkdir(QStringLiteral("a")), b = env->mkdir(QStringLiteral("b"));
        // Twice 2^62 is 2^63, one past the largest qint64, so a plain sum would overflow while
        // each entry alone still fits.
        const qint64 huge = qint64{1} << 62;
        storeRaw(QStringLiteral("basket"),
                 QStringLiteral(R"([{"path":"%1","kb":%3},{"path":"%2","kb":%3}])").arg(a, b).arg(huge).toUtf8());
        VM vm(testPool());
        // The entries keep their exact sizes; only the total is capped.
        QCOMPARE(vm.records().basket(), (QList<BasketItem>{{a, huge}, {b, huge}}));
        QCOMPARE(vm.records().basketKB(), std::numeric_limits<qint64>::max());
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_recordfiles.moc"

#include "core/Format.h"
#include "core/Home.h"
#include "engine/BasketModel.h"
#include "fixtures/EnvScope.h"
#include "fixtures/ListChanges.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

QStringList names(const QAbstractItemModel& model) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) out << model.index(r, 0).data().toString();
    return out;
}

// Every signal that tells a view its rows moved, came or went, as short words.
struct Structure {
    explicit Structure(QAbstractItemModel* m)
        : reset(m, &QAbstractItemModel::modelReset),
          layout(m, &QAbstractItemModel::layoutChanged),
          inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved),
          changed(m, &QAbstractItemModel::dataChanged) {}
    QStringList seen() const {
        QStringList out;
        for (int i = 0; i < reset.size(); ++i) out << QStringLiteral("reset");
        for (int i = 0; i < layout.size(); ++i) out << QStringLiteral("layout");
        for (const auto& a : inserted) out << QStringLiteral("+%1-%2").arg(a[1].toInt()).arg(a[2].toInt());
        for (const auto& a : removed) out << QStringLiteral("-%1-%2").arg(a[1].toInt()).arg(a[2].toInt());
        for (const auto& a : changed)
            out << QStringLiteral("~%1-%2").arg(a[0].toModelIndex().row()).arg(a[1].toModelIndex().row());
        return out;
    }
    QSignalSpy reset, layout, inserted, removed, changed;
};

}  // namespace

// The basket as the rows of its page: largest first with ties in basket order, what
// each row shows, and the least each change tells the views.
class BasketModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    BasketItem entry(const QString& rel, qint64 kb) { return {home() + QLatin1Char('/') + rel, kb}; }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    void staysConsistent() {
        BasketModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<BasketItem> basket{entry("a", 5), entry("b", 9), entry("c", 5), entry("d", 1)};
        model.setBasket(basket);
        model.setBasket(basket.mid(1));                                 // one goes
        model.setBasket(basket);                                        // it comes back
        model.setBasket({basket[0], basket[1], {basket[2].path, 99}});  // a size changes the order
        model.setBasket({});
        model.setBasket(basket);
        QCOMPARE(model.rowCount(), 4);
    }

    // Refreshes keep the rows a view knows on their entries, and tell every change.
    void followsEveryChange() {
        ListChanges<BasketItem> lists;
        lists.rows = {entry("a", 40), entry("b", 30), entry("c", 20), entry("d", 10)};
        lists.edited = lists.rows;
        lists.edited[3].kb = 35;  // moves up
        lists.edited[1].kb = 25;
        lists.others = {entry("e", 5), entry("f", 50)};
        runListChanges<BasketModel>([] { return std::make_unique<BasketModel>(); },
                                    [](BasketModel& m, const QList<BasketItem>& l) { m.setBasket(l); }, lists,
                                    ListWatch::byRoles({FileRow::PathRole}));
    }

    // Adding a folder, a file outside it and then a larger file: the rows follow size,
    // largest first, whatever the order of adding; equal sizes keep the order of adding.
    void largestFirst() {
        BasketModel model;
        model.setBasket({entry("Movies", 500), entry("notes.txt", 20), entry("big.iso", 900), entry("same.zip", 20)});
        QCOMPARE(names(model), (QStringList{"big.iso", "Movies", "notes.txt", "same.zip"}));
        model.setBasket({entry("same.zip", 20), entry("notes.txt", 20)});
        QCOMPARE(names(model), (QStringList{"same.zip", "notes.txt"}));
    }

    void roles() {
        const QString folder = env->mkdir(QStringLiteral("Videos/Trips"));
        const QString file = env->write(QStringLiteral("Installers/setup.dmg"), 10);
        const QString ruled = env->mkdir(QStringLiteral("Library/Caches/Yarn"));
        const QString gone = env->home() + QStringLiteral("/Downloads/gone.mov");
        const QString zipFolder = env->mkdir(QStringLiteral("Backups/old.zip"));
        BasketModel model;
        model.setBasket({{folder, 4000}, {file, 3000}, {ruled, 2000}, {gone, 1000}, {zipFolder, 500}});
        const QString folderAdvice = QStringLiteral(
            "Thư mục cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác).");

        const QModelIndex f = model.index(0);
        QCOMPARE(f.data().toString(), QStringLiteral("Trips"));
        QCOMPARE(f.data(FileRow::PathRole).toString(), folder);
        QCOMPARE(f.data(FileRow::IdRole).toString(), folder);
        QCOMPARE(f.data(FileRow::DisplayPathRole).toString(), QStringLiteral("~/Videos/Trips"));
        QCOMPARE(f.data(FileRow::SizeTextRole).toString(), fmt(4000));
        QCOMPARE(f.data(FileRow::KbRole).toLongLong(), 4000);
        QVERIFY(f.data(FileRow::FolderRole).toBool());
        // No rule covers it: no level, and the advice for a folder, never a file's.
        QVERIFY(!f.data(FileRow::LevelRole).isValid());
        QCOMPARE(f.data(FileRow::AdviceRole).toString(), folderAdvice);
        QVERIFY(f.data(FileRow::AdviceRole).toString() != fileKindWhy(FileKind::other));
        QVERIFY(!f.data(Qt::CheckStateRole).isValid());
        QVERIFY(!(model.flags(f) & Qt::ItemIsUserCheckable));

        const QModelIndex d = model.index(1);
        QVERIFY(!d.data(FileRow::FolderRole).toBool());
        QCOMPARE(d.data(FileRow::AdviceRole).toString(), fileKindWhy(FileKind::installer));

        const QModelIndex r = model.index(2);
        QCOMPARE(r.data(FileRow::LevelRole).toInt(), int(Level::safe));
        QCOMPARE(r.data(FileRow::AdviceRole).toString(), ruleFor(ruled)->why);

        // A path that no longer exists shows as a file and keeps its row.
        const QModelIndex g = model.index(3);
        QCOMPARE(g.data().toString(), QStringLiteral("gone.mov"));
        QVERIFY(!g.data(FileRow::FolderRole).toBool());

        // A folder named like an archive is still a folder.
        const QModelIndex z = model.index(4);
        QVERIFY(z.data(FileRow::FolderRole).toBool());
        QCOMPARE(z.data(FileRow::AdviceRole).toString(), folderAdvice);
    }

    // Entries taken out or added are told as rows removed or inserted; a size that keeps
    // the order changes that row's size only; a new order moves the rows in a layout
    // change; a folder that vanished from disk is told when the basket is shown again.
    void finestSignal_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("signalled");
        QTest::newRow("same basket") << "same" << QStringList{};
        QTest::newRow("an entry taken out") << "take b" << QStringList{"-1-1"};
        QTest::newRow("two neighbours taken out") << "take a b" << QStringList{"-0-1"};
        QTest::newRow("an entry added") << "add" << QStringList{"+3-3"};
        QTest::newRow("a size, same order") << "size" << QStringList{"~2-2"};
        QTest::newRow("a size that moves the row") << "reorder" << QStringList{"layout", "~0-0"};
        QTest::newRow("another basket") << "other" << QStringList{"reset"};
        QTest::newRow("emptied") << "empty" << QStringList{"-0-2"};
        QTest::newRow("the folder vanished") << "vanish" << QStringList{"~0-0"};
    }
    void finestSignal() {
        QFETCH(QString, change);
        QFETCH(QStringList, signalled);
        const QString folder = env->mkdir(QStringLiteral("finest/a"));
        const QList<BasketItem> basket{{folder, 30}, entry("finest/b", 20), entry("finest/c", 10)};
        BasketModel model;
        model.setBasket(basket);
        Structure spies(&model);
        if (change == "same") model.setBasket(basket);
        if (change == "take b") model.setBasket({basket[0], basket[2]});
        if (change == "take a b") model.setBasket({basket[2]});
        if (change == "add") model.setBasket(basket + QList<BasketItem>{entry("finest/d", 1)});
        if (change == "size") model.setBasket({basket[0], basket[1], {basket[2].path, 15}});
        if (change == "reorder") model.setBasket({basket[0], basket[1], {basket[2].path, 99}});
        if (change == "empty") model.setBasket({});
        if (change == "other") model.setBasket({entry("finest/e", 5)});
        if (change == "vanish") {
            QVERIFY(QDir(folder).removeRecursively());
            model.setBasket(basket);
            QVERIFY(!model.index(0).data(FileRow::FolderRole).toBool());
            // Its advice turns from a folder's to a file's with it.
            QCOMPARE(spies.changed.first()[2].value<QList<int>>(),
                     (QList<int>{FileRow::FolderRole, FileRow::AdviceRole}));
        }
        QCOMPARE(spies.seen(), signalled);
        QDir(env->home() + QStringLiteral("/finest")).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(BasketModelTest)
#include "tst_basketmodel.moc"

/*
 * Drives the list model behind the page of large files directly, without a search: files are built
 * in memory, handed over with setFiles or setBasket, and then read back through roles and recorded
 * signals. Ticks take the opposite path, from setData to the handler, which notes the request in a
 * list shared by the tests. A changed tick reaches the rows with a later setFiles. Signals are
 * turned into short strings, so one comparison checks the rows, the roles and the number of
 * changes together.
 */
#include "core/Format.h"
#include "core/Home.h"
#include "engine/BigFilesModel.h"
#include "engine/Texts.h"
#include "fixtures/EnvScope.h"
#include "fixtures/ListChanges.h"
#include "platform/tasks/Clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// The path is placed under home(), so rules and the "~" display apply to it. The id is not passed
// in: two calls with the same arguments give two different files to the model, while a copy of the
// result keeps its id and counts as the same file.
BigFile bigFile(const QString& rel, qint64 kb, bool selected = false) {
    BigFile f;
    f.path = home() + QLatin1Char('/') + rel;
    f.kb = kb;
    f.selected = selected;
    return f;
}

// The rows and roles of each dataChanged signal, as "first-last:role,role" ("*" for all),
// and the rows inserted, removed or reset.
QStringList signalled(const QSignalSpy& changed, const QSignalSpy& inserted, const QSignalSpy& removed,
                      const QSignalSpy& reset) {
    // The result is grouped by kind of signal: data changes come first, then insertions, removals
    // and resets, whatever order they were sent in. Within one kind the sending order is kept.
    QStringList out;
    for (const auto& a : changed) {
        // The third argument of dataChanged holds the roles; Qt takes an empty list to mean that
        // all roles may have changed, hence the "*".
        QStringList roles;
        for (int r : a[2].value<QList<int>>()) roles << QString::number(r);
        out << QStringLiteral("%1-%2:%3")
                   .arg(a[0].toModelIndex().row())
                   .arg(a[1].toModelIndex().row())
                   .arg(roles.isEmpty() ? QStringLiteral("*") : roles.join(','));
    }
    // Argument 0 of these signals is the parent index; the first and last row follow it. Inserting
    // row 1 alone gives "+1-1".
    for (const auto& a : inserted) out << QStringLiteral("+%1-%2").arg(a[1].toInt()).arg(a[2].toInt());
    for (const auto& a : removed) out << QStringLiteral("-%1-%2").arg(a[1].toInt()).arg(a[2].toInt());
    for (int i = 0; i < reset.size(); ++i) out << QStringLiteral("reset");
    return out;
}

const QString kCheck = QString::number(Qt::CheckStateRole);
// Role lists are compared as text, so the model has to name the two basket roles in this order and
// in one signal.
const QString kBasket = QString::number(FileRow::BasketRole) + ',' + QString::number(FileRow::BasketCoverRole);

}  // namespace

// The large files as the rows of their page: what each row shows, the tick through the
// handler (never on a file under a never rule), the basket button's state, and the least
// each change tells the views.
class BigFilesModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    // The tick requests the model passed to its handler, oldest first.
    QList<QPair<QUuid, bool>> asked;

    // Each test starts with an empty request list. The model is a child of the test object, which
    // deletes it at the end of the run, so the handler's captured pointer stays valid for as long
    // as the model lives.
    BigFilesModel* newModel() {
        asked.clear();
        return new BigFilesModel([this](const QUuid& id, bool on) { asked << qMakePair(id, on); }, this);
    }

private Q_SLOTS:
    // Qt Test runs this before the test functions, so home() and env->root() are set up before a
    // file is built from them.
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    void staysConsistent() {
        auto* model = newModel();
        // The tester listens to the model's signals and checks its indexes and row counts after
        // each one; a broken rule fails this test although few values are compared here.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<BigFile> files{bigFile("Movies/a.mov", 900'000), bigFile("Documents/b.zip", 800'000, true),
                             bigFile("Downloads/c.dmg", 700'000), bigFile("d", 600'000)};
        model->setFiles(files);
        files[0].selected = true;
        model->setFiles(files);
        model->setBasket({{files[2].path, 1}, {home() + QStringLiteral("/Movies"), 2}});
        // Drops the two middle rows while a basket is set; the next call puts them back between
        // the rows that stayed.
        model->setFiles({files[0], files[3]});
        model->setFiles(files);
        QList<BigFile> reversed(files.rbegin(), files.rend());
        model->setFiles(reversed);
        model->setBasket({});
        model->setFiles({});
        QCOMPARE(model->rowCount(), 0);
        model->setFiles(files);
        QCOMPARE(model->rowCount(), 4);
    }

    // Refreshes keep the rows a view knows on their files, and tell every change.
    void followsEveryChange() {
        ListChanges<BigFile> lists;
        lists.rows = {bigFile("Movies/a.mov", 900'000), bigFile("Documents/b.zip", 800'000, true),
                      bigFile("Downloads/c.dmg", 700'000), bigFile("d", 600'000)};
        // Copied rows keep their ids, so the edits below are changes to known files and not new
        // files. They cover a tick, a size and a path, from which several roles are derived.
        lists.edited = lists.rows;
        lists.edited[0].selected = true;
        lists.edited[2].kb = 650'000;
        lists.edited[3].path = home() + QStringLiteral("/Library/Caches/d");
        lists.others = {bigFile("e.iso", 10), bigFile("f.iso", 5)};
        runListChanges<BigFilesModel>([] { return std::make_unique<BigFilesModel>(nullptr); },
                                      [](BigFilesModel& m, const QList<BigFile>& l) { m.setFiles(l); }, lists,
                                      ListWatch::byRoles({FileRow::IdRole}));
    }

    void roles() {
        const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        Hooks hooks;
        // With the clock fixed, the relative date worked out by the model and the one expected
        // below are counted from the same moment.
        hooks.clockAt(now);
        BigFile movie = bigFile("Videos/Trip.MKV", 2'000'000, true);
        movie.opened = now.addDays(-3);
        BigFile thesis = bigFile("Documents/thesis.zip", 1'000'000, true);
        BigFile cache = bigFile("Library/Caches/Yarn/pkg.tgz", 500'000);
        BigFile outside = bigFile("x.iso", 10);
        outside.path = env->root() + QStringLiteral("/x.iso");
        auto* model = newModel();
        model->setFiles({movie, thesis, cache, outside});

        const QModelIndex m = model->index(0);
        QCOMPARE(m.data().toString(), QStringLiteral("Trip.MKV"));
        QCOMPARE(m.data(FileRow::IdRole).toUuid(), movie.id);
        QCOMPARE(m.data(FileRow::PathRole).toString(), movie.path);
        QCOMPARE(m.data(FileRow::DisplayPathRole).toString(), QStringLiteral("~/Videos/Trip.MKV"));
        QCOMPARE(m.data(FileRow::SizeTextRole).toString(), fmt(2'000'000));
        QCOMPARE(m.data(FileRow::KindRole).toInt(), int(FileKind::video));
        QCOMPARE(m.data(FileRow::AdviceRole).toString(), fileKindWhy(FileKind::video));
        QCOMPARE(m.data(FileRow::OpenedTextRole).toString(), relDate(now.addDays(-3)));
        // No rule covers this path, so the level is invalid and the advice above falls back to the
        // text for the file's kind.
        QVERIFY(!m.data(FileRow::LevelRole).isValid());
        QVERIFY(!m.data(FileRow::LockedRole).toBool());
        QCOMPARE(m.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(model->flags(m) & Qt::ItemIsUserCheckable);
        QCOMPARE(m.data(FileRow::BasketRole).toInt(), int(BasketMark::add));

        // Under a never rule: locked, no tick box, no basket button, the rule's advice.
        const QModelIndex t = model->index(1);
        QVERIFY(t.data(FileRow::LockedRole).toBool());
        QCOMPARE(t.data(FileRow::LevelRole).toInt(), int(Level::never));
        QCOMPARE(t.data(FileRow::AdviceRole).toString(), ruleFor(thesis.path)->why);
        // The file was handed over as selected, yet the row gives no check state at all: the rule
        // outweighs the selection.
        QVERIFY(!t.data(Qt::CheckStateRole).isValid());
        QVERIFY(!(model->flags(t) & Qt::ItemIsUserCheckable));
        QCOMPARE(t.data(FileRow::BasketRole).toInt(), int(BasketMark::unavailable));
        QVERIFY(!model->setData(t, Qt::Unchecked, Qt::CheckStateRole));

        // Under a safe rule: its pill and reason; selectable.
        const QModelIndex c = model->index(2);
        QCOMPARE(c.data(FileRow::LevelRole).toInt(), int(Level::safe));
        QCOMPARE(c.data(FileRow::AdviceRole).toString(), ruleFor(cache.path)->why);
        QCOMPARE(c.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(c.data(FileRow::KindRole).toInt(), int(FileKind::archive));

        // Outside the home folder: no basket button; no date: "—".
        const QModelIndex o = model->index(3);
        QCOMPARE(o.data(FileRow::BasketRole).toInt(), int(BasketMark::unavailable));
        QCOMPARE(o.data(FileRow::OpenedTextRole).toString(), QStringLiteral("—"));
        QCOMPARE(o.data(FileRow::DisplayPathRole).toString(), outside.path);

        // A tick asks the handler and changes nothing here.
        QVERIFY(model->setData(c, Qt::Checked, Qt::CheckStateRole));
        // 5 is no check state, and the display role cannot be edited; both are refused. The single
        // entry in the request list shows that these two, and the refused tick on the locked row,
        // did not reach the handler.
        QVERIFY(!model->setData(c, 5, Qt::CheckStateRole));
        QVERIFY(!model->setData(c, true, Qt::DisplayRole));
        QCOMPARE(asked, (QList<QPair<QUuid, bool>>{{cache.id, true}}));
        QCOMPARE(c.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // The basket button follows the basket: an entry, a path held by its folder entry
    // (which the cover names), a free path; only rows whose hold changed are told.
    void basketMarks() {
        const QList<BigFile> files{bigFile("Movies/a.mov", 30), bigFile("Movies/b.mov", 20),
                                   bigFile("Downloads/c.zip", 10)};
        auto* model = newModel();
        model->setFiles(files);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy none(model, &QAbstractItemModel::modelReset);

        model->setBasket({{files[2].path, 10}});
        // The spy is cleared before each later step that sends signals, so every comparison sees
        // just the changes of its own step.
        QCOMPARE(signalled(changed, none, none, none), QStringList{"2-2:" + kBasket});
        QCOMPARE(model->index(2).data(FileRow::BasketRole).toInt(), int(BasketMark::remove));

        changed.clear();
        const QString movies = home() + QStringLiteral("/Movies");
        model->setBasket({{files[2].path, 10}, {movies, 50}});
        // The folder entry covers rows 0 and 1, which are neighbours and are told as one run,
        // "0-1". Row 2 keeps its own entry and is left out.
        QCOMPARE(signalled(changed, none, none, none), QStringList{"0-1:" + kBasket});
        QCOMPARE(model->index(0).data(FileRow::BasketRole).toInt(), int(BasketMark::covered));
        QCOMPARE(model->index(0).data(FileRow::BasketCoverRole).toString(), movies);
        // A file that is itself in the basket has no covering folder to name.
        QCOMPARE(model->index(2).data(FileRow::BasketCoverRole).toString(), QString());

        changed.clear();
        model->setBasket({{files[2].path, 10}, {movies, 50}});
        QVERIFY(changed.isEmpty());
        // Taking out the file's own entry frees row 2; the folder still holds rows 0 and 1, so
        // nothing is sent for them.
        model->setBasket({{movies, 50}});
        QCOMPARE(signalled(changed, none, none, none), QStringList{"2-2:" + kBasket});
        QCOMPARE(model->index(2).data(FileRow::BasketRole).toInt(), int(BasketMark::add));
        QCOMPARE(none.size(), 0);
    }

    void finestSignal_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("same files") << "same" << QStringList{};
        QTest::newRow("ticks of rows 0, 1 and 3") << "tick" << QStringList{"0-1:" + kCheck, "3-3:" + kCheck};
        QTest::newRow("a file moved to the Trash") << "gone" << QStringList{"-2-2"};
        // Removal runs from the end: with rows 0 to 3 shown and 0 and 2 kept, row 3 goes first and
        // row 1 is still row 1. From the front, the second removal would read "-2-2".
        QTest::newRow("a filter narrows to two runs") << "narrow" << QStringList{"-3-3", "-1-1"};
        QTest::newRow("a filter widens") << "widen" << QStringList{"+1-1"};
        QTest::newRow("sorted otherwise") << "sort" << QStringList{"layout"};
        QTest::newRow("a new search") << "search" << QStringList{"reset"};
    }
    void finestSignal() {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        QList<BigFile> files{bigFile("a.mov", 4), bigFile("b.mov", 3), bigFile("c.mov", 2), bigFile("d.mov", 1)};
        auto* model = newModel();
        model->setFiles(change == "widen" ? QList<BigFile>{files[0], files[2], files[3]} : files);
        // The spies are attached after the first setFiles, so filling the model is not counted.
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy layout(model, &QAbstractItemModel::layoutChanged);
        if (change == "same") model->setFiles(files);
        if (change == "tick") {
            for (int i : {0, 1, 3}) files[i].selected = true;
            model->setFiles(files);
        }
        if (change == "gone") model->setFiles({files[0], files[1], files[3]});
        if (change == "narrow") model->setFiles({files[0], files[2]});
        if (change == "widen") model->setFiles(files);
        if (change == "sort") model->setFiles({files[3], files[2], files[1], files[0]});
        if (change == "search") {
            QList<BigFile> again;
            for (const BigFile& f : files) again << bigFile(QFileInfo(f.path).fileName(), f.kb);
            model->setFiles(again);  // the same paths under new ids
        }
        QStringList seen = signalled(changed, inserted, removed, reset);
        // Added once, however many layout changes were sent; it shows that sorting moves the rows
        // without removals, insertions or a reset.
        if (!layout.isEmpty()) seen << QStringLiteral("layout");
        QCOMPARE(seen, expected);
        // The signals alone could be right over wrong data, so the ticks are read back too: rows
        // 0, 1 and 3 in the tick case, none in the others.
        for (int r = 0; r < model->rowCount(); ++r)
            QCOMPARE(model->index(r).data(Qt::CheckStateRole).toInt() == Qt::Checked, change == "tick" && r != 2);
    }
};

QTEST_GUILESS_MAIN(BigFilesModelTest)
#include "tst_bigfilesmodel.moc"

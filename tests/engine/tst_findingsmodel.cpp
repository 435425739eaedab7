/*
 * Hands FindingsModel whole lists of items through setItems, then looks at the signals it sends
 * and at what its rows answer to data, flags and setData. Spies gather the signals and two helpers
 * turn them into short strings, so a table row can name the expected ones and a test can compare
 * them in one step. Where a test counts signals, its spies are made after the first fill, or that
 * fill would be counted too. Ticks leave the model through the handler given by newModel, which
 * notes them in a shared list and changes nothing in the model.
 */
#include "core/Home.h"
#include "engine/FindingsModel.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/ListChanges.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// Works on its own copy of the list, so the caller's items keep their old selection and can be set
// again later. The rows must be valid indexes of the list.
QList<Item> withSelected(QList<Item> items, const QList<int>& rows, bool on) {
    for (int r : rows) items[r].selected = on;
    return items;
}

// Every signal that tells a view its rows moved, came or went.
struct StructureSpies {
    // Counting starts here, so changes made to the model before this object exists are not seen.
    explicit StructureSpies(QAbstractItemModel* m)
        : reset(m, &QAbstractItemModel::modelReset),
          layout(m, &QAbstractItemModel::layoutChanged),
          inserted(m, &QAbstractItemModel::rowsInserted),
          removed(m, &QAbstractItemModel::rowsRemoved),
          moved(m, &QAbstractItemModel::rowsMoved) {}
    // Sums signals, not rows: one rowsInserted for five rows counts as one.
    int count() const { return int(reset.size() + layout.size() + inserted.size() + removed.size() + moved.size()); }
    // As words: "reset", "layout", "moved", "-first-last", "+first-last".
    QStringList seen() const {
        // Words are grouped by kind of signal, not by the time they came. A replaced row gives
        // "-0-0" before "+0-0" whichever was sent first.
        QStringList out;
        for (int i = 0; i < reset.size(); ++i) out << QStringLiteral("reset");
        for (int i = 0; i < layout.size(); ++i) out << QStringLiteral("layout");
        for (int i = 0; i < moved.size(); ++i) out << QStringLiteral("moved");
        // Arguments 1 and 2 are the first and last row, both included; argument 0 is the parent,
        // which a flat list does not need. Removing row 2 alone gives "-2-2".
        for (const auto& a : removed) out << QStringLiteral("-%1-%2").arg(a[1].toInt()).arg(a[2].toInt());
        for (const auto& a : inserted) out << QStringLiteral("+%1-%2").arg(a[1].toInt()).arg(a[2].toInt());
        return out;
    }
    QSignalSpy reset, layout, inserted, removed, moved;
};

// The rows and roles of each dataChanged signal, as "first-last:role,role" ("*" for all).
QStringList changes(const QSignalSpy& spy) {
    QStringList out;
    // The arguments of dataChanged are the top index, the bottom index and the list of roles. Qt
    // takes an empty role list to mean that any role may have changed, hence the star.
    for (const QList<QVariant>& args : spy) {
        QStringList roles;
        for (int r : args[2].value<QList<int>>()) roles << QString::number(r);
        out << QStringLiteral("%1-%2:%3")
                   .arg(args[0].toModelIndex().row())
                   .arg(args[1].toModelIndex().row())
                   .arg(roles.isEmpty() ? QStringLiteral("*") : roles.join(','));
    }
    return out;
}

// Roles in the decimal form that changes() writes, so the tables can join them into the expected
// strings.
const QString kCheck = QString::number(Qt::CheckStateRole);
const QString kTrail = QString::number(FindingsModel::TrailRole);

}  // namespace

class FindingsModelTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    // What the handler was asked, in call order: the row's id and the wanted tick.
    QList<QPair<QUuid, bool>> asked;

    // Empties the record first, so a test sees the ticks of its own model. The test object is the
    // parent and deletes the model, so callers must not.
    FindingsModel* newModel() {
        asked.clear();
        return new FindingsModel([this](const QUuid& id, bool on) { asked << qMakePair(id, on); }, this);
    }

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    // The tester checks every signal and answer of the model through a life of sets,
    // reorders, selections, a removal in progress and an empty list.
    void staysConsistent() {
        auto* model = newModel();
        // Attached while the model is still empty, so the first fill is checked as well. In QtTest
        // mode a broken model rule fails the test instead of stopping the program.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<Item> items{Finding("Library/Caches/Yarn").kb(61000),
                                Finding("Library/Caches/Homebrew").selected().kb(61000),
                                Finding("Downloads").caution().kb(61000),
                                Finding("Library/Application Support/X").caution().orphan().kb(61000),
                                Finding(".cellar").caution().noDelete().kb(61000),
                                Finding("tmp-1").inUse().kb(61000),
                                Finding("Documents").never().kb(61000)};
        model->setItems(items, std::nullopt, {});
        QCOMPARE(model->rowCount(), items.size());
        // Ticks are set on rows 0, 2 and 3 of a copy; the next call passes the plain items and so
        // takes them off again.
        model->setItems(withSelected(items, {0, 2, 3}, true), std::nullopt, {});
        // The first path is the one being deleted now, and the set holds it together with a second
        // path that still waits.
        model->setItems(items, items[0].path, {items[0].path, items[1].path});
        QList<Item> reordered = items;
        std::reverse(reordered.begin(), reordered.end());
        model->setItems(reordered, std::nullopt, {});
        // Drops the first two rows of the reversed list, Documents and tmp-1, and leaves five.
        model->setItems(reordered.mid(2), std::nullopt, {});
        model->setItems({}, std::nullopt, {});
        QCOMPARE(model->rowCount(), 0);
        model->setItems(items, std::nullopt, {});
        QCOMPARE(model->rowCount(), items.size());
    }

    // Refreshes keep the rows a view knows on their findings, and tell every change.
    void followsEveryChange() {
        ListChanges<Item> lists;
        lists.rows = {Finding("a").kb(61000), Finding("b").caution().kb(62000), Finding("c").never().kb(63000),
                      Finding("d").inUse().kb(64000)};
        // The edited list keeps the ids and changes one field in each of three rows: the
        // selection, the size and the reason. Row 3 stays as it was.
        lists.edited = withSelected(lists.rows, {0}, true);
        lists.edited[1].kb = 1000;
        lists.edited[2].why = QStringLiteral("khác");
        lists.others = {Finding("e").kb(61000), Finding("f").kb(61000)};
        // No handler is given, since nothing is ticked here. Rows are told apart by IdRole, which
        // an edit leaves alone.
        runListChanges<FindingsModel>([] { return std::make_unique<FindingsModel>(nullptr); },
                                      [](FindingsModel& m, const QList<Item>& l) { m.setItems(l, std::nullopt, {}); },
                                      lists, ListWatch::byRoles({FindingsModel::IdRole}));
    }

    // What a row answers for each role; the tick only on rows that have a box.
    void roles() {
        auto* model = newModel();
        const Item orphan = Finding("Library/Application Support/Ứng dụng").caution().orphan().selected().kb(61000);
        model->setItems({orphan, Finding("Documents").never().kb(61000), Finding("tmp-1").inUse().kb(61000)},
                        std::nullopt, {});
        const QModelIndex row = model->index(0);
        QCOMPARE(row.data().toString(), QStringLiteral("Ứng dụng"));
        QCOMPARE(row.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(row.data(FindingsModel::IdRole).toUuid(), orphan.id);
        QCOMPARE(row.data(FindingsModel::PathRole).toString(), orphan.path);
        QCOMPARE(row.data(FindingsModel::DisplayPathRole).toString(),
                 QStringLiteral("~/Library/Application Support/Ứng dụng"));
        QCOMPARE(row.data(FindingsModel::ReasonRole).toString(), orphan.why);
        // Sizes are held in units of 1024 bytes and shown in decimal units: 61000 × 1024 is
        // 62,464,000 bytes, so 62 MB.
        QCOMPARE(row.data(FindingsModel::SizeTextRole).toString(), QStringLiteral("62 MB"));
        QCOMPARE(row.data(FindingsModel::LevelRole).toInt(), int(Level::caution));
        QVERIFY(row.data(FindingsModel::OrphanRole).toBool());
        QVERIFY(!row.data(FindingsModel::InUseRole).toBool());
        QCOMPARE(row.data(FindingsModel::LeadRole).toInt(), int(RowLead::checkbox));
        QCOMPARE(row.data(FindingsModel::TrailRole).toInt(), int(RowTrail::reveal));
        QVERIFY(model->flags(row) & Qt::ItemIsUserCheckable);

        // A row without a box must give no check state at all, not Unchecked, because views draw a
        // box for any valid value.
        for (int r : {1, 2}) {
            QVERIFY(!model->index(r).data(Qt::CheckStateRole).isValid());
            QVERIFY(!(model->flags(model->index(r)) & Qt::ItemIsUserCheckable));
        }
        QCOMPARE(model->index(1).data(FindingsModel::LeadRole).toInt(), int(RowLead::lock));
        QCOMPARE(model->index(2).data(FindingsModel::LeadRole).toInt(), int(RowLead::hourglass));
        QVERIFY(model->index(2).data(FindingsModel::InUseRole).toBool());
    }

    // Updates in place tell the views only which rows changed, and in what; rows that
    // move, go or come are told as such; a reset comes only with other findings.
    void finestSignal_data() {
        // The number picks the edit made in finestSignal. The expected strings belong to that
        // edit, so both places must change together.
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("signalled");  // dataChanged ranges and roles
        QTest::addColumn<QStringList>("structure");
        QTest::newRow("same findings") << 0 << QStringList{} << QStringList{};
        // Row 2 did not change, so it splits the signal in two: 0-1 and 3-3.
        QTest::newRow("selection of rows 0, 1 and 3")
            << 1 << QStringList{"0-1:" + kCheck, "3-3:" + kCheck} << QStringList{};
        QTest::newRow("removal of row 2 starts") << 2 << QStringList{"2-2:" + kTrail} << QStringList{};
        // Two differences in one row come as one signal that names both roles, with the check
        // state first.
        QTest::newRow("row 1 selected and waiting")
            << 3 << QStringList{"1-1:" + kCheck + "," + kTrail} << QStringList{};
        QTest::newRow("size of row 3") << 4 << QStringList{"3-3:*"} << QStringList{};
        QTest::newRow("two rows swap") << 5 << QStringList{} << QStringList{"layout"};
        QTest::newRow("a row goes") << 6 << QStringList{} << QStringList{"-2-2"};
        // The path stays and the id is new, which makes it another finding: the old row goes and a
        // new one comes in its place.
        QTest::newRow("a finding replaced by a new one") << 7 << QStringList{} << QStringList{"-0-0", "+0-0"};
        QTest::newRow("other findings") << 8 << QStringList{} << QStringList{"reset"};
    }
    void finestSignal() {
        QFETCH(int, change);
        QFETCH(QStringList, signalled);
        QFETCH(QStringList, structure);
        auto* model = newModel();
        QList<Item> items{Finding("a").kb(61000), Finding("b").kb(61000), Finding("c").kb(61000),
                          Finding("d").kb(61000)};
        // This fill comes before the spies, so the signals below belong to the second setItems
        // alone.
        model->setItems(items, std::nullopt, {});
        QSignalSpy data(model, &QAbstractItemModel::dataChanged);
        StructureSpies spies(model);

        std::optional<QString> deletingPath;
        QSet<QString> deleting;
        // Change 0 has no case: the same list is set again, and the model must stay silent.
        switch (change) {
        case 1: items = withSelected(items, {0, 1, 3}, true); break;
        case 2: deletingPath = items[2].path, deleting = {items[2].path}; break;
        case 3: items[1].selected = true, deleting = {items[1].path}; break;
        // One unit more leaves the size text at 62 MB, yet the row must still be told as changed.
        case 4: items[3].kb += 1; break;
        case 5: items.swapItemsAt(1, 2); break;
        case 6: items.removeAt(2); break;
        case 7: items[0].id = QUuid::createUuid(); break;
        case 8: items = {Finding("e").kb(61000)}; break;
        }
        model->setItems(items, deletingPath, deleting);

        QCOMPARE(changes(data), signalled);
        QCOMPARE(spies.seen(), structure);
        QCOMPARE(model->items().size(), items.size());
        // Correct signals are not enough: after each edit the rows must also stand in the order of
        // the new list, with its ids and ticks.
        for (int r = 0; r < items.size(); ++r) {
            QCOMPARE(model->index(r).data(FindingsModel::IdRole).toUuid(), items[r].id);
            QCOMPARE(model->index(r).data(Qt::CheckStateRole).toInt(),
                     int(items[r].selected ? Qt::Checked : Qt::Unchecked));
        }
    }

    // A tick asks the handler with the row's id; the row shows the new value only once the
    // findings come back with it.
    void tickAsksTheHandler() {
        auto* model = newModel();
        QList<Item> items{Finding("a").kb(61000), Finding("b").selected().kb(61000)};
        model->setItems(items, std::nullopt, {});
        // True means that the request was passed on, not that the row has changed.
        QVERIFY(model->setData(model->index(0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(1), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(asked, (QList<QPair<QUuid, bool>>{{items[0].id, true}, {items[1].id, false}}));
        QCOMPARE(model->index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(model->index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        // Neither a mixed value nor another role is a tick.
        QVERIFY(!model->setData(model->index(0), Qt::PartiallyChecked, Qt::CheckStateRole));
        QVERIFY(!model->setData(model->index(0), QStringLiteral("x"), Qt::DisplayRole));
        QCOMPARE(asked.size(), 2);
    }

    // Rows without a tick box refuse a tick and never reach the handler.
    void tickRefused_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("never") << "n";
        QTest::newRow("kept on purpose") << "cL";
        QTest::newRow("in use") << "sU";
    }
    void tickRefused() {
        QFETCH(QString, code);
        auto* model = newModel();
        model->setItems({Finding("x").code(code).kb(61000)}, std::nullopt, {});
        // A refused tick must leave no trace: no request to the handler and no dataChanged to the
        // views.
        QSignalSpy data(model, &QAbstractItemModel::dataChanged);
        QVERIFY(!model->setData(model->index(0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(asked.isEmpty());
        QVERIFY(data.isEmpty());
    }

    // The review lists' rules for the leading control: a box on every row of a list to
    // choose from, one that cannot be ticked for a finding that cannot be chosen; no box
    // at all on a list only looked at.
    void leadRules_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("lead");
        QTest::addColumn<bool>("tickable");
        QTest::addColumn<bool>("showsTick");  // answers Qt::CheckStateRole
        // Enum values travel through the table as int and are cast back to LeadRule in the test.
        const int pick = int(LeadRule::reviewPickable), look = int(LeadRule::reviewOnly);
        QTest::newRow("choose: selectable") << pick << "c+" << int(RowLead::checkbox) << true << true;
        // A locked box still answers the check state, so it is drawn, but it lacks the checkable
        // flag and refuses setData.
        QTest::newRow("choose: kept") << pick << "sL+" << int(RowLead::lockedBox) << false << true;
        QTest::newRow("choose: in use") << pick << "sU" << int(RowLead::lockedBox) << false << true;
        QTest::newRow("look: protected") << look << "n" << int(RowLead::none) << false << false;
        QTest::newRow("look: selectable") << look << "s+" << int(RowLead::none) << false << false;
    }
    void leadRules() {
        QFETCH(int, rule);
        QFETCH(QString, code);
        QFETCH(int, lead);
        QFETCH(bool, tickable);
        QFETCH(bool, showsTick);
        auto* model = newModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const Item it = Finding("x").code(code).kb(61000);
        model->setItems({it}, std::nullopt, {});
        // Until a rule is set, the model leads each row as rowLead does. The signal expected
        // further down is worked out from this same value.
        QCOMPARE(model->index(0).data(FindingsModel::LeadRole).toInt(), int(rowLead(it)));

        // A new rule shows at the next set, on the same row.
        model->setLeadRule(LeadRule(rule));
        // Made after the rule is set, so it records what the next setItems sends.
        QSignalSpy data(model, &QAbstractItemModel::dataChanged);
        StructureSpies structure(model);
        model->setItems({it}, std::nullopt, {});
        QCOMPARE(structure.count(), 0);
        // If the rule gives the lead the row already had, nothing may be sent. Otherwise the whole
        // row is told as changed, since lead, flags and check state can all differ.
        QCOMPARE(changes(data), lead == int(rowLead(it)) ? QStringList{} : QStringList{"0-0:*"});
        const QModelIndex row = model->index(0);
        QCOMPARE(row.data(FindingsModel::LeadRole).toInt(), lead);
        QCOMPARE(bool(model->flags(row) & Qt::ItemIsUserCheckable), tickable);
        QCOMPARE(row.data(Qt::CheckStateRole).isValid(), showsTick);
        if (showsTick) QCOMPARE(row.data(Qt::CheckStateRole).toInt(), int(it.selected ? Qt::Checked : Qt::Unchecked));
        QCOMPARE(model->setData(row, Qt::Checked, Qt::CheckStateRole), tickable);
        // The handler is reached once for a tickable row and not at all for the others, in step
        // with what setData returned.
        QCOMPARE(asked.size(), tickable ? 1 : 0);
    }
};

// These tests need no widgets, so they run on a core application without a display.
QTEST_GUILESS_MAIN(FindingsModelTest)
#include "tst_findingsmodel.moc"

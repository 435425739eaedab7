/*
 * Checks which signals a list model built on ListRows sends when one list replaces another. A
 * small model parses rows from short strings and hands them to showRows() with a key function and
 * a function naming the changed roles; a recorder turns the model's signals into text in the order
 * they arrive. The table pairs two lists with the expected text, and the test shows the first,
 * starts recording, shows the second, then compares the signals, the final rows and the persistent
 * indexes taken in between.
 */
#include "core/ListRows.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QtTest>

using namespace vantrel;

namespace {

// Rows written "a1" or "a1+": a key letter, a value digit, and a tick.
class LetterRows : public ListRows {
    Q_OBJECT
public:
    using ListRows::ListRows;

    // The first letter is a row's identity: "b1" and "b2" are one row with a new value, "b1" and
    // "d1" are two rows. Empty parts must be skipped, since at(0) needs at least one character; an
    // empty string thus gives an empty list.
    void show(const QString& list) {
        showRows(
            rows_, list.split(QLatin1Char(' '), Qt::SkipEmptyParts), [](const QString& r) { return r.at(0); },
            [](const QString& a, const QString& b) -> RowRoles {
                // The value's role is added before the tick's, the order the table expects: "d1"
                // to "d2+" differs in both and is told as "DT".
                return RoleChanges()
                    .add(a.mid(1, 1) != b.mid(1, 1), {Qt::DisplayRole})
                    .add(a.endsWith(QLatin1Char('+')) != b.endsWith(QLatin1Char('+')), {Qt::CheckStateRole});
            });
    }
    QString shown() const { return rows_.join(QLatin1Char(' ')); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        // The lookups below index rows_ directly, so the index has to be checked first.
        if (!holds(index)) return {};
        if (role == Qt::DisplayRole) return rows_[index.row()];
        if (role == Qt::CheckStateRole)
            return rows_[index.row()].endsWith(QLatin1Char('+')) ? Qt::Checked : Qt::Unchecked;
        return {};
    }

private:
    QStringList rows_;
};

// Every signal that tells the views about rows, in the order told: "reset", "layout",
// "-first-last", "+first-last", "~first-last" with the roles' letters (D display, T tick).
void recordSignals(LetterRows& model, QStringList& out) {
    QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [&out] { out << QStringLiteral("reset"); });
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, &model, [&out] { out << QStringLiteral("layout"); });
    // No table entry expects "moved": a reorder must arrive as "layout", and a move signal would
    // fail the comparison.
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, &model, [&out] { out << QStringLiteral("moved"); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model, [&out](const QModelIndex&, int first, int last) {
        out << QStringLiteral("-%1-%2").arg(first).arg(last);
    });
    QObject::connect(
        &model, &QAbstractItemModel::rowsInserted, &model,
        [&out](const QModelIndex&, int first, int last) { out << QStringLiteral("+%1-%2").arg(first).arg(last); });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
                     [&out](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         QString letters;
                         for (int role : roles)
                             letters += role == Qt::DisplayRole ? QLatin1Char('D') : QLatin1Char('T');
                         out << QStringLiteral("~%1-%2 %3").arg(from.row()).arg(to.row()).arg(letters);
                     });
}

}  // namespace

// The list-model base: what each change of list tells the views, and that an index a view
// keeps follows its row through it.
class ListRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tellsTheLeast_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("same rows") << "a1 b1 c1"
                                   << "a1 b1 c1" << QStringList{};
        QTest::newRow("a value") << "a1 b1 c1"
                                 << "a1 b2 c1" << QStringList{"~1-1 D"};
        // Neighbouring rows share one signal only if their changed roles match: a and b gain a
        // tick (T), c a new value (D), d both, so three signals cover four rows.
        QTest::newRow("runs of the same roles") << "a1 b1 c1 d1 e1"
                                                << "a1+ b1+ c2 d2+ e1" << QStringList{"~0-1 T", "~2-2 D", "~3-3 DT"};
        QTest::newRow("one gone") << "a1 b1 c1 d1"
                                  << "a1 b1 d1" << QStringList{"-2-2"};
        // Removing from the end keeps the earlier row numbers valid: d and e go as 3-4, and a is
        // still row 0 afterwards.
        QTest::newRow("two runs gone, the last first") << "a1 b1 c1 d1 e1 f1"
                                                       << "b1 c1 f1" << QStringList{"-3-4", "-0-0"};
        QTest::newRow("all gone") << "a1 b1 c1"
                                  << "" << QStringList{"-0-2"};
        // Insertions run from the front, numbered in the list as it then stands: once a is in, c
        // belongs at row 2.
        QTest::newRow("some came") << "b1 d1"
                                   << "a1 b1 c1 d1" << QStringList{"+0-0", "+2-2"};
        QTest::newRow("from nothing") << ""
                                      << "a1 b1" << QStringList{"+0-1"};
        QTest::newRow("one replaced by another") << "a1 b1 c1"
                                                 << "a1 b1 d1" << QStringList{"-2-2", "+2-2"};
        QTest::newRow("gone, came and changed") << "a1 b1 c1"
                                                << "a2 c1 d1" << QStringList{"-1-1", "+2-2", "~0-0 D"};
        QTest::newRow("two swap") << "a1 b1 c1"
                                  << "a1 c1 b1" << QStringList{"layout"};
        QTest::newRow("reversed and changed") << "a1 b1 c1"
                                              << "c2 b1 a1" << QStringList{"layout", "~0-0 D"};
        // Shows the full order: c leaves row 2, then a row 0; the remaining b d is reordered to d
        // b; last, e enters at 0. Changed values are told after all of these, as the entries above
        // show.
        QTest::newRow("reordered, gone and came") << "a1 b1 c1 d1"
                                                  << "e1 d1 b1" << QStringList{"-2-2", "-0-0", "layout", "+0-0"};
        // a, c, e, g, i, k, m and o go, eight separate runs; in the next entry q goes too, and the
        // ninth run turns the whole change into one reset.
        QTest::newRow("eight runs are told")
            << "a1 b1 c1 d1 e1 f1 g1 h1 i1 j1 k1 l1 m1 n1 o1 p1 q1"
            << "b1 d1 f1 h1 j1 l1 n1 p1 q1"
            << QStringList{"-14-14", "-12-12", "-10-10", "-8-8", "-6-6", "-4-4", "-2-2", "-0-0"};
        QTest::newRow("nine are not") << "a1 b1 c1 d1 e1 f1 g1 h1 i1 j1 k1 l1 m1 n1 o1 p1 q1 r1 s1"
                                      << "b1 d1 f1 h1 j1 l1 n1 p1 r1 s1" << QStringList{"reset"};
        // Two filled lists with no key in common give a reset, while filling an empty list or
        // emptying a full one is still told as rows.
        QTest::newRow("nothing kept") << "a1 b1"
                                      << "c1 d1" << QStringList{"reset"};
        // With a repeated key, rows can't be matched one to one, so a duplicate in either list
        // gives a reset.
        QTest::newRow("a key twice") << "a1 b1"
                                     << "a1 b1 a2" << QStringList{"reset"};
        QTest::newRow("a key twice before") << "a1 a2"
                                            << "a1" << QStringList{"reset"};
    }
    void tellsTheLeast() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, told);
        LetterRows model;
        // Attached before the first show(), so Qt's own consistency checks cover the initial fill
        // too and report failures as test failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.show(before);
        QList<QPersistentModelIndex> kept;
        for (int r = 0; r < model.rowCount(); ++r) kept << QPersistentModelIndex(model.index(r));

        QStringList seen;
        // Connected only after the first list is in place, so its insertion isn't counted.
        recordSignals(model, seen);
        model.show(after);
        QCOMPARE(seen, told);
        QCOMPARE(model.shown(), after);

        // An index a view holds stays on its row wherever the row went, and is let go
        // only with the row (or with a reset).
        const bool reset = told == QStringList{"reset"};
        const QStringList old = before.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < old.size(); ++i) {
            // Searching the whole text for the letter is enough, because values are digits and
            // ticks are "+"; -1 means the row is gone.
            const qsizetype now = after.indexOf(old[i].at(0));
            if (reset || now < 0) {
                QVERIFY(!kept[i].isValid());
                continue;
            }
            QVERIFY(kept[i].isValid());
            // Only the key is compared, as the row's value may have changed on the way.
            QCOMPARE(kept[i].data().toString().at(0), old[i].at(0));
        }
    }
};

QTEST_GUILESS_MAIN(ListRowsTest)
#include "tst_listrows.moc"

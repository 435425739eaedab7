#include "fixtures/WidgetQuery.h"
#include "kit/RowDelegate.h"
#include "kit/RowPlacement.h"
#include "kit/ScrollingListView.h"
#include "kit/TextStyle.h"

#include <QAccessible>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

namespace {

constexpr int kTitleRole = Qt::DisplayRole;
constexpr int kNoteRole = Qt::UserRole + 1;
constexpr int kSizeRole = Qt::UserRole + 2;

// A list as the program describes one: a tick box, the title with a pill and a note under
// it, a size column, and a remove button that works only on rows that may be removed.
RowColumns columns(QStringList* removed) {
    RowColumns c;
    c.pad = QMargins(10, 6, 10, 6);
    c.align = RowAlign::centre;
    c.lineGap = 2;
    c.fixedHeight = [] { return 56; };
    RowCell tick;
    tick.width = 22;
    tick.height = 20;
    tick.gap = 8;
    tick.look = [](const QModelIndex&) { return tickLook(); };
    tick.action.kind = RowAction::Kind::toggle;
    c.lead << tick;
    RowCell remove;
    remove.width = 20;
    remove.height = 20;
    remove.gap = 8;
    remove.look = [](const QModelIndex& index) {
        RowLook look = symbolLook(QStringLiteral("xmark.circle"));
        look.side = 14;
        look.acts = index.data(kNoteRole).toString() != QLatin1String("kept");
        look.tip = QStringLiteral("Remove ") + index.data(kTitleRole).toString();
        return look;
    };
    remove.action = {RowAction::Kind::call, 0,
                     [removed](const QModelIndex& index) { *removed << index.data(kTitleRole).toString(); }};
    RowCell size;
    size.width = 60;
    size.gap = 8;
    size.font = textFont(TextStyle::body);
    size.align = Qt::AlignRight | Qt::AlignVCenter;
    size.look = [](const QModelIndex& index) { return textLook(index.data(kSizeRole).toString()); };
    c.trail << remove << size;
    RowLine title;
    title.text = roleText(kTitleRole);
    title.font = textFont(TextStyle::body);
    title.pills = [](const QModelIndex& index) {
        if (index.data(kNoteRole).toString() != QLatin1String("kept")) return QList<RowPill>{};
        return QList<RowPill>{{QStringLiteral("KEPT"), Theme::blue}};
    };
    title.pillGap = 6;
    title.fit = RowLine::Fit::elideMiddle;
    title.tip = true;
    RowLine note;
    note.text = roleText(kNoteRole);
    note.font = textFont(TextStyle::caption);
    note.color = Theme::secondary;
    c.lines << title << note;
    return c;
}

QStandardItem* row(const QString& title, const QString& note, const QString& size, bool checkable = true) {
    auto* item = new QStandardItem(title);
    item->setData(note, kNoteRole);
    item->setData(size, kSizeRole);
    item->setEditable(false);
    item->setCheckable(checkable);
    if (checkable) item->setCheckState(Qt::Unchecked);
    return item;
}

}  // namespace

// A list described by columns, as a person uses it: where its parts are, clicks and
// Space on them, what the pointer shows, and what a screen reader says.
class RowDelegateTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> host;
    QListView* list = nullptr;
    QStandardItemModel* model = nullptr;
    RowDelegate* delegate = nullptr;
    QStringList removed;

private Q_SLOTS:
    void init() {
        removed.clear();
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        list = new ScrollingListView(host.get());
        model = new QStandardItemModel(list);
        model->appendRow(row(QStringLiteral("alpha"), QStringLiteral("a note"), QStringLiteral("1 MB")));
        model->appendRow(row(QStringLiteral("beta"), QStringLiteral("kept"), QStringLiteral("2 MB")));
        model->appendRow(row(QStringLiteral("gamma"), QString(), QStringLiteral("3 MB"), false));
        delegate = new RowDelegate(columns(&removed), list);
        list->setItemDelegate(delegate);
        list->setModel(model);
        layout->addWidget(list);
        host->resize(500, 300);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    void cleanup() { host.reset(); }

    // The cells sit where the description puts them, whatever the row shows.
    void places() {
        const ListRow alpha = listRow(host.get(), QStringLiteral("alpha"));
        QVERIFY(alpha);
        const QRect r = alpha.rect();
        QCOMPARE(r.height(), 56);
        const RowColumns& c = delegate->columns();
        QCOMPARE(cellRect(c, r, true, 0), QRect(r.x() + 10, r.y() + 18, 22, 20));
        QCOMPARE(cellRect(c, r, false, 0), QRect(r.right() - 10 - 19, r.y() + 18, 20, 20));
        QCOMPARE(cellRect(c, r, false, 1).right(), r.right() - 10 - 20 - 8);
        RowMeasures measures;
        const RowPlaces placed = placeRow(c, r, alpha.index, measures);
        QCOMPARE(placed.lines.size(), 2);
        // The text stack runs between the tick box and the size column.
        QCOMPARE(placed.lines[0].rect.left(), r.x() + 10 + 22 + 8);
        QCOMPARE(placed.lines[0].rect.right(), cellRect(c, r, false, 1).left() - 8 - 1);
        QVERIFY(placed.lines[1].rect.top() > placed.lines[0].rect.bottom());
    }

    // A click on the tick box asks the model for the other value; one on a box of a row
    // that cannot be ticked, or on the title, does nothing; the button runs its action
    // only where it acts; Space ticks the current row.
    void clicks_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("state");  // the check state after
        QTest::addColumn<QStringList>("removes");
        QTest::newRow("box") << "alpha" << "lead" << int(Qt::Checked) << QStringList{};
        QTest::newRow("box twice") << "alpha" << "lead2" << int(Qt::Unchecked) << QStringList{};
        QTest::newRow("box of a row without one") << "gamma" << "lead" << -1 << QStringList{};
        QTest::newRow("title") << "alpha" << "title" << int(Qt::Unchecked) << QStringList{};
        QTest::newRow("button") << "alpha" << "trail" << int(Qt::Unchecked) << QStringList{"alpha"};
        QTest::newRow("button that does not act") << "beta" << "trail" << int(Qt::Unchecked) << QStringList{};
        QTest::newRow("space") << "alpha" << "space" << int(Qt::Checked) << QStringList{};
        QTest::newRow("space twice") << "alpha" << "space2" << int(Qt::Unchecked) << QStringList{};
        QTest::newRow("space on a row without a box") << "gamma" << "space" << -1 << QStringList{};
    }
    void clicks() {
        QFETCH(QString, title);
        QFETCH(QString, where);
        QFETCH(int, state);
        QFETCH(QStringList, removes);
        const ListRow r = listRow(host.get(), title);
        QVERIFY(r);
        const RowColumns& c = delegate->columns();
        const int times = where.endsWith('2') ? 2 : 1;
        for (int i = 0; i < times; ++i) {
            if (where.startsWith(QLatin1String("space"))) {
                list->setFocus();
                list->setCurrentIndex(r.index);
                QTest::keyClick(list, Qt::Key_Space);
            } else if (where.startsWith(QLatin1String("lead"))) {
                clickRow(r, cellRect(c, r.rect(), true, 0).center());
            } else if (where == QLatin1String("trail")) {
                clickRow(r, cellRect(c, r.rect(), false, 0).center());
            } else {
                clickRow(r, r.rect().topLeft() + QPoint(48, 14));
            }
        }
        const QVariant check = r.index.data(Qt::CheckStateRole);
        QCOMPARE(check.isValid() ? check.toInt() : -1, state);
        QCOMPARE(removed, removes);
    }

    // The pointer over the button shows its tip, over the title the whole title, over
    // the tick box or the size nothing.
    void tips() {
        model->item(0)->setText(QStringLiteral("a title long enough to be shortened in the middle of a narrow row"));
        const ListRow r = listRow(host.get(), model->item(0)->text());
        QVERIFY(r);
        const RowColumns& c = delegate->columns();
        // Places without a tip first: a tip once shown fades out rather than going at once.
        QCOMPARE(rowToolTip(r, cellRect(c, r.rect(), true, 0).center()), QString());
        QCOMPARE(rowToolTip(r, cellRect(c, r.rect(), false, 1).center()), QString());
        RowMeasures measures;
        const QRect title = placeRow(c, r.rect(), r.index, measures).lines[0].rect;
        QCOMPARE(rowToolTip(r, title.center()), r.index.data().toString());
        QCOMPARE(rowToolTip(r, cellRect(c, r.rect(), false, 0).center()),
                 QStringLiteral("Remove ") + r.index.data().toString());
    }

    // A screen reader hears the row's texts in the order they are shown, pills included.
    void accessibleText() {
        QCOMPARE(delegate->accessibleText(model->index(0, 0)), QStringLiteral("alpha, a note, 1 MB"));
        QCOMPARE(delegate->accessibleText(model->index(1, 0)), QStringLiteral("beta, KEPT, kept, 2 MB"));
        QCOMPARE(delegate->accessibleText(model->index(2, 0)), QStringLiteral("gamma, 3 MB"));
        // A screen reader reads the list's cells, which say the same.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, 0);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("beta, KEPT, kept, 2 MB"));
    }
};

QTEST_MAIN(RowDelegateTest)
#include "tst_rowdelegate.moc"

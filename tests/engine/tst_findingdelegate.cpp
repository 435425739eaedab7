#include "engine/ui/FindingDelegate.h"
#include "core/Home.h"
#include "engine/FindingsModel.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/WidgetQuery.h"
#include "kit/FittedListView.h"
#include "platform/desktop/Reveal.h"

#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

// The rows of the clean page's lists, as a person uses them: the tick box and the
// file-manager button where they are painted, the keyboard, tooltips, and lists as tall
// as their rows at any width.
class FindingDelegateTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<QWidget> host;
    FittedListView* list = nullptr;
    FindingsModel* model = nullptr;
    // What the engine model would hold: the handler writes the tick here and shows it.
    QList<Item> items;
    std::optional<QString> deletingPath;
    QSet<QString> deleting;
    QList<QPair<QUuid, bool>> asked;
    QStringList revealed;

    void show(const QList<Item>& list_, int width = 700) {
        items = list_;
        model->setItems(items, deletingPath, deleting);
        host->resize(width, 600);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        settle();
    }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        env->revealer([this](const QString& path) { revealed << path; });
    }
    void init() {
        host = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(host.get());
        list = new FittedListView(host.get());
        list->setItemDelegate(new FindingDelegate(list));
        model = new FindingsModel(
            [this](const QUuid& id, bool on) {
                asked << qMakePair(id, on);
                for (Item& it : items)
                    if (it.id == id) it.selected = on;
                model->setItems(items, deletingPath, deleting);
            },
            list);
        list->setModel(model);
        layout->addWidget(list);
        layout->addStretch(1);
        deletingPath.reset();
        deleting.clear();
        asked.clear();
        revealed.clear();
    }
    void cleanup() { host.reset(); }

    // A click on the box asks for the other value; on the folder it reveals the finding;
    // anywhere else, or on a row without a box or button, nothing happens.
    void clicks_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("where");    // lead, trail or title
        QTest::addColumn<bool>("removing");    // the finding is being removed
        QTest::addColumn<QString>("outcome");  // on, off, revealed or nothing
        QTest::newRow("box of an unticked row") << "s"
                                                << "lead" << false << "on";
        QTest::newRow("box of a ticked row") << "c+"
                                             << "lead" << false << "off";
        QTest::newRow("lock of a never row") << "n"
                                             << "lead" << false << "nothing";
        QTest::newRow("marker of a kept row") << "cL"
                                              << "lead" << false << "nothing";
        QTest::newRow("hourglass of a busy row") << "sU"
                                                 << "lead" << false << "nothing";
        QTest::newRow("folder") << "s"
                                << "trail" << false << "revealed";
        QTest::newRow("folder of a never row") << "n"
                                               << "trail" << false << "revealed";
        QTest::newRow("indicator while removed") << "s"
                                                 << "trail" << true << "nothing";
        QTest::newRow("title") << "s"
                               << "title" << false << "nothing";
    }
    void clicks() {
        QFETCH(QString, code);
        QFETCH(QString, where);
        QFETCH(bool, removing);
        QFETCH(QString, outcome);
        const Item target = Finding(QStringLiteral("Library/Caches/Yarn")).code(code).kb(61000);
        if (removing) deletingPath = target.path, deleting = {target.path};
        show({Finding(QStringLiteral("Library/Caches/Other")).kb(61000), target});

        const ListRow row = listRow(host.get(), QStringLiteral("Yarn"));
        QVERIFY(row);
        const FindingDelegate::Hits hits = FindingDelegate::hitRects(row.rect());
        const QPoint at = where == "lead"    ? hits.lead.center()
                          : where == "trail" ? hits.trail.center()
                                             : row.rect().topLeft() + QPoint(60, 8);
        clickRow(row, at);

        if (outcome == "on" || outcome == "off") {
            QCOMPARE(asked, (QList<QPair<QUuid, bool>>{{target.id, outcome == "on"}}));
            QCOMPARE(row.index.data(Qt::CheckStateRole).toInt(), int(outcome == "on" ? Qt::Checked : Qt::Unchecked));
            // The tick came back in place: same row, still current.
            QVERIFY(row.index.isValid());
            QCOMPARE(list->currentIndex(), row.index);
        } else {
            QVERIFY(asked.isEmpty());
        }
        QCOMPARE(revealed, outcome == "revealed" ? QStringList{target.path} : QStringList{});
    }

    // Space ticks the current row, and again; the list keeps the focus and the row.
    void keyboard() {
        show({Finding(QStringLiteral("a")).kb(61000), Finding(QStringLiteral("b")).kb(61000)});
        list->setFocus();
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Space);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(asked, (QList<QPair<QUuid, bool>>{{items[1].id, true}, {items[1].id, false}}));
        QVERIFY(list->hasFocus());
        QCOMPARE(list->currentIndex().row(), 1);
    }

    // What the pointer shows over a row's parts (translation keys, exactly).
    void tips_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("trail");  // RowTrail
        QTest::addColumn<QString>("leadTip");
        QTest::addColumn<QString>("trailTip");
        QTest::newRow("tickable") << "s" << int(RowTrail::reveal) << ""
                                  << "Mở trong Finder · Yarn";
        QTest::newRow("busy") << "sU" << int(RowTrail::reveal) << "Tạm khoá vì có thể đang được dùng"
                              << "Mở trong Finder · Yarn";
        QTest::newRow("being removed") << "s" << int(RowTrail::removing) << ""
                                       << "Đang xoá…";
        QTest::newRow("waiting") << "s" << int(RowTrail::waiting) << ""
                                 << "Chờ xoá";
    }
    void tips() {
        QFETCH(QString, code);
        QFETCH(int, trail);
        QFETCH(QString, leadTip);
        QFETCH(QString, trailTip);
        const Item it = Finding(QStringLiteral("Library/Caches/Yarn")).code(code).kb(61000);
        if (RowTrail(trail) == RowTrail::removing) deletingPath = it.path;
        if (RowTrail(trail) != RowTrail::reveal) deleting = {it.path};
        show({it});
        QCOMPARE(tipOverRowLead<FindingDelegate>(host.get(), QStringLiteral("Yarn")), leadTip);
        QCOMPARE(tipOverRowTrail<FindingDelegate>(host.get(), QStringLiteral("Yarn")), trailTip);
    }

    // The list is exactly as tall as its rows at its width: a long reason wraps onto more
    // lines in a narrower list, and nothing is cut off or left over at the bottom.
    void fitsItsRows() {
        const QString longWhy = QStringLiteral(
            "Không tìm thấy ứng dụng có tên tương ứng trong các thư mục đã kiểm tra. Dữ liệu này vẫn có thể đang "
            "được sử dụng; hãy kiểm tra trước khi chuyển vào Thùng rác.");
        show({Finding(QStringLiteral("a")).kb(61000),
              Finding(QStringLiteral("Ứng dụng")).caution().orphan().kb(61000).why(longWhy)},
             1000);
        const int wide = list->height();
        QCOMPARE(wide, list->heightForWidth(list->width()));
        const ListRow last = listRow(host.get(), QStringLiteral("Ứng dụng"));
        QVERIFY(last);
        QCOMPARE(last.rect().bottom() + 1, wide);

        host->resize(420, 600);
        QTRY_COMPARE(list->height(), list->heightForWidth(list->width()));
        QVERIFY(list->height() > wide);
        QCOMPARE(listRow(host.get(), QStringLiteral("Ứng dụng")).rect().bottom() + 1, list->height());

        // Rows that come and go change the height too.
        model->setItems({items[0]}, std::nullopt, {});
        QTRY_COMPARE(list->height(), list->heightForWidth(list->width()));
        QVERIFY(list->height() < wide);
    }

    // The review lists' rows: a finding in use has one line more, a box that cannot be
    // ticked does nothing, the folder button reveals; a list only looked at has no box.
    void reviewLayout() {
        using Layout = FindingDelegate::Layout;
        list->setItemDelegate(new FindingDelegate(list, Layout::review));
        model->setLeadRule(LeadRule::reviewPickable);
        show({Finding(QStringLiteral("a")).kb(61000), Finding(QStringLiteral("b")).inUse().kb(61000),
              Finding(QStringLiteral("c")).noDelete().kb(61000)});
        const ListRow a = listRow(host.get(), QStringLiteral("a"));
        const ListRow b = listRow(host.get(), QStringLiteral("b"));
        const ListRow c = listRow(host.get(), QStringLiteral("c"));
        QVERIFY(a && b && c);
        QVERIFY(b.rect().height() > a.rect().height());
        QCOMPARE(c.rect().height(), a.rect().height());
        QCOMPARE(list->height(), list->heightForWidth(list->width()));
        QCOMPARE(c.rect().bottom() + 1, list->height());

        auto hits = [&](const ListRow& row) { return FindingDelegate::hitRects(row.rect(), Layout::review); };
        clickRow(b, hits(b).lead.center());
        clickRow(c, hits(c).lead.center());
        QVERIFY(asked.isEmpty());
        clickRow(a, hits(a).lead.center());
        QCOMPARE(asked, (QList<QPair<QUuid, bool>>{{items[0].id, true}}));
        clickRow(c, hits(c).trail.center());
        QCOMPARE(revealed, QStringList{items[2].path});

        model->setLeadRule(LeadRule::reviewOnly);
        model->setItems(items, deletingPath, deleting);
        clickRow(a, hits(a).lead.center());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(checkableRows(host.get()), 0);
    }
};

QTEST_MAIN(FindingDelegateTest)
#include "tst_findingdelegate.moc"

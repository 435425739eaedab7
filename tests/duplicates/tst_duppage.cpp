/*
 * Tests the duplicates page from its row model up to real clicks. The first tests feed
 * DupRowsModel by hand; the later ones put a DuplicatesPage over a DupVM, most of them searching
 * real files in a temporary environment. Every test gets a fresh environment, VM and DupVM from
 * init. DupVM shares the file jobs of VM, so a test can hold a lease there to put the page into
 * its busy states without trashing anything. Searches and page updates finish later, hence the
 * waiting checks.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "core/Format.h"
#include "core/Home.h"
#include "duplicates/DupRowsModel.h"
#include "duplicates/DupVM.h"
#include "duplicates/ui/DupRowDelegate.h"
#include "duplicates/ui/DuplicatesPage.h"
#include "engine/VM.h"
#include "fixtures/BannerFollows.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Gallery.h"
#include "fixtures/ListChanges.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RevealItem.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "platform/desktop/Reveal.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace vantrel;

namespace {

// Decimal, as the page counts: 3 * MB is shown as "3 MB".
constexpr qint64 MB = 1'000'000;

// Creates the folders on the way and reports failure of any step, so callers have to check the
// result. Files with equal size and fill are duplicates, and the modification time decides which
// copy is the newest.
bool write(const QString& path, qint64 size, char fill, const QDateTime& modified) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(size, fill)) == size &&
           f.setFileTime(modified, QFileDevice::FileModificationTime);
}

// All files of the group share one size and one date, so only the order of paths tells them apart.
DupGroup group(const QStringList& paths, qint64 size) {
    DupGroup g;
    for (const QString& p : paths) g.files << DupFile{p, size, distantPast()};
    return g;
}

// The whole text has to match, and only the labels that shown finds under root are looked at.
bool shownText(QWidget* root, const QString& text) {
    for (TextLabel* l : shown<TextLabel>(root))
        if (l->text() == text) return true;
    return false;
}

}  // namespace

class TestDupPage : public QObject {
    Q_OBJECT

    std::unique_ptr<EnvScope> env_;
    // Has to outlive dupes_, which is built on its file jobs.
    std::unique_ptr<VM> vm_;
    std::unique_ptr<DupVM> dupes_;
    QString folder_;

private Q_SLOTS:
    void init() {
        env_ = std::make_unique<EnvScope>();
        // Comes after the new environment and before anything uses the home folder, so that paths
        // in this test are shortened against this environment's home and not the last one's.
        resetHomeForTesting();
        folder_ = env_->mkdir("docs");
        vm_ = std::make_unique<VM>(testPool());
        dupes_ = std::make_unique<DupVM>(testPool(), vm_->fileJobs());
    }
    void cleanup() {
        // The reverse of init: the user of the file jobs goes first, then their owner, then the
        // environment both worked in.
        dupes_.reset();
        vm_.reset();
        env_.reset();
    }

    // Rows: a header per group, then its files; ticks follow the selection; nothing is
    // enabled while trashing; the rows of groups gone are removed.
    void rows() {
        // Group and file numbers, flattened: two entries for each request.
        QList<int> asked;
        DupRowsModel model([&](int g, int f) { asked << g << f; });
        // Watches the model's signals for the whole test and turns any inconsistency into a test
        // failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<DupGroup> groups = {group({"/a/1", "/a/2", "/a/3"}, 3 * MB), group({"/b/1", "/b/2"}, 2 * MB)};
        model.setGroups(groups, {}, false);
        // One header and three files, then one header and two files: rows 0 to 3 and 4 to 6.
        QCOMPARE(model.rowCount(), 7);
        QCOMPARE(model.index(0).data().toString(), QString("3 bản · mỗi bản 3 MB"));
        QCOMPARE(model.index(4).data().toString(), QString("2 bản · mỗi bản 2 MB"));
        QCOMPARE(model.index(2).data(DupRowsModel::PathRole).toString(), QString("/a/2"));
        QVERIFY(model.index(3).data(DupRowsModel::LastInGroupRole).toBool());
        QVERIFY(!model.index(2).data(DupRowsModel::LastInGroupRole).toBool());
        QVERIFY(!(model.flags(model.index(0)) & Qt::ItemIsUserCheckable));
        QVERIFY(!model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));

        // Row 6 is the second file of the second group, hence 1, 1. The callback is told which
        // file but not the state wanted; the ticks themselves come back through setGroups.
        QVERIFY(model.setData(model.index(6), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(asked, (QList<int>{1, 1}));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setGroups(groups, {"/a/2"}, false);
        // The same groups with another selection must not reset the model, as a view would lose
        // its scroll position and current row.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // A ticked file is to go and so is not marked as kept; its unticked neighbour is.
        QVERIFY(!model.index(2).data(DupRowsModel::KeepRole).toBool());
        QVERIFY(model.index(1).data(DupRowsModel::KeepRole).toBool());

        model.setGroups(groups, {"/a/2"}, true);
        QCOMPARE(model.flags(model.index(1)), Qt::NoItemFlags);
        QVERIFY(!model.setData(model.index(1), Qt::Checked, Qt::CheckStateRole));
        // Still the two entries from before: the refused change did not reach the callback.
        QCOMPARE(asked.size(), 2);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.setGroups({groups[1]}, {}, false);
        QCOMPARE(reset.size(), 0);
        // The four rows of the first group go in a single removal, leaving 7 - 4 = 3.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(1).data(DupRowsModel::PathRole).toString(), QString("/b/1"));
        // The remaining group moves from 1 to 0, and the request below has to carry the new
        // number, or it would name a group that is gone.
        QCOMPARE(model.index(1).data(DupRowsModel::GroupRole).toInt(), 0);
        QVERIFY(model.setData(model.index(2), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(asked.mid(2), (QList<int>{0, 1}));
    }

    // Refreshes after a trashing or a new search keep the rows a view knows on their
    // groups and files, and tell every change.
    void rowsFollowEveryChange() {
        // Three lists for the shared change runner: the starting rows, the same groups with edits,
        // and a list that has no group in common with them.
        ListChanges<DupGroup> lists;
        lists.rows = {group({"/a/1", "/a/2", "/a/3"}, 4 * MB), group({"/b/1", "/b/2"}, 3 * MB),
                      group({"/c/1", "/c/2"}, 2 * MB), group({"/d/1", "/d/2", "/d/3"}, 1 * MB)};
        lists.edited = lists.rows;
        lists.edited[0].files.removeLast();  // a copy trashed
        // Only the date changes here, while the paths stay the same, so the model has to notice
        // more than paths.
        lists.edited[2].files[1].modified = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        lists.others = {group({"/e/1", "/e/2"}, 5 * MB)};
        runListChanges<DupRowsModel>(
            [] { return std::make_unique<DupRowsModel>(nullptr); },
            [](DupRowsModel& m, const QList<DupGroup>& l) {
                // the second file of every group ticked, trashing while two groups show
                QSet<QString> ticked;
                // Needs two files in every group, which the shortened first group still has.
                for (const DupGroup& g : l) ticked << g.files[1].path;
                // Tying the trashing state to the number of groups makes it switch on and off
                // between lists, so that change has to be announced as well.
                m.setGroups(l, ticked, l.size() == 2);
            },
            lists,
            [](const QModelIndex& i) {
                // a header is its group's, named by the group's newest file
                const bool header = i.data(DupRowsModel::KindRole).toInt() == int(DupRowsModel::RowKind::header);
                // A header's own text counts the copies and changes when one goes, so it cannot
                // identify the row. The path in the row below it can.
                return header ? "# " + i.siblingAtRow(i.row() + 1).data(DupRowsModel::PathRole).toString()
                              : i.data(DupRowsModel::PathRole).toString();
            });
    }

    void folderLine_data() {
        QTest::addColumn<QString>("relative");  // to the home folder; "/…" for elsewhere
        QTest::addColumn<QString>("shown");
        QTest::newRow("the home folder itself is written in full") << ""
                                                                   << "HOME";
        QTest::newRow("a folder inside it starts with ~/") << "/docs"
                                                           << "~/docs";
        // The cleaned path lies beside the home folder, directly under the environment's root.
        QTest::newRow("a folder elsewhere is written in full") << "/../elsewhere"
                                                               << "ROOT/elsewhere";
    }
    void folderLine() {
        QFETCH(QString, relative);
        QFETCH(QString, shown);
        dupes_->setRoot(QDir::cleanPath(home() + relative));
        DuplicatesPage page(*dupes_);
        page.show();
        // The real folders differ from run to run, so the table holds placeholders that are filled
        // in here.
        shown.replace("HOME", home()).replace("ROOT", env_->root());
        QVERIFY(shownText(&page, shown));
    }

    void searchAndSelect() {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The ages lie far enough apart to leave no doubt about the newest copies: new.bin in the
        // pair and x/one in the group of three.
        QVERIFY(write(folder_ + "/new.bin", MB, 'a', now.addSecs(-60)));
        QVERIFY(write(folder_ + "/old.bin", MB, 'a', now.addDays(-2)));
        QVERIFY(write(folder_ + "/x/one", 2 * MB, 'b', now.addSecs(-120)));
        QVERIFY(write(folder_ + "/x/two", 2 * MB, 'b', now.addDays(-1)));
        QVERIFY(write(folder_ + "/x/three", 2 * MB, 'b', now.addDays(-3)));
        dupes_->setRoot(folder_);
        DuplicatesPage page(*dupes_);
        page.resize(1000, 700);
        page.show();

        // Before a search: no results, no "nothing found".
        QVERIFY(!shownText(&page, "Không tìm thấy tệp trùng lặp nào."));
        auto* find = named<PrimaryButton>(&page, "Tìm trùng lặp");
        QVERIFY(find);
        find->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dupes_->scanning(), vantrel::test::patienceMs);
        // All copies but one per group can go: 1 MB from the pair and 2 * 2 MB from the three.
        QTRY_VERIFY(shownText(&page, "2 nhóm · có thể giải phóng " + bytes(5 * MB)));
        // The title carries the selected size, so a lookup by name works only for the current
        // figure. The pointer is kept to follow the same button as its title changes.
        auto* trash = named<PrimaryButton>(&page, "Chuyển vào Thùng rác (" + bytes(0) + ")");
        QVERIFY(trash);
        QVERIFY(trash->isDisabled());
        QVERIFY(listRow(&page, "3 bản · mỗi bản 2 MB"));
        auto* selectAll = named<GhostButton>(&page, "Chọn hết, giữ bản mới nhất");
        const QRect selectAllBefore = selectAll->geometry();
        const QRect trashBefore = trash->geometry();

        selectAll->click();
        // Ticks old.bin, two and three: 1 + 2 + 2 = 5 MB.
        QTRY_VERIFY(named<PrimaryButton>(&page, "Chuyển vào Thùng rác (" + bytes(5 * MB) + ")"));
        QVERIFY(!trash->isDisabled());
        // The buttons keep their places as the figure in the title changes.
        QCOMPARE(selectAll->geometry(), selectAllBefore);
        QCOMPARE(trash->geometry(), trashBefore);

        // The kept newest file of the pair cannot be ticked as well.
        QVERIFY(clickRowLead<DupRowDelegate>(&page, "~/docs/new.bin"));
        // old.bin is already ticked, so ticking new.bin would leave the pair without a copy. The
        // page refuses and says why.
        QTRY_VERIFY(shownText(&page, "Mỗi nhóm cần giữ ít nhất một bản."));
        QVERIFY(!saveToGallery(&page, QStringLiteral("dupes-keep-one.png")).isNull());
        QVERIFY(!dupes_->selected().contains(folder_ + "/new.bin"));
        // A ticked one is unticked.
        QVERIFY(clickRowLead<DupRowDelegate>(&page, "~/docs/old.bin"));
        QTRY_VERIFY(!dupes_->selected().contains(folder_ + "/old.bin"));
        // two and three remain ticked, which makes the 4 MB in the titles below.
        QCOMPARE(dupes_->selected().size(), 2);

        // While trashing no row reacts and nothing can be started.
        FileWork::Lease trashing = FileWorkTestAccess::hold(vm_->fileJobs(), FileWorker::duplicates);
        // Held in the name of the duplicates worker, the lease looks to the page like its own
        // trashing.
        QTRY_COMPARE(checkableRows(&page), 0);
        QVERIFY(named<PrimaryButton>(&page, "Tìm trùng lặp")->isDisabled());
        QVERIFY(named<PrimaryButton>(&page, "Chuyển vào Thùng rác (" + bytes(4 * MB) + ")")->isDisabled());
        // The click does land on the row; the next check shows that it had no effect.
        QVERIFY(clickRowLead<DupRowDelegate>(&page, "~/docs/old.bin"));
        QVERIFY(!dupes_->selected().contains(folder_ + "/old.bin"));
        trashing.finish();
        // Five file rows; the two headers cannot be ticked.
        QTRY_COMPARE(checkableRows(&page), 5);

        // Another subsystem changing files: the rows stay as they are, and the trash button
        // waits for its end.
        FileWork::Lease removal = FileWorkTestAccess::hold(vm_->fileJobs(), FileWorker::removal);
        const QString trashTitle = "Chuyển vào Thùng rác (" + bytes(4 * MB) + ")";
        QTRY_VERIFY(named<PrimaryButton>(&page, trashTitle)->isDisabled());
        QCOMPARE(checkableRows(&page), 5);
        removal.finish();
        QTRY_VERIFY(!named<PrimaryButton>(&page, trashTitle)->isDisabled());
    }

    // A row's reveal button that no file manager answers says so in the page's one
    // message line, as a warning naming the file; one that is answered says nothing.
    void revealThatNothingAnswers_data() {
        QTest::addColumn<bool>("answered");
        QTest::newRow("no file manager") << false;
        QTest::newRow("answered") << true;
    }
    void revealThatNothingAnswers() {
        QFETCH(bool, answered);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(write(folder_ + "/new.bin", MB, 'a', now.addSecs(-60)));
        QVERIFY(write(folder_ + "/old.bin", MB, 'a', now.addDays(-2)));
        QStringList revealed;
        // Stands in for the desktop: notes the path and, in the unanswered case, reports failure
        // from a later turn of the event loop.
        env_->answeringRevealer([&](const QString& path, const std::function<void()>& failed) {
            revealed << path;
            if (!answered) QTimer::singleShot(0, failed);  // later, as the desktop answers
        });
        dupes_->setRoot(folder_);
        DuplicatesPage page(*dupes_);
        page.resize(1000, 700);
        page.show();
        named<PrimaryButton>(&page, "Tìm trùng lặp")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dupes_->scanning(), vantrel::test::patienceMs);
        const ListRow row = listRow(&page, "~/docs/old.bin");
        QVERIFY(row);
        // The position comes from the delegate's own layout, so the click still hits the button if
        // the row is rearranged.
        clickRow(row, DupRowDelegate::hitRects(row.rect()).reveal.center());
        // Checked without waiting: the request goes out during the click itself.
        QCOMPARE(revealed, QStringList{folder_ + "/old.bin"});
        // Compared with later instead of an empty text, as the search may have left a message of
        // its own.
        const QString before = dupes_->messageLine().text();
        if (answered) {
            // Silence cannot be waited for, so a late message is given a fixed time to appear.
            QTest::qWait(200);
            QCOMPARE(dupes_->messageLine().text(), before);
            QVERIFY(!dupes_->messageLine().hasIssues());
        } else {
            QTRY_COMPARE(dupes_->messageLine().text(), revealFailedText(folder_ + "/old.bin"));
            QVERIFY(dupes_->messageLine().hasIssues());
            // The model's line is set first; the label on the page may follow a little later.
            QTRY_VERIFY(named<TextLabel>(&page, revealFailedText(folder_ + "/old.bin")));
            QVERIFY(!saveToGallery(&page, QStringLiteral("dupes-reveal-failed.png")).isNull());
        }
    }

    // The page's line shows the model's message line, a warning as one, and goes with it.
    void lineFollowsTheMessageLine() {
        DuplicatesPage page(*dupes_);
        page.show();
        // Returns a description of what went wrong, empty if nothing did.
        const QString failure = bannerFollows(&page, dupes_->messageLine());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void searchStates_data() {
        QTest::addColumn<bool>("stop");
        // Whether the page may claim that nothing was found. A stopped search has not seen
        // everything, so it may not.
        QTest::addColumn<bool>("noneCard");
        QTest::newRow("finished without duplicates") << false << true;
        QTest::newRow("stopped") << true << false;
    }
    void searchStates() {
        QFETCH(bool, stop);
        QFETCH(bool, noneCard);
        // The only file with content. The entries below are all empty, and the finished case
        // expects no group from them either.
        QVERIFY(write(folder_ + "/only.bin", MB, 'a', QDateTime::currentDateTimeUtc()));
        // Enough entries that the walk is still going when the stop comes.
        for (int i = 0; i < 5000; ++i)
            QVERIFY(QFile(folder_ + QStringLiteral("/e%1").arg(i)).open(QIODevice::WriteOnly));
        dupes_->setRoot(folder_);
        DuplicatesPage page(*dupes_);
        page.show();
        dupes_->scan();
        // Called directly, because running the event loop to get an update could also let the
        // search end, and the stop button would be gone before it is looked for.
        page.refresh();  // before the search can end
        GhostButton* stopButton = nullptr;
        for (GhostButton* b : page.findChildren<GhostButton*>())
            if (b->accessibleName() == "Dừng tìm") stopButton = b;
        QVERIFY(stopButton && stopButton->isVisibleTo(&page));
        for (PrimaryButton* b : page.findChildren<PrimaryButton*>())
            if (b->accessibleName() == "Đang tìm…") QVERIFY(b->isDisabled());
        if (stop) stopButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dupes_->scanning(), vantrel::test::patienceMs);
        QTRY_VERIFY(!named<GhostButton>(&page, "Dừng tìm"));
        // Both messages are checked in both cases, so one appearing in the wrong case fails too.
        QCOMPARE(shownText(&page, "Không tìm thấy tệp trùng lặp nào."), noneCard);
        QCOMPARE(shownText(&page, "Đã dừng tìm trùng lặp."), stop);
    }
};

// Widgets need a full QApplication, which the GUI-less main does not create.
QTEST_MAIN(TestDupPage)
#include "tst_duppage.moc"

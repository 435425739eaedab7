#include "fixtures/FileWorkTestAccess.h"
#include "engine/ui/FindingDelegate.h"
#include "cleanup/ui/SimplePage.h"
#include "core/Format.h"
#include "core/Home.h"
#include "engine/CleanGroup.h"
#include "engine/VM.h"
#include "storage/MeasureDisk.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Finding.h"
#include "fixtures/Mounts.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/VMTestAccess.h"
#include "fixtures/WidgetQuery.h"
#include "kit/GhostButton.h"
#include "kit/Pill.h"
#include "kit/PlainButton.h"
#include "kit/ProgressBar.h"
#include "kit/PrimaryButton.h"
#include "kit/RevealItem.h"
#include "kit/SegmentedPicker.h"
#include "kit/SelectionCheckbox.h"
#include "kit/Stepper.h"
#include "kit/TextLabel.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/Reveal.h"
#include "platform/system/VolumeCapacity.h"
#include "shell/AppModel.h"
#include "shell/LanguageMenu.h"
#include "shell/LanguageState.h"
#include "shell/ui/PrivacyView.h"
#include "engine/ui/CleanPage.h"
#include "window/ContentView.h"
#include "engine/ui/FileRowDelegate.h"
#include "window/MainWindow.h"
#include "window/WindowPlacement.h"
#include "window/SidebarView.h"
#include "window/TopBar.h"
#include "window/TopBarControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

using namespace vantrel;

namespace {

VM& vm() { return AppModel::shared().vm; }

bool selected(const QString& rel) {
    for (const Item& it : vm().results().items())
        if (it.path == home() + QLatin1Char('/') + rel) return it.selected;
    return false;
}

// The pages the sidebar lists, in order.
QList<Page> sidebarPages(ContentView& view) {
    QList<Page> pages;
    for (QAbstractButton* b : shown<QAbstractButton>(view.findChild<SidebarView*>()))
        for (Page p : allPages())
            if (b->accessibleName() == pageTitle(p)) pages << p;
    return pages;
}

bool idle() {
    return QTest::qWaitFor(
        [] { return !vm().results().scanning() && !vm().map().loading() && !vm().big().loading() && !vm().fileJobs().changingFiles(); }, 60000);
}

}  // namespace

class ContentViewTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<FakeDu> du;
    std::unique_ptr<ContentView> view;
    QStringList revealed;
    QList<AskedQuestion> asked;
    std::unique_ptr<QuestionRecorder> questions;
    FileWork::Lease otherChange;  // files changed by another part of the program
    bool answer = false;
    std::function<void()> whileAsked;  // what happens while the question is open

    ContentView& open(Page page = Page::overview) {
        vm().navigation().setPage(page);
        view = std::make_unique<ContentView>(AppModel::shared());
        view->resize(1240, 820);
        view->show();
        return *view;
    }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        du = std::make_unique<FakeDu>();
        // Every question, the models' and the language's restart, comes through the port.
        questions = std::make_unique<QuestionRecorder>();
        questions->onConfirm = [this](const AskedQuestion& q) {
            asked << q;
            if (whileAsked) whileAsked();
            return answer;
        };
        env->revealer([this](const QString& path) { revealed << path; });
    }
    void init() {
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
        asked.clear();
        answer = false;
        whileAsked = {};
    }
    void cleanup() {
        view.reset();
        otherChange.finish();
        du->release();
        QVERIFY(idle());
        vm().status().set(QString(), false);
        VMTestAccess::setItems(vm(), {});
    }

    // Runs first: nothing has been scanned in this process yet.
    void firstLaunchIsSimpleAndMeasuresOnlyTheDisk() {
        ContentView& v = open();
        QCOMPARE(vm().navigation().page(), Page::simple);
        QVERIFY(!vm().navigation().advanced());
        QVERIFY(!platform::Defaults::shared().hasStored(QStringLiteral("advancedMode")));
        QCOMPARE(sidebarPages(v), QList<Page>{Page::simple});
        QTRY_VERIFY(vm().disk().total() > 0);
        QVERIFY(!vm().results().scanning() && !vm().results().lastScan());
        QVERIFY(!vm().map().loading() && !vm().big().loading());
        QVERIFY(v.findChild<SimplePage*>());
    }

    // Asking for another page while the window is shown switches in-depth mode on and
    // stores it; only the user switches it off again.
    void pageRequestSwitchesInDepthModeOn() {
        ContentView& v = open();
        QCOMPARE(vm().navigation().page(), Page::simple);
        vm().navigation().setPage(Page::dupes);  // as a link would
        QCOMPARE(vm().navigation().page(), Page::dupes);
        QVERIFY(vm().navigation().advanced());
        QCOMPARE(platform::Defaults::shared().string(QStringLiteral("advancedMode")), QStringLiteral("true"));
        QVERIFY(vm().results().scanning() || vm().results().lastScan());  // the first results were started
        QCOMPARE(sidebarPages(v), (QList<Page>{Page::overview, Page::map, Page::large, Page::dupes, Page::clean,
                                               Page::apps, Page::basket, Page::optimize, Page::system}));
        QVERIFY(idle());
        QVERIFY(vm().results().lastScan());

        // The mode switch back: the cleanup page, nothing started.
        v.findChild<SegmentedPicker*>()->pick(0);
        QCOMPARE(vm().navigation().page(), Page::simple);
        QVERIFY(!vm().navigation().advanced());
        QCOMPARE(sidebarPages(v), QList<Page>{Page::simple});
        QVERIFY(!vm().results().scanning());

        // And on again: from the cleanup page to the overview; the scan that finished is
        // not run again.
        const QDateTime scannedAt = *vm().results().lastScan();
        v.findChild<SegmentedPicker*>()->pick(1);
        QCOMPARE(vm().navigation().page(), Page::overview);
        QVERIFY(!vm().results().scanning());
        QVERIFY(idle());
        QCOMPARE(*vm().results().lastScan(), scannedAt);

        // A row of the sidebar shows its page.
        named<QAbstractButton>(v.findChild<SidebarView*>(), pageTitle(Page::clean))->click();
        QCOMPARE(vm().navigation().page(), Page::clean);
        QVERIFY(v.findChild<CleanPage*>());
    }

    // A window opened on a page asked for by a notification keeps that page and the mode.
    void presetPageKeepsSimpleMode() {
        ContentView& v = open(Page::clean);
        QCOMPARE(vm().navigation().page(), Page::clean);
        QVERIFY(!vm().navigation().advanced());
        QVERIFY(v.findChild<CleanPage*>());
        QCOMPARE(sidebarPages(v), QList<Page>{Page::simple});
        // The top bar carries the scan controls on this page.
        QVERIFY(named<PrimaryButton>(v.findChild<TopBar*>(), QStringLiteral("Quét dung lượng")));
    }

    void changingFilesDisablesPageAreaOnly() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        VMTestAccess::setItems(vm(), {Finding("Library/Caches/Yarn").kb(60000).selected(), Finding(".Trash").kb(60000),
                                      Finding("Downloads").caution().kb(60000)});
        // Buttons, and the tick boxes the lists paint in their rows.
        auto clickable = [&](QWidget* area) {
            int n = checkableRows(area);
            for (QAbstractButton* b : shown<QAbstractButton>(area)) n += b->isEnabled();
            return n;
        };
        const int pageButtons = clickable(v.pageArea());
        QVERIFY(pageButtons >= 6);  // three rows, three card boxes, the trash card's button...
        QVERIFY(clickable(v.bottomBar()) == 3);

        otherChange = FileWorkTestAccess::hold(vm().fileJobs(), FileWorker::duplicates);
        QCOMPARE(clickable(v.pageArea()), 0);
        QCOMPARE(clickable(v.bottomBar()), 0);
        QVERIFY(clickRowLead<FindingDelegate>(v.pageArea(), QStringLiteral("Yarn")));
        QVERIFY(selected("Library/Caches/Yarn"));
        // The user can still move between pages and set the threshold.
        QVERIFY(clickable(v.findChild<SidebarView*>()) >= 9);
        QVERIFY(named<PrimaryButton>(v.findChild<TopBar*>(), QStringLiteral("Quét dung lượng"))->isEnabled());

        otherChange.finish();
        QCOMPARE(clickable(v.pageArea()), pageButtons);
    }

    // The button that had the keyboard when files began to change, and lost it when the
    // bar stopped taking input, has it again once they stop changing; not when the user
    // put the keyboard elsewhere meanwhile.
    void keyboardComesBackAfterFilesChanged_data() {
        QTest::addColumn<bool>("movedMeanwhile");
        QTest::newRow("left alone") << false;
        QTest::newRow("moved to the top bar") << true;
    }
    void keyboardComesBackAfterFilesChanged() {
        QFETCH(bool, movedMeanwhile);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        VMTestAccess::setItems(vm(), {Finding("Library/Caches/Yarn").kb(60000), Finding("Downloads").caution().kb(60000)});
        v.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v));
        QAbstractButton* button = nullptr;
        for (QAbstractButton* b : shown<QAbstractButton>(v.bottomBar()))
            if (!button && b->isEnabled()) button = b;
        QVERIFY(button);
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);

        otherChange = FileWorkTestAccess::hold(vm().fileJobs(), FileWorker::duplicates);
        QTRY_VERIFY_WITH_TIMEOUT(!button->isEnabled(), 60000);
        QVERIFY(!button->hasFocus());
        auto* scan = named<PrimaryButton>(v.findChild<TopBar*>(), QStringLiteral("Quét dung lượng"));
        if (movedMeanwhile) scan->setFocus(Qt::TabFocusReason);
        otherChange.finish();
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), movedMeanwhile ? scan : button, 60000);
    }

    // The card boxes and the bar's buttons write only selectable findings.
    void cleanPageSelection() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        VMTestAccess::setItems(
            vm(), {Finding("Library/Caches/a").kb(60000).selected(), Finding("Library/Caches/b").kb(60000),
                   Finding("Library/Caches/c").kb(60000), Finding(".Trash").kb(60000),
                   Finding("Downloads").caution().kb(60000).selected(),
                   Finding(".codex").caution().kb(60000).noDelete(), Finding("Documents").never().kb(60000)});
        QWidget* page = v.pageArea();
        auto* cache = named<SelectionCheckbox>(page, cleanGroupTitle(CleanGroup::cache));
        QVERIFY(cache && cache->isMixed());
        cache->click();
        QVERIFY(selected("Library/Caches/a") && selected("Library/Caches/b") && selected("Library/Caches/c"));
        QTRY_VERIFY(cache->isOn() && !cache->isMixed());

        named<GhostButton>(v.bottomBar(), QStringLiteral("Bỏ chọn"))->click();
        QVERIFY(!selected("Library/Caches/a") && !selected("Downloads"));

        named<GhostButton>(v.bottomBar(), QStringLiteral("Chọn tất cả an toàn"))->click();
        QVERIFY(selected("Library/Caches/a") && selected("Library/Caches/c"));
        QVERIFY(!selected(".Trash") && !selected("Downloads"));

        // The caution card's box takes the selectable finding only; the never card has none.
        named<SelectionCheckbox>(page, QStringLiteral("Cần cân nhắc khi xoá"))->click();
        QVERIFY(selected("Downloads") && !selected(".codex"));
        QVERIFY(!named<SelectionCheckbox>(page, QStringLiteral("Không được xoá")));

        // The trash bin's own box still selects it.
        named<SelectionCheckbox>(page, QStringLiteral("Thùng rác"))->click();
        QVERIFY(selected(".Trash"));

        // A row's folder button shows the finding in the file manager.
        QCOMPARE(tipOverRowTrail<FindingDelegate>(page, QStringLiteral("a")), QStringLiteral("Mở trong Finder · a"));
        QVERIFY(clickRowTrail<FindingDelegate>(page, QStringLiteral("a")));
        QCOMPARE(revealed, QStringList{home() + QStringLiteral("/Library/Caches/a")});

        // A row's box writes that finding alone, either way.
        QVERIFY(clickRowLead<FindingDelegate>(page, QStringLiteral("b")));
        QVERIFY(!selected("Library/Caches/b") && selected("Library/Caches/a") && selected("Library/Caches/c"));
        QVERIFY(clickRowLead<FindingDelegate>(page, QStringLiteral("b")));
        QVERIFY(selected("Library/Caches/b"));

        // Cleaning asks first; declining changes nothing.
        auto* clean = shown<PrimaryButton>(v.bottomBar()).value(0);
        QVERIFY(clean && clean->isEnabled());
        QCOMPARE(clean->text(), QStringLiteral("Dọn dẹp ngay (%1)").arg(fmt(vm().results().selectedKB())));
        clean->click();
        QVERIFY(asked.isEmpty());  // never from inside the button's own click
        QTRY_COMPARE(asked.size(), 1);
        // The ticked trash bin counts with what it holds when asked (nothing: the fixture
        // home has no such bin), not with the scan's figure.
        QCOMPARE(asked[0].title, QStringLiteral("Xoá khoảng %1?").arg(fmt(vm().results().selectedKB() - 60000)));
        // The bin is named as the Trash with the items it holds, not counted as a cache.
        QVERIFY2(asked[0].message.startsWith(QStringLiteral(
                     "Mục an toàn (3): xoá VĨNH VIỄN nội dung cache/log, không khôi phục được từ Thùng rác.\n"
                     "Thùng rác: xoá VĨNH VIỄN 0 mục (~0 KB), không lấy lại được.")),
                 qPrintable(asked[0].message));
        QVERIFY(asked[0].destructive);
        QVERIFY(!vm().fileJobs().changingFiles());
        QCOMPARE(vm().results().items().size(), 7);
    }

    // A reveal button that no file manager answers says so in the message line, as an
    // issue; one that is answered says nothing.
    void revealThatNothingAnswers_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<bool>("answered");
        QTest::newRow("clean page, no file manager") << Page::clean << false;
        QTest::newRow("basket, no file manager") << Page::basket << false;
        QTest::newRow("space map, no file manager") << Page::map << false;
        QTest::newRow("clean page, answered") << Page::clean << true;
    }
    void revealThatNothingAnswers() {
        QFETCH(Page, page);
        QFETCH(bool, answered);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        Hooks hooks;
        hooks.answeringRevealer([&](const QString& path, const std::function<void()>& failed) {
            revealed << path;
            if (!answered) QTimer::singleShot(0, failed);  // later, as the desktop answers
        });
        revealed.clear();
        QSignalSpy said(&vm().status(), &StatusMessage::changed);
        const QString folder = env->mkdir(QStringLiteral("Library/Caches/a"));
        vm().records().setBasket({{folder, 60000}});
        ContentView& v = open(page);
        QVERIFY(idle());
        VMTestAccess::setItems(vm(), {Finding("Library/Caches/a").kb(60000)});
        QString shownPath = folder;
        if (page == Page::clean) {
            QVERIFY(clickRowTrail<FindingDelegate>(v.pageArea(), QStringLiteral("a")));
        } else if (page == Page::map) {
            shownPath = vm().map().path();
            named<GhostButton>(v.pageArea(), QStringLiteral("Finder"))->click();
        } else {
            const ListRow row = listRow(v.pageArea(), QStringLiteral("a"));
            QVERIFY(row);
            clickRow(row, BasketDelegate::hitRects(row.rect()).reveal.center());
        }
        QCOMPARE(revealed, QStringList{shownPath});
        if (answered) {
            said.clear();
            QVERIFY(!said.wait(200));
            QCOMPARE(vm().status().text(), QString());
        } else {
            QTRY_COMPARE(vm().status().text(), revealFailedText(shownPath));
            QVERIFY(vm().status().hasIssues());
            QVERIFY(named<TextLabel>(&v, revealFailedText(shownPath))->isVisible());
        }
        vm().records().setBasket({});
    }

    // The window's message line shows one message at a time: a newer one replaces it, and
    // what was said on one page is gone once the user turns to another (where the
    // duplicates page shows its own line).
    void messageLineShowsTheNewestOnItsPage() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        const QString trashed = QStringLiteral("Đã chuyển vào Thùng rác ~789 MB");
        const QString failed = QStringLiteral("Không có trình quản lý tệp nào mở được ~/a.");
        vm().status().set(trashed, false);
        QTRY_VERIFY(named<TextLabel>(&v, trashed));
        vm().status().set(failed, true);
        QTRY_VERIFY(named<TextLabel>(&v, failed));
        QVERIFY(!named<TextLabel>(&v, trashed));
        vm().navigation().setPage(Page::dupes);
        QTRY_VERIFY(!named<TextLabel>(&v, failed));
        QCOMPARE(vm().status().text(), QString());
    }

    // The bar shows the model a turn after it changed; a click that lands in between, on
    // a button that still looks usable, asks nothing the button would not have offered.
    void cleanAsksNothingTheBarWouldRefuse_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a scan started") << "scan";
        QTest::newRow("files started changing") << "changing";
        QTest::newRow("the selection was cleared") << "unselect";
    }
    void cleanAsksNothingTheBarWouldRefuse() {
        QFETCH(QString, change);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        env->mkdir(QStringLiteral("Library/Caches/Yarn"));
        VMTestAccess::setItems(vm(), {Finding("Library/Caches/Yarn").kb(60000).selected()});
        auto* clean = shown<PrimaryButton>(v.bottomBar()).value(0);
        QVERIFY(clean && clean->isEnabled());

        du->hold();  // a scan started here stays running
        if (change == QLatin1String("scan")) vm().scan();
        if (change == QLatin1String("changing")) otherChange = FileWorkTestAccess::hold(vm().fileJobs(), FileWorker::duplicates);
        if (change == QLatin1String("unselect")) vm().results().setItemsSelected({vm().results().items().value(0).id}, false);
        clean->click();
        settle();
        QCOMPARE(asked.size(), 0);
        du->release();
    }

    void emptyTrashAsksFirst() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        const QString bin = env->mkdir(QStringLiteral(".local/share/Trash"));
        env->write(QStringLiteral(".local/share/Trash/files/old.bin"), 10);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        VMTestAccess::setItems(vm(), {Finding(".local/share/Trash").kb(60000)});
        named<GhostButton>(v.pageArea(), QStringLiteral("Dọn Thùng rác"))->click();
        QVERIFY(asked.isEmpty());  // never from inside the button's own click
        QTRY_COMPARE(asked.size(), 1);
        // Titled with what the Trash holds as it asks, not with the last scan's figure.
        QCOMPARE(asked[0].title, QStringLiteral("Dọn sạch 1 mục trong Thùng rác (~%1)?")
                                     .arg(fmt(measureDisk(bin + QStringLiteral("/files/old.bin")).kb)));
        QCOMPARE(asked[0].message,
                 QStringLiteral("Xoá VĨNH VIỄN nội dung 1 thùng rác:\n~/.local/share/Trash\nKhông lấy lại được."));
        QVERIFY(!vm().trash().emptying());
        QVERIFY(QFile::exists(bin + QStringLiteral("/files/old.bin")));

        // Nothing is asked while files are changing, nor without a trash folder.
        otherChange = FileWorkTestAccess::hold(vm().fileJobs(), FileWorker::duplicates);
        vm().confirmEmptyTrash();
        otherChange.finish();
        QVERIFY(QDir(bin).removeRecursively());
        vm().confirmEmptyTrash();
        QTRY_VERIFY_WITH_TIMEOUT(vm().status().text() != QStringLiteral("Đang đo Thùng rác…"), 60'000);
        QCoreApplication::processEvents();
        QCOMPARE(asked.size(), 1);
    }

    // A link handed over by a second start may change the page while a question is open:
    // the button that asked is deleted meanwhile, and the answer still acts on the model.
    void questionOutlivesTheButtonThatAsked_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("inBottomBar");
        QTest::newRow("clean") << "Dọn dẹp ngay" << true;
        QTest::newRow("empty the trash") << "Dọn Thùng rác" << false;
    }
    void questionOutlivesTheButtonThatAsked() {
        QFETCH(QString, button);
        QFETCH(bool, inBottomBar);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        env->mkdir(QStringLiteral(".local/share/Trash/files"));
        const QString kept = env->write(QStringLiteral(".local/share/Trash/files/old.bin"), 10);
        du->set(env->mkdir(QStringLiteral("Library/Caches/gone")), 100);
        const QString cached = env->write(QStringLiteral("Library/Caches/gone/x.bin"), 10);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        VMTestAccess::setItems(
            vm(), {Finding(".local/share/Trash").kb(60000), Finding("Library/Caches/gone").kb(60000).selected()});
        QPointer<QAbstractButton> asking;
        for (QAbstractButton* b : shown<QAbstractButton>(inBottomBar ? v.bottomBar() : v.pageArea()))
            if (b->text().startsWith(button)) asking = b;
        QVERIFY2(asking, qPrintable(button));
        bool gone = false;
        whileAsked = [&] {
            vm().navigation().setPage(Page::overview);
            gone = QTest::qWaitFor([&] { return asking.isNull(); }, vantrel::test::patienceMs);
        };
        answer = true;
        asking->click();
        QVERIFY(asked.isEmpty());
        QTRY_COMPARE(asked.size(), 1);
        QVERIFY(gone);
        QVERIFY(QTest::qWaitFor([] { return !vm().fileJobs().changingFiles(); }, 60000));
        QVERIFY(idle());
        // The question's answer did what the button asked for, and only that.
        QCOMPARE(QFile::exists(cached), !inBottomBar);
        QCOMPARE(QFile::exists(kept), inBottomBar);
    }

    // The page title stays put between pages with and without the scan controls, and the
    // controls stay put while a scan runs.
    void topBarHoldsStill() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        auto* bar = v.findChild<TopBar*>();
        auto* threshold = bar->findChild<Stepper*>();
        auto* scan = bar->findChild<PrimaryButton*>();
        auto where = [&](QWidget* w) { return w->mapTo(&v, QPoint(0, 0)); };
        auto* title = bar->findChild<TextLabel*>();
        const QPoint titleAt = where(title);
        const int titleHeight = title->height();
        const int height = bar->height();
        const QPoint thresholdAt = where(threshold);
        const QSize scanSize = scan->size();
        du->hold();
        vm().scan();
        QTRY_COMPARE(scan->text(), scanButtonTitle(true));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        v.layout()->activate();
        QCOMPARE(where(threshold), thresholdAt);
        QCOMPARE(scan->size(), scanSize);
        du->release();
        QVERIFY(idle());
        vm().navigation().setPage(Page::large);
        QTRY_VERIFY(!threshold->isVisible());
        v.layout()->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        v.layout()->activate();
        QCOMPARE(where(title), titleAt);
        QCOMPARE(title->height(), titleHeight);
        QCOMPARE(bar->height(), height);
    }

    // The clean bar's buttons stay where they are as the selected size changes, from
    // nothing to terabytes.
    void bottomBarHoldsStill() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        QVERIFY(idle());
        Item small = Finding("Library/Caches/a").kb(60000), big = Finding("Library/Caches/b").kb(60000);
        small.kb = 500;
        big.kb = 5'000'000'000;
        VMTestAccess::setItems(vm(), {small, big});
        const QList<QAbstractButton*> buttons = shown<QAbstractButton>(v.bottomBar());
        QCOMPARE(buttons.size(), 3);
        auto places = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            v.layout()->activate();
            QList<QRect> at;
            for (QAbstractButton* b : buttons) at << QRect(b->mapTo(&v, QPoint(0, 0)), b->size());
            return at;
        };
        const QList<QRect> before = places();
        vm().results().setItemsSelected({small.id}, true);
        QTRY_VERIFY(named<PrimaryButton>(v.bottomBar(), QStringLiteral("Dọn dẹp ngay (%1)").arg(fmt(500))));
        QCOMPARE(places(), before);
        vm().results().setItemsSelected({big.id}, true);
        QTRY_VERIFY(named<PrimaryButton>(v.bottomBar(), QStringLiteral("Dọn dẹp ngay (%1)").arg(fmt(5'000'000'500))));
        QCOMPARE(places(), before);
        // A message coming to the message line does not lift the bar.
        vm().status().set(QStringLiteral("Đã dọn 5 MB"), false);
        QTRY_VERIFY(named<TextLabel>(&v, QStringLiteral("Đã dọn 5 MB")));
        QCOMPARE(places(), before);
    }

    // The window asks for no more than the screen's available area, however small: the
    // offscreen screen (800 × 600) is smaller than the usual minimum of 1100 × 680.
    void windowFitsTheScreen() {
        MainWindow window;
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(room.width() < ContentView::smallest.width() || room.height() < ContentView::smallest.height());
        window.layout()->activate();
        QVERIFY2(room.contains(QRect(room.topLeft(), window.minimumSize())),
                 qPrintable(QStringLiteral("%1x%2").arg(window.minimumWidth()).arg(window.minimumHeight())));
        QVERIFY(room.contains(QRect(room.topLeft(), window.size())));
        // Before the desktop has framed the window, with room for a tall title bar.
        QCOMPARE(window.minimumSize(), ContentView::smallest.boundedTo(room.size().shrunkBy(assumedWindowFrame)));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect at = window.frameGeometry();
        QVERIFY2(room.contains(at), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                   .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                                                   .arg(room.width()).arg(room.height())));
        // Placed with the frame the desktop drew, once it is known.
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(),
                                  firstWindowPlacement(room, window.windowHandle()->frameMargins()), 60000);
        QCOMPARE(window.minimumSize(),
                 ContentView::smallest.boundedTo(room.size().shrunkBy(window.windowHandle()->frameMargins())));
    }

    // The sidebar's rows keep their places and heights when the basket's count appears
    // beside one of them, at the window's minimum size too, where the last row still
    // ends above the disk box.
    void sidebarRowsHoldStill_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("minimum") << ContentView::smallest;
        QTest::newRow("roomy") << QSize(1240, 820);
    }
    void sidebarRowsHoldStill() {
        QFETCH(QSize, size);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        ContentView& v = open(Page::clean);
        v.resize(size);
        auto* sidebar = v.findChild<SidebarView*>();
        auto* list = sidebar->findChild<QScrollArea*>();
        QVERIFY(list);
        auto rows = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            v.layout()->activate();
            QList<QRect> at;
            for (QAbstractButton* b : shown<QAbstractButton>(list->widget()))
                at << QRect(b->mapTo(&v, QPoint(0, 0)), b->size());
            return at;
        };
        const QList<QRect> before = rows();
        QVERIFY(before.size() >= 8);
        vm().records().setBasket({{env->home() + QStringLiteral("/Movies"), 7'300'000}});
        QTRY_VERIFY(named<Pill>(sidebar, QStringLiteral("1")));
        const QList<QRect> after = rows();
        QCOMPARE(after, before);
        // Each row in full inside the list, which ends above the disk box: none is cut.
        const int listBottom = list->viewport()->mapTo(&v, QPoint(0, list->viewport()->height())).y();
        auto* disk = sidebar->findChild<ProgressBar*>();
        QVERIFY(disk);
        QVERIFY(listBottom <= disk->parentWidget()->mapTo(&v, QPoint(0, 0)).y());
        for (const QRect& r : after)
            QVERIFY2(r.bottom() < listBottom, qPrintable(QStringLiteral("row ends at %1, list at %2").arg(r.bottom()).arg(listBottom)));
        vm().records().setBasket({});
    }

    // The language note keeps no room while hidden (the page list needs the height at the
    // smallest window); when it appears below the footer, the footer moves up by the note's
    // height and stays whole inside the sidebar, and goes back when the note goes.
    void sidebarFooterMakesRoomForTheNote() {
        ContentView& v = open(Page::clean);
        auto* sidebar = v.findChild<SidebarView*>();
        auto* settings = named<PlainButton>(sidebar, QStringLiteral("Cài đặt"));
        QVERIFY(settings);
        LanguageState& language = LanguageState::shared();
        const std::optional<QString> running = language.runningChoice();
        const QPoint before = settings->mapTo(&v, QPoint(0, 0));
        language.setDesiredChoice(running == QStringLiteral("en") ? QStringLiteral("vi") : QStringLiteral("en"));
        QTRY_VERIFY(named<TextLabel>(&v, LanguageMenu::pendingNote()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        v.layout()->activate();
        TextLabel* note = named<TextLabel>(&v, LanguageMenu::pendingNote());
        QVERIFY(note && note->isVisible());
        const QPoint moved = settings->mapTo(&v, QPoint(0, 0));
        QVERIFY(moved.y() < before.y());
        QVERIFY(note->mapTo(sidebar, QPoint(0, note->height())).y() <= sidebar->height());
        language.setDesiredChoice(running);
        QTRY_VERIFY(!note->isVisible());
        QTRY_COMPARE(settings->mapTo(&v, QPoint(0, 0)), before);
    }

    // The threshold moves in steps of 10 within 10…1000 and can be changed while a scan
    // runs; the scan button cannot.
    void topBarControls() {
        ContentView& v = open(Page::clean);
        auto* threshold = v.findChild<TopBar*>()->findChild<Stepper*>();
        QCOMPARE(vm().results().minMB(), 50);
        threshold->stepDown();
        QCOMPARE(vm().results().minMB(), 40);
        vm().results().setMinMB(10);
        threshold->stepDown();
        QCOMPARE(vm().results().minMB(), 10);
        vm().results().setMinMB(1000);
        threshold->stepUp();
        QCOMPARE(vm().results().minMB(), 1000);
        vm().results().setMinMB(50);

        // A folder for the scan to measure: with du held, the scan cannot finish before
        // the button is looked at.
        env->mkdir(QStringLiteral("Library/Caches/Yarn"));
        du->hold();
        named<PrimaryButton>(v.findChild<TopBar*>(), QStringLiteral("Quét dung lượng"))->click();
        QVERIFY(vm().results().scanning());
        auto* scan = named<PrimaryButton>(v.findChild<TopBar*>(), QStringLiteral("Đang quét…"));
        QVERIFY(scan && !scan->isEnabled());
        threshold->stepUp();
        QCOMPARE(vm().results().minMB(), 60);
        QCOMPARE(vm().results().lastScanMinMB(), 50);
        du->release();
        QVERIFY(idle());
        vm().results().setMinMB(50);

        // Other pages show the title alone.
        vm().navigation().setPage(Page::basket);
        QVERIFY(!threshold->isVisibleTo(&v));
    }

    // The privacy sheet opens from the sidebar and closes with its own button; the
    // language menu stores a choice and offers to restart.
    void sidebarControls() {
        ContentView& v = open(Page::simple);
        auto* sidebar = v.findChild<SidebarView*>();
        named<PlainButton>(sidebar, QStringLiteral("Chính sách riêng tư"))->click();
        QVERIFY(vm().navigation().showPrivacy());
        auto* sheet = v.findChild<QDialog*>();
        QVERIFY(sheet && sheet->isVisible() && sheet->findChild<PrivacyView*>());
        Q_EMIT sheet->findChild<PrivacyView*>()->closeRequested();
        QTRY_VERIFY(!vm().navigation().showPrivacy());

        auto* language = sidebar->findChild<QToolButton*>();
        QCOMPARE(language->text(), QStringLiteral("Ngôn ngữ"));
        QAction* english = nullptr;
        for (QAction* a : language->menu()->actions())
            if (a->text() == QStringLiteral("English")) english = a;
        QVERIFY(english);
        english->trigger();
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Khởi động lại Vantrel để đổi ngôn ngữ?"));
        QCOMPARE(platform::Defaults::shared().stringList(QStringLiteral("AppleLanguages")), QStringList{"en"});
        QCOMPARE(language->text(), QStringLiteral("English"));
        platform::Defaults::shared().remove(QStringLiteral("AppleLanguages"));
    }

    void messageAndProgressLines() {
        ContentView& v = open(Page::simple);
        auto lineShowing = [&](const QString& text) { return named<TextLabel>(&v, text) != nullptr; };
        QVERIFY(!lineShowing(QStringLiteral("Đã dọn 5 MB")));
        vm().status().set(QStringLiteral("Đã dọn 5 MB"), false);
        QVERIFY(lineShowing(QStringLiteral("Đã dọn 5 MB")));
        AppModel::shared().reloc.setStatus(QStringLiteral("Đang chép 40%"));
        QVERIFY(lineShowing(QStringLiteral("Đang chép 40%")));
        AppModel::shared().reloc.setStatus(QString());
        QVERIFY(!lineShowing(QStringLiteral("Đang chép 40%")));
    }

    // Activation measures the disk and the volumes; a mount or an unmount the volumes;
    // the 5-second tick the disk while a window can be seen.
    void refreshTriggers() {
        const QString sys = env->system();
        QHash<QString, platform::Capacity> capacities;
        capacities.insert(sys, {500'000'000'000, 100'000'000'000, 0});
        capacities.insert(sys + QStringLiteral("/media/u/USB"), {64'000'000'000, 20'000'000'000, 0});
        capacities.insert(home(), {500'000'000'000, 100'000'000'000, 0});
        QMutex lock;
        Hooks hooks;
        hooks.capacity([&](const QString& p) -> std::optional<platform::Capacity> {
            QMutexLocker l(&lock);
            if (!capacities.contains(p)) return std::nullopt;
            return capacities.value(p);
        });
        QVERIFY(QDir().mkpath(sys + QStringLiteral("/media/u/USB")));
        QVERIFY(writeMountinfo(
            sys, {"1 0 8:1 / / rw - ext4 /dev/sda1 rw", "2 1 8:17 / /media/u/USB rw - vfat /dev/sdb1 rw"}));

        ContentView& v = open(Page::simple);
        Q_UNUSED(v);
        QTRY_COMPARE(vm().disk().volumes().size(), 2);  // measured when the window opened
        QVERIFY(writeMountinfo(sys, {"1 0 8:1 / / rw - ext4 /dev/sda1 rw"}));
        {
            QMutexLocker l(&lock);
            capacities[home()].available = 90'000'000'000;
        }
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(vm().disk().volumes().size(), 1);
        QTRY_COMPARE(vm().disk().free(), qint64(90'000'000'000));

        // A real mount in a folder of our own, then its unmount.
        QVERIFY(writeMountinfo(
            sys, {"1 0 8:1 / / rw - ext4 /dev/sda1 rw", "2 1 8:17 / /media/u/USB rw - vfat /dev/sdb1 rw"}));
        QTemporaryDir point;
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "vantrel-test", point.path()}), 0);
        auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {point.path()}); });
        QTRY_COMPARE(vm().disk().volumes().size(), 2);
        QVERIFY(writeMountinfo(sys, {"1 0 8:1 / / rw - ext4 /dev/sda1 rw"}));
        QCOMPARE(QProcess::execute(QStringLiteral("umount"), {point.path()}), 0);
        unmount.dismiss();
        QTRY_COMPARE(vm().disk().volumes().size(), 1);

        {
            QMutexLocker l(&lock);
            capacities[home()].available = 80'000'000'000;
        }
        QTRY_COMPARE_WITH_TIMEOUT(vm().disk().free(), qint64(80'000'000'000),
                                  vantrel::test::patienceMs);  // the 5 s refresh, with room for a loaded machine
    }
};

QTEST_MAIN(ContentViewTest)
#include "tst_contentview.moc"

#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Finding.h"
#include "fixtures/VMTestAccess.h"
#include "fixtures/WidgetQuery.h"
#include "core/Questions.h"
#include "kit/ConfirmSheet.h"
#include "kit/DialogQuestions.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "platform/files/Defaults.h"
#include "platform/files/DiskUsage.h"
#include "shell/AppModel.h"
#include "window/MainWindow.h"
#include "window/SidebarRows.h"
#include "window/SidebarView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace vantrel;

namespace {

VM& vm() { return AppModel::shared().vm; }

bool idle() {
    return QTest::qWaitFor(
        [] { return !vm().results().scanning() && !vm().map().loading() && !vm().big().loading() && !vm().fileJobs().changingFiles(); },
        60000);
}

// What names a widget to the user: its accessible name, else its text.
QString nameOf(const QWidget* w) {
    if (!w) return QStringLiteral("(nothing)");
    return w->accessibleName().isEmpty() ? w->property("text").toString() : w->accessibleName();
}

// The page rows of the sidebar, top to bottom.
QList<Page> sidebarPages() {
    QList<Page> pages;
    for (const SidebarRow& row : sidebarRows(true, Page::overview, 0)) pages << row.page;
    return pages;
}

}  // namespace

// The keyboard in the main window, with the real widgets: Enter and Esc in the simple
// flow, the arrows in the sidebar, the keys that go up a folder on the space map, and the
// order Tab takes through the sidebar.
class WindowKeysTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<FakeDu> du;
    std::unique_ptr<MainWindow> window;

    MainWindow& open(bool advanced) {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), advanced);
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
        settle();
        return *window;
    }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        du = std::make_unique<FakeDu>();
    }
    void cleanup() {
        window.reset();
        du->release();
        QVERIFY(idle());
        VMTestAccess::setItems(vm(), {});
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview));
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
    }

    // In the simple flow Enter presses the focused button as Space does, and Esc goes back
    // from the confirmation (and only from there).
    void simpleFlow_data() {
        QTest::addColumn<bool>("onConfirm");
        QTest::addColumn<QString>("focus");  // the button given the focus first; empty for none
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("backToReview");
        const QString back = QStringLiteral("Quay lại");
        QTest::newRow("Return on Back") << true << back << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter on Back") << true << back << int(Qt::Key_Enter) << true;
        QTest::newRow("Space on Back") << true << back << int(Qt::Key_Space) << true;
        QTest::newRow("Esc on the confirmation") << true << QString() << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc with Back focused") << true << back << int(Qt::Key_Escape) << true;
        QTest::newRow("Esc on the review stays") << false << QString() << int(Qt::Key_Escape) << false;
    }
    void simpleFlow() {
        QFETCH(bool, onConfirm);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, backToReview);
        VMTestAccess::setItems(vm(), findings({"Downloads:c+:700"}));
        vm().navigation().setSimpleStep(onConfirm ? SimpleStep::confirmOf(Level::caution)
                                                  : SimpleStep::reviewOf(Level::caution));
        vm().navigation().setPage(Page::simple);
        MainWindow& w = open(false);
        QWidget* target = &w;
        if (!focus.isEmpty()) {
            auto* button = named<GhostButton>(&w, focus);
            QVERIFY(button);
            button->setFocus(Qt::TabFocusReason);
            QVERIFY(button->hasFocus());
            target = button;
        }
        QTest::keyClick(target, Qt::Key(key));
        const SimpleStep expected = onConfirm && !backToReview ? SimpleStep::confirmOf(Level::caution)
                                                               : SimpleStep::reviewOf(Level::caution);
        QCOMPARE(vm().navigation().simpleStep(), expected);
    }

    // Once a question is answered yes and the file job it started has ended, the keyboard
    // is on the control that asked; on the next control of the page when that one takes no
    // input any more; on the page's first control when it is gone. Never on the sidebar,
    // the window's first control, which the window's activation after the question and the
    // page taking no input during the job would hand it to.
    void keyboardAfterAYes_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("asker");   // the button pressed with Space
        QTest::addColumn<QString>("removed");  // the file the job takes away, under the home
        QTest::addColumn<QString>("keyboard");  // what has the keyboard at the end
        QTest::newRow("system page: the Trash emptied, its button still shown")
            << Page::system << "Dọn Thùng rác" << ".local/share/Trash/files/old.bin" << "Dọn Thùng rác";
        QTest::newRow("large files: the selection moved, the button disabled")
            << Page::large << "Chuyển vào Thùng rác" << "Phim/hè.mkv" << "Ngưỡng quét";
        QTest::newRow("simple flow: the confirmation's button gone with its screen")
            << Page::simple << "Chuyển vào Thùng rác" << "Downloads/a.bin" << "Xong";
    }
    void keyboardAfterAYes() {
        QFETCH(Page, page);
        QFETCH(QString, asker);
        QFETCH(QString, removed);
        QFETCH(QString, keyboard);
        // The program's own questions, each answered yes with Return once its sheet shows.
        Questions::install(std::make_shared<DialogQuestions>());
        QTimer answering;
        connect(&answering, &QTimer::timeout, &answering, [] {
            if (auto* sheet = qobject_cast<ConfirmSheet*>(QApplication::activeModalWidget()))
                QTest::keyClick(sheet, Qt::Key_Return);
        });
        answering.start(10);
        platform::setFoundFilesByLengthForTesting(true);
        const auto restore = qScopeGuard([] {
            Questions::install(nullptr);
            platform::setFoundFilesByLengthForTesting(false);
        });
        const QString path = home() + QLatin1Char('/') + removed;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Large files are sparse: the search counts their length.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(page == Page::large ? 600'000'000 : 10));
        file.close();
        if (page == Page::simple) {
            VMTestAccess::setItems(vm(), findings({"Downloads:c+:700"}));
            vm().navigation().setSimpleStep(SimpleStep::confirmOf(Level::caution));
        }
        if (page == Page::large) vm().big().setMinMB(100);
        vm().navigation().setPage(page);
        MainWindow& w = open(page != Page::simple);
        QVERIFY(idle());
        if (page == Page::large) {
            vm().loadBig();
            QVERIFY(idle());
            QTRY_VERIFY(!vm().big().files().isEmpty());
            vm().big().setSelected(vm().big().files().first().id, true);
        }
        QAbstractButton* button = nullptr;
        QTRY_VERIFY((button = named<QAbstractButton>(&w, asker)) && button->isEnabled());
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QTRY_VERIFY(!QFile::exists(path));
        QVERIFY(idle());
        QTRY_COMPARE(nameOf(QApplication::focusWidget()), keyboard);
        QVERIFY(!w.findChild<SidebarView*>()->isAncestorOf(QApplication::focusWidget()));
    }

    // A click on a sidebar row shows its page and gives the keyboard to the list; Up and
    // Down (Home and End) then show the page above or below (the first, the last), and the
    // list keeps the keyboard, named after the page shown, so the next press goes on from
    // there.
    void sidebarArrows_data() {
        QTest::addColumn<int>("from");  // row index; -1 for the last
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("to");
        QTest::newRow("down") << 0 << QList<int>{Qt::Key_Down} << 1;
        QTest::newRow("down twice") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
        QTest::newRow("up") << 2 << QList<int>{Qt::Key_Up} << 1;
        QTest::newRow("up from the first stays") << 0 << QList<int>{Qt::Key_Up} << 0;
        QTest::newRow("down from the last stays") << -1 << QList<int>{Qt::Key_Down} << -1;
        QTest::newRow("End") << 1 << QList<int>{Qt::Key_End} << -1;
        QTest::newRow("Home") << -1 << QList<int>{Qt::Key_Home} << 0;
    }
    void sidebarArrows() {
        QFETCH(int, from);
        QFETCH(QList<int>, keys);
        QFETCH(int, to);
        const QList<Page> pages = sidebarPages();
        QVERIFY(pages.size() > 3);
        const auto at = [&](int i) { return pages[i < 0 ? pages.size() - 1 : i]; };
        vm().navigation().setPage(at(from == 0 ? 1 : 0));
        MainWindow& w = open(true);
        auto* sidebar = w.findChild<SidebarView*>();
        auto* row = named<QAbstractButton>(sidebar, pageTitle(at(from)));
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton);
        QCOMPARE(vm().navigation().page(), at(from));
        QWidget* list = QApplication::focusWidget();
        QVERIFY2(list && sidebar->isAncestorOf(list), list ? list->metaObject()->className() : "no focus");
        for (int key : keys) {
            QVERIFY(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        }
        QCOMPARE(vm().navigation().page(), at(to));
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(list->accessibleName(), pageTitle(at(to)));
    }

    // Tab from the window's start reaches the sidebar's page list first, and the list is
    // one stop, as a file manager's places list: Tab goes on from it to the controls
    // below, every one of which is on show.
    void sidebarTabOrder() {
        vm().navigation().setPage(Page::overview);
        MainWindow& w = open(true);
        auto* sidebar = w.findChild<SidebarView*>();
        QVERIFY(sidebar);
        const QList<Page> pages = sidebarPages();
        auto* lastRow = named<QAbstractButton>(sidebar, pageTitle(pages.last()));
        QVERIFY(lastRow);
        QWidget* list = lastRow->parentWidget();
        // From no focus at all, as Tab starts in a window nothing in which has the focus.
        if (QApplication::focusWidget()) QApplication::focusWidget()->clearFocus();
        QList<QWidget*> stops;
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f);
            stops << f;
            if (!sidebar->isAncestorOf(f)) continue;
            QVERIFY2(f->isVisible() && f->width() > 0 && f->height() > 0, f->metaObject()->className());
            QVERIFY2(f == list || !list->isAncestorOf(f), qPrintable(f->accessibleName()));
        }
        QCOMPARE(stops.first(), list);
        QCOMPARE(stops.first()->accessibleName(), pageTitle(pages.first()));
        // The next stop is already past the list.
        QVERIFY(stops[1] != list);
        QVERIFY(stops.count(list) >= 1);
    }

    // Ctrl+W closes the main window, wherever in it the keyboard is.
    void ctrlWCloses() {
        vm().navigation().setPage(Page::overview);
        MainWindow& w = open(true);
        QSignalSpy closing(&w, &MainWindow::closing);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_W,
                        Qt::ControlModifier);
        QCOMPARE(closing.count(), 1);
        QVERIFY(!w.isVisible());
    }

    // On the space map Backspace and Alt+Up go up one folder, as in file managers.
    void mapGoesUp_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0;
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier);
    }
    void mapGoesUp() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString inner = home() + QStringLiteral("/Dự án/ảnh");
        QVERIFY(QDir().mkpath(inner));
        vm().navigation().setPage(Page::map);
        MainWindow& w = open(true);
        vm().loadMap(inner);
        QVERIFY(idle());
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(vm().map().path(), home() + QStringLiteral("/Dự án"));
        QVERIFY(idle());
    }
};

QTEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"

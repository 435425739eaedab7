#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/NotificationCenter.h"
#include "shell/AppDelegate.h"
#include "shell/AppModel.h"
#include "shell/LanguageState.h"
#include "shell/Pref.h"
#include "shell/Translations.h"

#include <QtTest>

using namespace vantrel;

namespace {
// The messages shown through the question port, each as "title | message".
QStringList messages(const QuestionRecorder& questions) {
    QStringList out;
    for (const AskedQuestion& a : questions.alerts()) out << a.title + " | " + a.message;
    return out;
}

// Records what the delegate asks of the desktop, with what had happened by then.
class RecordingUi : public ShellUi {
public:
    QStringList log;
    bool visibleWindows = false;
    bool prefRegisteredAtStatusItem = false;
    int categoriesAtPopover = -1;
    int categoriesAtWindow = -1;

    void createStatusItem() override {
        log << "status";
        prefRegisteredAtStatusItem = platform::Defaults::shared().contains(Pref::remindDays);
    }
    void updateStatusIcon() override { log << "icon"; }
    bool tray = true;  // whether a tray shows the status item
    bool showsStatusItem() const override { return tray; }
    void addMenuItem(MenuItem item) override {
        static const char* names[] = {"openMain", "checkForUpdates", "settings", "separator", "quit"};
        log << QStringLiteral("menu:") + QLatin1String(names[int(item)]);
    }
    void preparePopover() override {
        log << "popover";
        categoriesAtPopover = int(platform::NotificationCenter::shared().categories().size());
    }
    void closePopover() override { log << "closePopover"; }
    void showMainWindow() override {
        log << QStringLiteral("window:") + pageCaseName(AppModel::shared().vm.navigation().page());
        categoriesAtWindow = int(platform::NotificationCenter::shared().categories().size());
        visibleWindows = true;
    }
    bool hasMainWindow() const override { return visibleWindows; }
    bool hasVisibleWindows() const override { return visibleWindows; }
    void openSettings() override { log << "settings"; }
    void quit() override { log << "quit"; }
};

VM& vm() { return AppModel::shared().vm; }
}  // namespace

class AppDelegateTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        platform::NotificationCenter::shared().setCategories({});
        vm().navigation().setPage(Page::map);
    }
    void cleanup() { env.reset(); }

    // The launch runs its steps in order and ends with the main window on the page it
    // was on; the notification category is registered between the panel and the window,
    // and the alert monitor's first check, read on the pool, redraws the status icon when
    // it comes back.
    void launchOrder() {
        RecordingUi ui;
        AppDelegate delegate(ui);
        QCOMPARE(AppDelegate::shared(), &delegate);
        delegate.applicationDidFinishLaunching();
        QCOMPARE(ui.log, (QStringList{"status", "menu:openMain", "menu:checkForUpdates", "menu:settings",
                                      "menu:separator", "menu:quit", "popover", "closePopover", "window:map"}));
        QTRY_COMPARE(ui.log.value(9), QStringLiteral("icon"));
        QVERIFY(ui.prefRegisteredAtStatusItem);
        QCOMPARE(ui.categoriesAtPopover, 0);
        QCOMPARE(ui.categoriesAtWindow, 1);
        const auto trash = platform::NotificationCenter::shared().category(QStringLiteral("trash"));
        QVERIFY(trash);
        QCOMPARE(trash->actions.size(), 2);
        QCOMPARE(trash->actions[0].identifier, QStringLiteral("emptyTrash"));
        QCOMPARE(trash->actions[0].title, QStringLiteral("Xem Thùng rác…"));
        QVERIFY(trash->actions[0].foreground);
        QCOMPARE(trash->actions[1].identifier, QStringLiteral("ignore"));
        QCOMPARE(trash->actions[1].title, QStringLiteral("Bỏ qua"));
        QVERIFY(!trash->actions[1].foreground);
    }

    // A later start of the program: links open their page, a start without one reopens
    // the window only when none is visible; options are not links.
    void laterStart_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("link") << QStringList{"vantrel://clean"} << true << QStringList{"closePopover", "window:clean"};
        QTest::newRow("unknown host") << QStringList{"vantrel://x"} << true
                                      << QStringList{"closePopover", "window:overview"};
        QTest::newRow("other scheme") << QStringList{"file:///tmp"} << false << QStringList{};
        QTest::newRow("reopen, nothing visible") << QStringList{} << false << QStringList{"closePopover", "window:map"};
        QTest::newRow("reopen, window visible") << QStringList{} << true << QStringList{};
        QTest::newRow("option only") << QStringList{"--verbose"} << false << QStringList{"closePopover", "window:map"};
        QTest::newRow("scan shortcut") << QStringList{"--scan"} << true << QStringList{"closePopover", "window:overview"};
    }
    void laterStart() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, visible);
        QFETCH(QStringList, log);
        RecordingUi ui;
        ui.visibleWindows = visible;
        AppDelegate delegate(ui);
        delegate.handleArguments(arguments);
        QCOMPARE(ui.log, log);
    }

    // The scan shortcut: the window on the overview and a full scan; a second one while
    // the scan runs raises the window and starts nothing more.
    void scanShortcut() {
        RecordingUi ui;
        AppDelegate delegate(ui);
        delegate.handleArguments({QStringLiteral("--scan")});
        QCOMPARE(ui.log, (QStringList{"closePopover", "window:overview"}));
        QVERIFY(vm().results().scanning());
        vm().navigation().setPage(Page::map);
        delegate.handleArguments({QStringLiteral("--scan")});
        QCOMPARE(ui.log, (QStringList{"closePopover", "window:overview", "closePopover", "window:overview"}));
        QVERIFY(vm().results().scanning());
        QTRY_VERIFY_WITH_TIMEOUT(!vm().results().scanning(), vantrel::test::patienceMs);
    }

    // Becoming active picks up a language stored elsewhere as the desired one.
    void activationReloadsLanguage() {
        RecordingUi ui;
        AppDelegate delegate(ui);
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("it")});
        QVERIFY(LanguageState::shared().desiredChoice() != std::optional<QString>(QStringLiteral("it")));
        delegate.applicationDidBecomeActive();
        QCOMPARE(LanguageState::shared().desiredChoice(), std::optional<QString>(QStringLiteral("it")));
        setLanguage(std::nullopt);
    }

    // Quitting waits while any model changes files: the user is told, nothing quits.
    void quitGuard_data() {
        QTest::addColumn<QString>("busy");
        QTest::newRow("nothing running") << "";
        QTest::newRow("removal") << "vm";
        QTest::newRow("relocation") << "relocating";
        QTest::newRow("duplicate trashing") << "dupes";
        QTest::newRow("uninstall") << "apps";
    }
    void quitGuard() {
        QFETCH(QString, busy);
        auto& model = AppModel::shared();
        const QMap<QString, FileWorker> workers{{"vm", FileWorker::removal},
                                                {"relocating", FileWorker::relocation},
                                                {"dupes", FileWorker::duplicates},
                                                {"apps", FileWorker::uninstaller}};
        FileWork::Lease lease;
        if (workers.contains(busy)) lease = FileWorkTestAccess::hold(model.files, workers[busy]);
        RecordingUi ui;
        AppDelegate delegate(ui);
        QuestionRecorder questions;
        delegate.quitAll();
        if (busy.isEmpty()) {
            QCOMPARE(ui.log, QStringList{"quit"});
            QCoreApplication::processEvents();
            QVERIFY(questions.asked.isEmpty());
        } else {
            QVERIFY(ui.log.isEmpty());
            QTRY_COMPARE(messages(questions),
                         QStringList{"Đang xử lý dữ liệu | Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel."});
            // Nothing is queued: once the work is over, quitting must be asked for again.
            lease.finish();
            QCoreApplication::processEvents();
            QVERIFY(ui.log.isEmpty());
            QVERIFY(delegate.terminate());
            QCOMPARE(ui.log, QStringList{"quit"});
        }
    }

    // Closing the main window: with a tray it only closes; without one it is the last way
    // back to the program, so it goes through the quit guard and then quits.
    void closingTheWindow_data() {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("tray, idle") << true << false << true << QStringList{};
        QTest::newRow("tray, files changing") << true << true << true << QStringList{};
        QTest::newRow("no tray, idle") << false << false << true << QStringList{"quit"};
        QTest::newRow("no tray, files changing") << false << true << false << QStringList{};
    }
    void closingTheWindow() {
        QFETCH(bool, tray);
        QFETCH(bool, busy);
        QFETCH(bool, closes);
        QFETCH(QStringList, log);
        FileWork::Lease lease;
        if (busy) lease = FileWorkTestAccess::hold(AppModel::shared().files, FileWorker::removal);
        RecordingUi ui;
        ui.tray = tray;
        AppDelegate delegate(ui);
        QuestionRecorder questions;
        QCOMPARE(delegate.mainWindowShouldClose(), closes);
        if (closes) delegate.mainWindowDidClose();
        QCOMPARE(ui.log, log);
        QCoreApplication::processEvents();
        if (!closes)
            QTRY_COMPARE(messages(questions),
                         QStringList{"Đang xử lý dữ liệu | Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel."});
        else
            QVERIFY(questions.asked.isEmpty());
    }

    // Responses to a notice, as the notification center hands them over after launch.
    // The page opens on the next turn of the event loop, not inside the response.
    void notificationResponse_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("pageInfo");  // invalid: no "page" entry
        QTest::addColumn<QString>("opened");     // empty: nothing opens
        const QString click = platform::NotificationCenter::defaultActionIdentifier;
        QTest::newRow("ignore") << "ignore" << QVariant() << "";
        QTest::newRow("empty trash opens clean") << "emptyTrash" << QVariant("Tệp lớn") << "clean";
        QTest::newRow("click with a page title") << click << QVariant("Tệp lớn") << "large";
        QTest::newRow("click with a case name") << click << QVariant("large") << "map";
        QTest::newRow("click without page") << click << QVariant() << "map";
        QTest::newRow("click with a number") << click << QVariant(3) << "map";
    }
    void notificationResponse() {
        QFETCH(QString, action);
        QFETCH(QVariant, pageInfo);
        QFETCH(QString, opened);
        RecordingUi ui;
        AppDelegate delegate(ui);
        delegate.applicationDidFinishLaunching();
        QTRY_VERIFY(ui.log.contains(QStringLiteral("icon")));  // the alert monitor's first pass is back
        vm().navigation().setPage(Page::map);
        ui.log.clear();
        QVariantMap info;
        if (pageInfo.isValid()) info.insert(QStringLiteral("page"), pageInfo);
        platform::NotificationCenter::shared().respond(action, info);
        QVERIFY(ui.log.isEmpty());
        QCoreApplication::processEvents();
        if (opened.isEmpty())
            QVERIFY(ui.log.isEmpty());
        else
            QCOMPARE(ui.log, (QStringList{"closePopover", "window:" + opened}));
    }
};

QTEST_GUILESS_MAIN(AppDelegateTest)
#include "tst_appdelegate.moc"

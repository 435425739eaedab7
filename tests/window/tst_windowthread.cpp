#include "apps/ui/AppsPage.h"
#include "cleanup/ui/MapPage.h"
#include "core/Settings.h"
#include "duplicates/ui/DuplicatesPage.h"
#include "engine/VM.h"
#include "engine/ui/BasketPage.h"
#include "engine/ui/CleanPage.h"
#include "engine/ui/LargeFilesPage.h"
#include "cleanup/ui/SimplePage.h"
#include "cleanup/RelocationVM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Mounts.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/Patience.h"
#include "fixtures/WidgetQuery.h"
#include "history/ui/OverviewPage.h"
#include "historystore/DiskHistory.h"
#include "kit/GhostButton.h"
#include "kit/QuickLookController.h"
#include "menubar/ui/TrayIcon.h"
#include "monitor/ui/SystemPage.h"
#include "optimizer/ui/OptimizePage.h"
#include "platform/files/Defaults.h"
#include "platform/tasks/FileSystemWatch.h"
#include "shell/AppDelegate.h"
#include "shell/AppModel.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"
#include "shell/ui/SettingsWindow.h"
#include "window/MainWindow.h"
#include "window/ShellWindow.h"

#include <sys/mount.h>
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace vantrel;

namespace {

// The page the window shows for `page`, once it is on screen.
QWidget* shownPage(QWidget* window, Page page) {
    const auto visible = [window](auto* w) -> QWidget* { return w && w->isVisibleTo(window) ? w : nullptr; };
    switch (page) {
    case Page::simple: return visible(window->findChild<SimplePage*>());
    case Page::overview: return visible(window->findChild<OverviewPage*>());
    case Page::map: return visible(window->findChild<MapPage*>());
    case Page::clean: return visible(window->findChild<CleanPage*>());
    case Page::large: return visible(window->findChild<LargeFilesPage*>());
    case Page::dupes: return visible(window->findChild<DuplicatesPage*>());
    case Page::apps: return visible(window->findChild<AppsPage*>());
    case Page::optimize: return visible(window->findChild<OptimizePage*>());
    case Page::system: return visible(window->findChild<SystemPage*>());
    case Page::basket: return visible(window->findChild<BasketPage*>());
    }
    return nullptr;
}

// Whether some list under `root` shows rows.
bool showsRows(QWidget* root) {
    for (const QAbstractItemView* view : root->findChildren<QAbstractItemView*>())
        if (view->isVisibleTo(root) && view->model() && view->model()->rowCount() > 0) return true;
    return false;
}

}  // namespace

// The window's thread never waits on the file system: with the watch armed, every piece of
// the platform's marked file-system work (stored files, mounts, volume figures, /proc and
// /sys, process tables, previews, PATH searches) that runs on it ends the program. The
// program is launched as its entry launches it, and every page, the settings window and
// the tray panel are opened, a setting is changed, a file previewed, a folder relocated
// to a drive, the basket filled and moved to the Trash and the language changed up to the
// relaunch, each waiting for the background work it starts to come back.
class WindowThreadTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;

private Q_SLOTS:
    void everyPageLeavesTheFileSystemToThePool() {
        EnvScope env;
        env.write(QStringLiteral("Documents/report.txt"), 40'000);
        env.write(QStringLiteral("Downloads/image.iso"), 300'000);
        env.mkdir(QStringLiteral("Projects/site"));
        const QString note = env.home() + QStringLiteral("/Documents/note.txt");
        {
            QFile f(note);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("một ghi chú\n") > 0);
        }
        // The desktop's settings folders are the fixture's.
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const auto restoreConfig = qScopeGuard([&oldConfig] {
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + QStringLiteral("/.config")));
        // The history is written by the alert monitor's first pass, whatever an earlier
        // test of this process wrote.
        DiskHistory::resetForTesting();

        // A drive for the relocation: a memory file system mounted in the fixture, which
        // the fixture's mount table names as an ext4 drive beside the home's volume.
        env.write(QStringLiteral("Work/plan.txt"), 2'000);
        const QString drive = env.system() + QStringLiteral("/drive");
        QVERIFY(QDir().mkpath(drive));
        QCOMPARE(::mount("vantrel-test", QFile::encodeName(drive).constData(), "tmpfs", 0, "size=4m"), 0);
        const auto unmount = qScopeGuard([&drive] { ::umount2(QFile::encodeName(drive).constData(), MNT_DETACH); });
        QVERIFY(writeMountinfo(env.system(), {QStringLiteral("1 0 %1 / / rw - ext4 /dev/sda1 rw").arg(deviceNumbers(env.home())),
                                            QStringLiteral("2 1 %1 / /drive rw - ext4 /dev/sdb1 rw").arg(deviceNumbers(drive))}));

        platform::armFileSystemWatch(true);
        const auto disarm = qScopeGuard([] { platform::armFileSystemWatch(false); });

        ShellWindow ui;
        AppDelegate delegate(ui);
        ui.setDelegate(&delegate);
        delegate.applicationDidFinishLaunching();
        MainWindow* window = ui.mainWindow();
        QVERIFY(window && window->isVisible());

        // The alert monitor's first pass records the free space on the pool, and its
        // result comes back.
        QTRY_VERIFY(QFileInfo::exists(DiskHistory::url()));
        // The overview offers a sample of its own when it shows: as if the last one were
        // an hour old, so that it reads the file.
        DiskHistory::resetForTesting();

        for (const Page page : allPages()) {
            AppModel::shared().vm.navigation().setPage(page);
            QWidget* shown = nullptr;
            QTRY_VERIFY2((shown = shownPage(window, page)), qPrintable(pageCaseName(page)));
            window->grab();  // painted, rows and all
            switch (page) {
            case Page::map:
                // The space map's rows come from a listing on the pool, then are painted.
                QTRY_VERIFY(showsRows(shown));
                window->grab();
                break;
            case Page::apps: QTRY_VERIFY(!AppModel::shared().apps.loading()); break;
            case Page::system: {
                // A sample on the pool, then the page refreshed with it.
                QSignalSpy sampled(&AppModel::shared().sys, &SystemVM::sampled);
                QVERIFY(sampled.wait(vantrel::test::patienceMs));
                window->grab();
                break;
            }
            case Page::optimize: {
                // Opening the desktop's page for the programs started at login: the folder
                // it needs and the desktop's tool are looked for on the pool.
                AppModel::shared().opt.setTab(OptTab::login);
                GhostButton* open = nullptr;
                QTRY_VERIFY((open = named<GhostButton>(shown, Vantrel::tr("Mở System Settings"))));
                open->click();
                QTRY_VERIFY(QFileInfo::exists(env.home() + QStringLiteral("/.config/autostart")));
                break;
            }
            default: break;
            }
        }

        // A preview reads the file on the pool and shows its text.
        QuickLookController::shared().show(note);
        QTRY_VERIFY(QuickLookController::shared().panel() &&
                    QuickLookController::shared().panel()->findChild<QPlainTextEdit*>(QStringLiteral("preview.text")));
        QTRY_COMPARE(QuickLookController::shared()
                         .panel()
                         ->findChild<QPlainTextEdit*>(QStringLiteral("preview.text"))
                         ->toPlainText(),
                     QStringLiteral("một ghi chú\n"));
        QuickLookController::shared().panel()->close();

        // A folder moved to a drive (the fixture's mount table names a memory file system
        // mounted in the fixture as an ext4 drive): the folder is examined on the pool
        // before the question, the destination after the choice, and the kept backup is
        // written by the store on the pool.
        {
            QuestionRecorder answers;
            answers.confirmWith(true);
            answers.chooseFolder(drive);
            const QString work = env.home() + QStringLiteral("/Work");
            RelocationVM& reloc = AppModel::shared().reloc;
            reloc.relocateToExternal(work, 100);
            QTRY_COMPARE(answers.confirmations().size(), 1);
            // Its outcome: a kept backup, or the refusal said.
            VM& vm = AppModel::shared().vm;
            QTRY_VERIFY(!vm.records().relocationBackups().isEmpty() || vm.status().hasIssues());
            QVERIFY2(!vm.status().hasIssues(), qPrintable(vm.status().text()));
            QTRY_VERIFY(!reloc.relocating());
            QVERIFY(QFileInfo(drive + QStringLiteral("/Work/plan.txt")).isFile());
        }

        // A file put in the basket (examined and written on the pool), then the basket
        // moved to the Trash after its question.
        {
            QuestionRecorder answers;
            answers.confirmWith(true);
            VM& vm = AppModel::shared().vm;
            const QString file = env.home() + QStringLiteral("/Downloads/image.iso");
            vm.records().addToBasket({file, 300});
            QTRY_COMPARE(vm.records().basket().size(), 1);
            QTRY_VERIFY(!vm.records().basketBusy());
            vm.confirmMoveBasket();
            QTRY_VERIFY(vm.records().basket().isEmpty());
            QTRY_VERIFY(!vm.fileJobs().changingFiles());
            QVERIFY(!QFileInfo::exists(file));
        }

        // A change of language and the relaunch it offers, up to handing over to a new
        // process (the relauncher is the test's): the language is on disk by then.
        {
            QuestionRecorder answers;
            answers.confirmWith(true);
            QByteArray fileAtStart;
            bool terminated = false;
            LanguageState::shared().setRelauncher({
                [] {},
                [&fileAtStart] {
                    QFile f(platform::Defaults::shared().fileName());
                    fileAtStart = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    return true;
                },
                [] {},
                [&terminated] { terminated = true; },
            });
            const auto noRelauncher = qScopeGuard([] { LanguageState::shared().setRelauncher({}); });
            setLanguage(QStringLiteral("de"));
            LanguageState::shared().offerRelaunch();
            QTRY_VERIFY(terminated);
            QVERIFY(fileAtStart.contains("AppleLanguages=de"));
            setLanguage(std::nullopt);
        }

        // The settings window, and a change of a setting: the store is written on the pool.
        ui.openSettings();
        QTRY_VERIFY(ui.settingsWindow() && ui.settingsWindow()->isVisible());
        ui.settingsWindow()->grab();
        platform::Defaults::shared().setValue(settings::trashGB.name, 7);
        const auto written = [] {
            QFile f(platform::Defaults::shared().fileName());
            return f.open(QIODevice::ReadOnly) && f.readAll().contains("trashGB=7");
        };
        QTRY_VERIFY(written());

        // The tray panel, with its figures from a sample on the pool.
        Q_EMIT ui.tray()->trayIcon()->activated(QSystemTrayIcon::Trigger);
        QTRY_VERIFY(ui.tray()->popover() && ui.tray()->popover()->isVisible());
        QSignalSpy sampled(&AppModel::shared().sys, &SystemVM::sampled);
        QVERIFY(sampled.wait(vantrel::test::patienceMs));
        ui.tray()->popover()->grab();
    }
};

QTEST_MAIN(WindowThreadTest)
#include "tst_windowthread.moc"

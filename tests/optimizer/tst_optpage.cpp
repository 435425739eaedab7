#include "core/Home.h"
#include "core/Level.h"
#include "fixtures/Appearance.h"
#include "fixtures/BannerFollows.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeServiceManager.h"
#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/RowDelegate.h"
#include "kit/RowPlacement.h"
#include "kit/SegmentedPicker.h"
#include "kit/TextLabel.h"
#include "processes/Consumer.h"
#include "platform/processes/Process.h"
#include "optimizer/ConsumerRowsModel.h"
#include "optimizer/HungRowsModel.h"
#include "optimizer/OptimizeVM.h"
#include "optimizer/ServiceRowsModel.h"
#include "optimizer/ui/OptRowColumns.h"
#include "optimizer/ui/OptTabButton.h"
#include "optimizer/ui/OptimizePage.h"
#include "platform/desktop/AutostartSettings.h"
#include "platform/processes/Process.h"
#include "platform/processes/ProcessIdentity.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>
#include <mutex>

using namespace vantrel;

namespace {

bool shownText(QWidget* root, const QString& text) {
    for (TextLabel* l : shown<TextLabel>(root))
        if (l->text() == text) return true;
    return false;
}

// The rectangle of a row's trailing cell `i` (counted inward) in its list's viewport.
QPoint trailCell(FittedListView* list, int row, int i) {
    auto* delegate = static_cast<RowDelegate*>(list->itemDelegate());
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    return cellRect(delegate->columns(), rect, false, i).center();
}

}  // namespace

class OptPageTest : public QObject {
    Q_OBJECT

    QByteArray oldConfig_, oldDisplay_, oldDesktop_;

    // A fixture home and system with units in the three folders, autostart entries and a
    // /proc of a few applications, an optimizer model over it, and its page on screen.
    struct Fixture {
        EnvScope env;
        FileJobs work;
        FakeServiceManager units;
        std::unique_ptr<OptimizeVM> vm;
        std::unique_ptr<OptimizePage> page;
        QuestionRecorder questions;

        Fixture() {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config"));
            qunsetenv("DISPLAY");
            resetHomeForTesting();
            env.runner([this](const QString& tool, const QStringList& args, bool) { return units.answer(tool, args); });
            const QByteArray unit = "[Service]\nExecStart=/bin/true\n";
            const QString user = env.home() + "/.config/systemd/user/";
            const QString sys = env.system() + "/etc/systemd/system/";
            const QString session = env.system() + "/etc/systemd/user/";
            writeAt(sys + "com.openssh.ssh-agent.service", unit);
            writeAt(sys + "anydesk.service", unit);
            writeAt(session + "packagekit.service", unit);
            writeAt(user + "backup-helper.service", unit);
            writeAt(user + "fwupd-refresh.service", unit);
            units.states = {{"com.openssh.ssh-agent.service", "enabled"},
                            {"anydesk.service", "enabled"},
                            {"packagekit.service", "disabled"},
                            {"backup-helper.service", "enabled"},
                            {"fwupd-refresh.service", "static"}};
            units.systemUnits = {"com.openssh.ssh-agent.service", "anydesk.service"};
            units.userUnits = {"packagekit.service", "backup-helper.service", "fwupd-refresh.service"};
            units.pids = {{"backup-helper.service", 4242}};
            const QString sysAuto = env.system() + "/etc/xdg/autostart/";
            writeAt(sysAuto + "org.example.Notes.desktop",
                    "[Desktop Entry]\nName=Ghi chú\nExec=notes --background\nIcon=accessories-text-editor\n");
            writeAt(env.home() + "/.config/autostart/chat.desktop", "[Desktop Entry]\nName=Chat\nExec=chat\n");
            const QByteArray scope = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/";
            const QString proc = env.system() + "/proc/";
            const QList<std::tuple<int, QByteArray, QByteArray, quint64>> procs = {
                {5001, "firefox", "app-firefox.scope", 180000}, {5002, "Web Content", "app-firefox.scope", 90000},
                {5003, "code", "app-code.scope", 120000},       {5004, "Xorg", "", 40000},
                {5005, "thunderbird", "app-tb.scope", 60000}};
            for (const auto& [pid, name, app, pages] : procs) {
                writeAt(proc + QString::number(pid) + "/stat", procStatLine(pid, name, 0, 10, pages));
                writeAt(proc + QString::number(pid) + "/cgroup",
                        app.isEmpty() ? QByteArray("0::/system.slice/display.service\n") : scope + app + "\n");
            }
            vm = std::make_unique<OptimizeVM>(testPool(), work);
            page = std::make_unique<OptimizePage>(*vm);
            page->resize(980, 900);
        }
        bool show(OptTab tab) {
            vm->setTab(tab);
            page->show();
            return settled();
        }
        bool settled() {
            const bool done =
                QTest::qWaitFor([this] { return !vm->loading() && !vm->acting(); }, vantrel::test::patienceMs);
            settle();
            return done;
        }
        const Service* service(const QString& label) const {
            for (const Service& s : vm->services())
                if (s.label == label) return &s;
            return nullptr;
        }
        int serviceRow(const QString& label) const {
            for (int i = 0; i < vm->services().size(); ++i)
                if (vm->services()[i].label == label) return i;
            return -1;
        }
    };

private Q_SLOTS:
    void initTestCase() {
        oldConfig_ = qgetenv("XDG_CONFIG_HOME");
        oldDisplay_ = qgetenv("DISPLAY");
        oldDesktop_ = qgetenv("XDG_CURRENT_DESKTOP");
    }
    void cleanup() {
        for (auto [name, value] : {std::pair{"XDG_CONFIG_HOME", &oldConfig_}, std::pair{"DISPLAY", &oldDisplay_},
                                   std::pair{"XDG_CURRENT_DESKTOP", &oldDesktop_}}) {
            if (value->isNull())
                qunsetenv(name);
            else
                qputenv(name, *value);
        }
        resetHomeForTesting();
    }

    // The tab strip: the tab shown in blue; pressing a tab, even the one shown, reloads it;
    // shown, the page keeps the model reloading, hidden it stops it.
    void tabStripAndTimer() {
        Fixture f;
        QVERIFY(f.show(OptTab::agents));
        QVERIFY(f.vm->timerActive());
        // The list takes the room all its rows need.
        FittedListView* services = f.page->servicesList();
        QCOMPARE(services->model()->rowCount(), 5);
        QCOMPARE(services->height(), services->heightForWidth(services->width()));
        QVERIFY(f.page->tabButton(1)->isCurrent());
        QVERIFY(!f.page->tabButton(0)->isCurrent());
        QCOMPARE(f.page->tabButton(0)->text(), "Login Items");
        QCOMPARE(f.page->tabButton(2)->text(), "Ứng dụng treo");
        QCOMPARE(f.page->tabButton(3)->text(), "Tiêu tốn tài nguyên");
        f.page->tabButton(1)->click();  // the tab already shown
        QVERIFY(f.vm->loading());
        QVERIFY(f.settled());
        f.page->tabButton(0)->click();
        QCOMPARE(f.vm->tab(), OptTab::login);
        QVERIFY(f.settled());
        QVERIFY(f.page->tabButton(0)->isCurrent());
        QVERIFY(f.page->loginList()->isVisibleTo(f.page.get()));
        QVERIFY(!f.page->servicesList()->isVisibleTo(f.page.get()));
        f.page->hide();
        QVERIFY(!f.vm->timerActive());
    }

    // Without a user manager the system's units still show, under a note that says why the
    // user's are missing; the note goes once the manager answers.
    void userManagerMissingIsTold() {
        Fixture f;
        f.units.noUserManager = true;
        QVERIFY(f.show(OptTab::agents));
        QCOMPARE(f.page->servicesList()->model()->rowCount(), 2);
        QVERIFY(f.page->servicesNote()->isVisibleTo(f.page.get()));
        QVERIFY(f.page->servicesNote()->text().contains("systemd --user"));
        f.units.noUserManager = false;
        f.page->tabButton(1)->click();
        QVERIFY(f.settled());
        QCOMPARE(f.page->servicesList()->model()->rowCount(), 5);
        QVERIFY(!f.page->servicesNote()->isVisibleTo(f.page.get()));
    }

    // Without systemctl nothing can be listed: the note names the missing tool and its package,
    // not a missing user manager.
    void systemctlMissingIsTold() {
        Fixture f;
        f.units.noSystemctl = true;
        QVERIFY(f.show(OptTab::agents));
        QCOMPARE(f.page->servicesList()->model()->rowCount(), 0);
        QVERIFY(f.page->servicesNote()->isVisibleTo(f.page.get()));
        QCOMPARE(f.page->servicesNote()->text(),
                 Vantrel::tr("Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động."));
    }

    // The pills of a service row, and its trailing control: a lock for the never level,
    // else a switch; the copy button on system units of other levels only.
    void serviceRowParts_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("pills");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("copy");
        QTest::newRow("system, never") << "com.openssh.ssh-agent.service" << QStringList{"KHÔNG TẮT", "BẬT"} << true
                                       << "";
        QTest::newRow("system, safe") << "anydesk.service" << QStringList{"AN TOÀN", "BẬT"} << false
                                      << "Sao chép lệnh sudo";
        QTest::newRow("session, off") << "packagekit.service" << QStringList{"AN TOÀN", "ĐÃ TẮT"} << false
                                      << "Sao chép lệnh sudo";
        QTest::newRow("user, unclassified, running")
            << "backup-helper.service" << QStringList{"CÂN NHẮC", "CHƯA PHÂN LOẠI", "ĐANG CHẠY"} << false << "";
        QTest::newRow("user, static") << "fwupd-refresh.service" << QStringList{"AN TOÀN", "TĨNH"} << false
                                      << "";
    }
    void serviceRowParts() {
        QFETCH(QString, label);
        QFETCH(QStringList, pills);
        QFETCH(bool, lock);
        QFETCH(QString, copy);
        Fixture f;
        QVERIFY(f.show(OptTab::agents));
        QCOMPARE(f.vm->services().size(), 5);
        auto* delegate = static_cast<RowDelegate*>(f.page->servicesList()->itemDelegate());
        const QModelIndex index = f.page->servicesList()->model()->index(f.serviceRow(label), 0);
        QStringList texts;
        for (const RowPill& p : delegate->columns().lines[0].pills(index)) texts << p.text;
        QCOMPARE(texts, pills);
        const RowLook control = delegate->columns().trail[0].look(index);
        QCOMPARE(control.kind == RowLook::Kind::symbol && control.name == "lock.fill", lock);
        QCOMPARE(control.kind == RowLook::Kind::custom, !lock);
        const RowLook copyLook = delegate->columns().trail[1].look(index);
        QCOMPARE(copyLook.kind == RowLook::Kind::text ? copyLook.name : QString(), copy);
        // The administrator line goes with the copy button.
        QCOMPARE(delegate->columns().lines[3].text(index).isEmpty(), copy.isEmpty());
    }

    // A switch that failed: its row shows the unit as it is now (off, still running) and
    // the failure under it, where the user clicked; the banner at the top stays empty.
    void failedSwitchShowsOnItsRow() {
        Fixture f;
        f.units.switchStatus = 1;
        f.units.switchOutput = "Failed to stop backup-helper.service: Connection timed out\n";
        QVERIFY(f.show(OptTab::agents));
        f.questions.confirmWith(true);
        f.vm->askToToggle(*f.service("backup-helper.service"));
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QTRY_VERIFY(!f.units.switches.isEmpty());
        QVERIFY(f.settled());
        FittedListView* list = f.page->servicesList();
        auto* delegate = static_cast<RowDelegate*>(list->itemDelegate());
        const QModelIndex row = list->model()->index(f.serviceRow("backup-helper.service"), 0);
        QStringList pills;
        for (const RowPill& p : delegate->columns().lines[0].pills(row)) pills << p.text;
        QCOMPARE(pills.last(), "ĐÃ TẮT");
        QVERIFY(row.data(ServiceRowsModel::RunningRole).toBool());
        const QString failure = delegate->columns().lines[4].text(row);
        QVERIFY2(failure.endsWith("Failed to stop backup-helper.service: Connection timed out"), qPrintable(failure));
        QVERIFY(!shownText(f.page.get(), failure));  // not in the banner
        QVERIFY(f.vm->messageLine().text().isEmpty());
        for (int i = 0; i < list->model()->rowCount(); ++i)
            if (i != row.row()) QVERIFY(delegate->columns().lines[4].text(list->model()->index(i, 0)).isEmpty());
        // The row is taller by the failure's line.
        const QRect shown = list->visualRect(row);
        QVERIFY(shown.height() > list->visualRect(list->model()->index(f.serviceRow("anydesk.service"), 0)).height());
    }

    // No service manager runs: the tab says so once at its top, and no row of the user's
    // or the system's offers a switch or a command; the sessions' units keep theirs.
    void noManagerIsToldOnceAtTheTop() {
        Fixture f;
        f.units.noManagerRunning = true;
        QVERIFY(f.show(OptTab::agents));
        QVERIFY(f.page->servicesNote()->isVisibleTo(f.page.get()));
        QCOMPARE(f.page->servicesNote()->text(),
                 QStringLiteral("Không liên lạc được với trình quản lý dịch vụ (systemd): không bật/tắt được dịch vụ "
                                "ở đây, và không biết dịch vụ nào đang chạy."));
        QAbstractItemModel* rows = f.page->servicesList()->model();
        QCOMPARE(rows->rowCount(), 5);
        for (int i = 0; i < rows->rowCount(); ++i) {
            const QModelIndex row = rows->index(i, 0);
            const bool session = row.data(ServiceRowsModel::LabelRole).toString() == "packagekit.service";
            QCOMPARE(row.data(ServiceRowsModel::SwitchableRole).toBool(), session);
            QCOMPARE(row.data(ServiceRowsModel::AdminRole).toBool(), session);
            QVERIFY(!row.data(ServiceRowsModel::RunningRole).toBool());
        }
        QGuiApplication::clipboard()->clear();
        f.page->copyCommand(*f.service("anydesk.service"));
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(f.vm->copied().isEmpty());
    }

    // While a switch waits for the administrator, the page offers no other action: every
    // list's controls are disabled until it ends.
    void actionsWaitWhileASwitchRuns() {
        Fixture f;
        // Opened however the test ends, so that no call is left waiting on it.
        const auto gate = std::make_shared<std::atomic<bool>>(false);
        const auto open = qScopeGuard([gate] { *gate = true; });
        f.env.runner([&f, gate](const QString& tool, const QStringList& args, bool) {
            if (tool.endsWith("pkexec") && args.value(0) != "--version")
                while (!*gate) QThread::msleep(5);
            return f.units.answer(tool, args);
        });
        QVERIFY(f.show(OptTab::agents));
        f.questions.confirmWith(true);
        f.vm->askToToggle(*f.service("anydesk.service"));
        QTRY_VERIFY(f.vm->acting());
        for (FittedListView* list :
             {f.page->servicesList(), f.page->loginList(), f.page->hungList(), f.page->heavyList()})
            QTRY_VERIFY(!list->isEnabled());
        *gate = true;
        QVERIFY(f.settled());
        for (FittedListView* list :
             {f.page->servicesList(), f.page->loginList(), f.page->hungList(), f.page->heavyList()})
            QTRY_VERIFY(list->isEnabled());
    }

    // The services tab as a user meets it on a 1366×768 screen, in three languages: a
    // switch that failed, and no service manager at all.
    void servicesGallery_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("noManager");
        for (const char* language : {"vi", "en", "ru"})
            for (bool noManager : {false, true})
                QTest::addRow("%s, %s", language, noManager ? "no manager" : "failed switch")
                    << QString::fromLatin1(language) << noManager;
    }
    void servicesGallery() {
        QFETCH(QString, language);
        QFETCH(bool, noManager);
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        Fixture f;
        f.page = std::make_unique<OptimizePage>(*f.vm);  // its fixed texts in the language chosen
        f.page->resize(1366, 768);
        f.units.noManagerRunning = noManager;
        f.units.switchStatus = 1;
        f.units.switchOutput = "Failed to stop backup-helper.service: Connection timed out\n";
        QVERIFY(f.show(OptTab::agents));
        if (!noManager) {
            f.questions.confirmWith(true);
            f.vm->askToToggle(*f.service("backup-helper.service"));
            QTRY_VERIFY(!f.units.switches.isEmpty());
            QVERIFY(f.settled());
            QVERIFY(f.vm->switchFailure());
        }
        QVERIFY(!saveToGallery(f.page.get(), QString("optimizer-services-%1-%2.png")
                                                 .arg(noManager ? "no-manager" : "failed-switch", language))
                     .isNull());
    }

    // A click on the switch asks first; declined, nothing runs and the switch stays; agreed,
    // the unit of the user's is switched directly and a system unit through pkexec.
    void switchAsksFirst() {
        Fixture f;
        QVERIFY(f.show(OptTab::agents));
        FittedListView* list = f.page->servicesList();
        f.questions.confirmWith(false);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, f.serviceRow("backup-helper.service"), 0));
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        const AskedQuestion asked = f.questions.confirmations()[0];
        QCOMPARE(asked.title, "Tắt backup-helper.service?");
        QCOMPARE(asked.button, "Tắt");
        QVERIFY(asked.destructive);
        QVERIFY(f.settled());
        QVERIFY(f.units.switches.isEmpty());
        QVERIFY(f.service("backup-helper.service")->enabled());

        f.questions.confirmWith(true);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, f.serviceRow("backup-helper.service"), 0));
        QTRY_COMPARE(f.questions.confirmations().size(), 2);
        QVERIFY(f.settled());
        QTRY_VERIFY(!f.units.switches.isEmpty());
        QVERIFY(f.settled());
        QCOMPARE(f.units.switches.last(),
                 QStringList({"/usr/bin/systemctl", "--user", "disable", "--now", "--", "backup-helper.service"}));
        QVERIFY(!f.service("backup-helper.service")->enabled());

        // Re-enabling the session's unit: not destructive, and the command shown is the one run.
        f.vm->askToToggle(*f.service("packagekit.service"));
        QTRY_COMPARE(f.questions.confirmations().size(), 3);
        const AskedQuestion again = f.questions.confirmations()[2];
        QCOMPARE(again.button, "Bật");
        QVERIFY(!again.destructive);
        QVERIFY(f.settled());
        QCOMPARE(f.units.switches.last(), QStringList({"/usr/bin/pkexec", "/usr/bin/systemctl", "--global", "enable",
                                                       "--", "packagekit.service"}));
        QVERIFY(again.message.endsWith("\n" + f.units.switches.last().join(' ')));

        // A lock and a switch that cannot act take no click.
        const int asked3 = int(f.questions.confirmations().size());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          trailCell(list, f.serviceRow("com.openssh.ssh-agent.service"), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          trailCell(list, f.serviceRow("fwupd-refresh.service"), 0));
        QTest::qWait(50);
        QCOMPARE(f.questions.confirmations().size(), asked3);
    }

    // The copy button puts exactly the command (with "--" before the unit) on the clipboard
    // and then reads "copied" on that row only.
    void copyPutsTheCommandOnTheClipboard() {
        Fixture f;
        QVERIFY(f.show(OptTab::agents));
        FittedListView* list = f.page->servicesList();
        QGuiApplication::clipboard()->clear();
        const int row = f.serviceRow("anydesk.service");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, row, 1));
        QCOMPARE(QGuiApplication::clipboard()->text(), "sudo systemctl disable --now -- 'anydesk.service'");
        QCOMPARE(f.vm->copied(), QGuiApplication::clipboard()->text());
        settle();
        QCOMPARE(list->model()->index(row, 0).data(ServiceRowsModel::CopyTextRole).toString(), "Đã chép lệnh");
        const int other = f.serviceRow("packagekit.service");
        QCOMPARE(list->model()->index(other, 0).data(ServiceRowsModel::CopyTextRole).toString(), "Sao chép lệnh sudo");
        QVERIFY(f.questions.asked.isEmpty());
    }

    // Login items: both entries with their icons' names; removing one asks first, and an
    // agreed removal writes the user's hidden copy, never the system's file.
    void loginItems() {
        Fixture f;
        QVERIFY(f.show(OptTab::login));
        QCOMPARE(f.vm->logins().size(), 2);
        QVERIFY(!shownText(f.page.get(), "Không có mục nào."));
        FittedListView* list = f.page->loginList();
        const QString sysFile = f.env.system() + "/etc/xdg/autostart/org.example.Notes.desktop";
        const QByteArray before = readAt(sysFile);
        int notes = f.vm->logins()[0].file == "org.example.Notes.desktop" ? 0 : 1;
        f.questions.confirmWith(false);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, notes, 0));
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QCOMPARE(f.questions.confirmations()[0].title, "Gỡ Ghi chú khỏi Login Items?");
        QCOMPARE(f.questions.confirmations()[0].button, "Gỡ");
        QVERIFY(f.settled());
        QCOMPARE(f.vm->logins().size(), 2);

        // While another subsystem changes files the remove buttons take no click, and they
        // come back when it ends.
        {
            FileWork::Lease other = FileWorkTestAccess::hold(f.work, FileWorker::removal);
            QTRY_VERIFY(!list->isEnabled());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, notes, 0));
            QVERIFY(f.settled());
            QCOMPARE(f.questions.confirmations().size(), 1);
        }
        QTRY_VERIFY(list->isEnabled());

        f.questions.confirmWith(true);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, notes, 0));
        QTRY_COMPARE(f.questions.confirmations().size(), 2);
        QTRY_COMPARE(f.vm->logins().size(), 1);
        QVERIFY(f.settled());
        QVERIFY(readAt(f.env.home() + "/.config/autostart/org.example.Notes.desktop").contains("Hidden=true"));
        QCOMPARE(readAt(sysFile), before);
        QVERIFY(shownText(f.page.get(), f.vm->messageLine().text()));  // the banner
        QVERIFY(!saveToGallery(f.page.get(), QStringLiteral("optimizer-login-removed.png")).isNull());

        // The last one gone: the empty line.
        f.vm->removeLogin(f.vm->logins()[0]);
        QVERIFY(f.settled());
        QTRY_VERIFY(f.vm->logins().isEmpty());
        QVERIFY(f.settled());
        QVERIFY(shownText(f.page.get(), "Không có mục nào."));
        QVERIFY(!list->isVisibleTo(f.page.get()));
    }

    // The settings button: shown where the desktop has a known tool installed.
    void loginSettingsButton() {
        Fixture f;
        const QString bin = f.env.mkdir("bin");
        QVERIFY(writeAt(bin + "/xfce4-session-settings", "#!/bin/sh\n"));
        QVERIFY(QFile::setPermissions(bin + "/xfce4-session-settings", QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray oldPath = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", oldPath); });
        qputenv("PATH", QFile::encodeName(bin));
        qputenv("XDG_CURRENT_DESKTOP", "XFCE");
        const auto tool = platform::autostartSettingsTool();
        QVERIFY(tool);
        QCOMPARE(tool->program, bin + "/xfce4-session-settings");
        QVERIFY(!platform::autostartSettingsTool({"GNOME"}));
        f.vm->setTab(OptTab::login);
        OptimizePage page(*f.vm);
        page.show();
        QVERIFY(named<GhostButton>(&page, "Mở System Settings"));
        const auto place = platform::findAutostartSettings();
        QVERIFY(place && place->tool);
        QCOMPARE(place->tool->program, bin + "/xfce4-session-settings");
    }

    // With no settings tool and no file manager the button stays and says so when pressed.
    void loginSettingsWithNothingToOpen() {
        Fixture f;
        const QString bin = f.env.mkdir("bin");
        const QByteArray oldPath = qgetenv("PATH"), oldBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", oldPath);
            qputenv("DBUS_SESSION_BUS_ADDRESS", oldBus);
            platform::setToolFoldersForTesting({});
        });
        // No tool at all, whatever the machine has installed (xdg-open on most desktops).
        qputenv("PATH", QFile::encodeName(bin));
        platform::setToolFoldersForTesting({bin});
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(bin) + "/none");
        qputenv("XDG_CURRENT_DESKTOP", "XFCE");
        QVERIFY(!platform::findAutostartSettings());
        QVERIFY(f.show(OptTab::login));
        GhostButton* button = named<GhostButton>(f.page.get(), "Mở System Settings");
        QVERIFY(button && button->isVisibleTo(f.page.get()));
        button->click();
        QTRY_COMPARE(f.vm->messageLine().text(),
                     QStringLiteral("Không mở được cài đặt khởi động: không có công cụ cài đặt của môi "
                                    "trường làm việc hay trình quản lý tệp nào."));
        QVERIFY(f.vm->messageLine().hasIssues());
    }

    // A services list with no units shows the empty state under its header.
    void noServicesShowsTheEmptyState() {
        Fixture f;
        f.units.systemUnits.clear();
        f.units.userUnits.clear();
        QVERIFY(f.show(OptTab::agents));
        QVERIFY(f.page->servicesNone()->isVisibleTo(f.page.get()));
        QVERIFY(!f.page->servicesList()->isVisibleTo(f.page.get()));
        QCOMPARE(f.page->servicesNone()->text(), QStringLiteral("Không có mục nào."));
    }

    // Unresponsive applications: without an X11 display the check cannot run and says so;
    // a row's buttons ask before quitting, forced or not.
    void hungTab() {
        Fixture f;
        QVERIFY(f.show(OptTab::hung));
        QVERIFY(!f.vm->hungCheckAvailable());
        QVERIFY(shownText(f.page.get(), "Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor."));
        QVERIFY(!f.page->hungList()->isVisibleTo(f.page.get()));

        HungRowsModel rows;
        rows.setApps({HungApp{4242, 1, "editor", "/usr/bin/editor"}});
        QList<std::pair<int, bool>> calls;
        FittedListView list;
        const auto call = [&](bool force) {
            return [&calls, force](const QModelIndex& i) { calls << std::pair{i.data(HungRowsModel::PidRole).toInt(), force}; };
        };
        list.setItemDelegate(new RowDelegate(hungRowColumns(call(false), call(true)), &list));
        list.setModel(&rows);
        list.resize(600, 80);
        list.show();
        settle();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, trailCell(&list, 0, 1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, trailCell(&list, 0, 0));
        QCOMPARE(calls, (QList<std::pair<int, bool>>{{4242, false}, {4242, true}}));

        f.vm->askToForceQuit(HungApp{4242, 1, "editor", "/usr/bin/editor"});
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QCOMPARE(f.questions.confirmations()[0].title, "Buộc thoát editor?");
        QCOMPARE(f.questions.confirmations()[0].button, "Buộc thoát");
    }

    // A row's buttons as buttons: Left and Right put the keyboard on them, Space and Enter
    // press the one it is on; a press let go on another button presses neither; in the
    // heavy list's column, only the quit button itself takes a click, not the room beside it.
    void rowButtonsAsButtons() {
        HungRowsModel hung;
        hung.setApps({HungApp{4242, 1, "editor", "/usr/bin/editor"}});
        QList<std::pair<int, bool>> calls;
        const auto call = [&](bool force) {
            return [&calls, force](const QModelIndex& i) { calls << std::pair{i.data(HungRowsModel::PidRole).toInt(), force}; };
        };
        FittedListView list;
        list.setItemDelegate(new RowDelegate(hungRowColumns(call(false), call(true)), &list));
        list.setModel(&hung);
        list.resize(600, 80);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        settle();
        list.setFocus();
        list.setCurrentIndex(list.model()->index(0, 0));
        QTest::keyClick(&list, Qt::Key_Right);  // "Thoát", the leftmost
        QTest::keyClick(&list, Qt::Key_Space);
        QTest::keyClick(&list, Qt::Key_Right);  // "Buộc thoát"
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(calls, (QList<std::pair<int, bool>>{{4242, false}, {4242, true}}));
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, trailCell(&list, 0, 1));
        QTest::mouseMove(list.viewport(), trailCell(&list, 0, 0));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, trailCell(&list, 0, 0));
        QCOMPARE(calls.size(), 2);

        ConsumerRowsModel consumers;
        consumers.setConsumers({Consumer{"unit:app-ed.scope", "editor", 1000, 1, 1, 4242, 7}}, false);
        QList<int> quits;
        FittedListView heavy;
        auto* delegate = new RowDelegate(consumerRowColumns([&quits](const QModelIndex& i) {
            quits << i.data(ConsumerRowsModel::PidRole).toInt();
        }), &heavy);
        heavy.setItemDelegate(delegate);
        heavy.setModel(&consumers);
        heavy.resize(600, 80);
        heavy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&heavy));
        settle();
        const QRect column = cellRect(delegate->columns(), heavy.visualRect(heavy.model()->index(0, 0)), false, 0);
        QTest::mouseClick(heavy.viewport(), Qt::LeftButton, {}, QPoint(column.left() + 1, column.center().y()));
        QTest::mouseClick(heavy.viewport(), Qt::LeftButton, {}, QPoint(column.right() - 1, column.center().y()));
        QVERIFY(quits.isEmpty());
        QTest::mouseClick(heavy.viewport(), Qt::LeftButton, {}, column.center());
        QCOMPARE(quits, QList<int>{4242});
    }

    // A login item whose icon names a file that holds no picture shows our symbol in its
    // place, as one whose icon the theme does not know.
    void loginIconFallback() {
        Fixture f;
        const QString notAPicture = f.env.home() + "/chat-icon.png";
        QVERIFY(writeAt(notAPicture, "not a picture\n"));
        QVERIFY(writeAt(f.env.home() + "/.config/autostart/chat.desktop",
                        "[Desktop Entry]\nName=Chat\nExec=chat\nIcon=" + notAPicture.toUtf8() + "\n"));
        QVERIFY(f.show(OptTab::login));
        FittedListView* list = f.page->loginList();
        auto* delegate = static_cast<RowDelegate*>(list->itemDelegate());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QRect rect = list->visualRect(list->model()->index(row, 0));
            const QRect icon = cellRect(delegate->columns(), rect, true, 0);
            const QImage shot = list->viewport()->grab(icon).toImage();
            int inked = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) inked += shot.pixelColor(x, y) != shot.pixelColor(0, 0);
            QVERIFY2(inked > 20, qPrintable(list->model()->index(row, 0).data().toString()));
        }
    }

    // Heavy consumers from the fixture processes: one row per application, the sort picker
    // sets the model's order, and a quit asks first and then reaches the real process.
    void heavyTab() {
        Fixture f;
        QProcess child;
        child.start("/bin/sh", {"-c", "echo ready; while :; do sleep 0.05; done"});
        QVERIFY(child.waitForReadyRead(vantrel::test::patienceMs));
        const qint64 pid = child.processId();
        const auto real = platform::parseProcessStat(readAt(QString("/proc/%1/stat").arg(pid)));
        QVERIFY(real);
        const QString proc = f.env.system() + "/proc/" + QString::number(pid);
        QVERIFY(writeAt(proc + "/stat", procStatLine(pid, "editor", 0, real->startTime, 1000)));
        QVERIFY(writeAt(proc + "/cgroup", "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-ed.scope\n"));

        QVERIFY(f.show(OptTab::heavy));
        FittedListView* list = f.page->heavyList();
        QAbstractItemModel* rows = list->model();
        QCOMPARE(rows->rowCount(), 5);  // firefox's two processes are one row
        QCOMPARE(rows->index(0, 0).data(ConsumerRowsModel::NameRole).toString(), "firefox");
        QCOMPARE(rows->index(0, 0).data(ConsumerRowsModel::ProcsTextRole).toString(), "2 tiến trình");
        QCOMPARE(rows->index(0, 0).data(ConsumerRowsModel::FractionRole).toDouble(), 1.0);

        SegmentedPicker* sort = shown<SegmentedPicker>(f.page.get()).value(0);
        QVERIFY(sort);
        sort->pick(1);
        QVERIFY(f.vm->sortCPU());
        settle();
        QCOMPARE(sort->current(), 1);

        int row = -1;
        for (int i = 0; i < rows->rowCount(); ++i)
            if (rows->index(i, 0).data(ConsumerRowsModel::NameRole).toString() == "editor") row = i;
        QVERIFY(row >= 0);
        QCOMPARE(rows->index(row, 0).data(ConsumerRowsModel::PidRole).toLongLong(), pid);
        f.questions.confirmWith(false);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, row, 0));
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QCOMPARE(f.questions.confirmations()[0].title, "Thoát editor?");
        QVERIFY(f.settled());
        QCOMPARE(child.state(), QProcess::Running);

        f.questions.confirmWith(true);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, trailCell(list, row, 0));
        QTRY_COMPARE(f.questions.confirmations().size(), 2);
        QTRY_COMPARE(child.state(), QProcess::NotRunning);
        // The outcome comes back from the pool after the process has gone.
        QTRY_VERIFY(!f.vm->messageLine().text().isEmpty());
    }

    // The banner shows the model's message line, a warning as one, and goes with it.
    void bannerFollowsTheMessageLine() {
        Fixture f;
        QVERIFY(f.show(OptTab::login));
        const QString failure = bannerFollows(f.page.get(), f.vm->messageLine());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Pictures of every tab in both appearances, with fixture rows for the two tabs whose
    // lists come from the running system.
    void gallery_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("dark");
        for (OptTab tab : {OptTab::login, OptTab::agents, OptTab::hung, OptTab::heavy})
            for (bool dark : {false, true})
                QTest::addRow("%s %s", qPrintable(optTabRawValue(tab)), dark ? "dark" : "light") << int(tab) << dark;
    }
    void gallery() {
        QFETCH(int, tab);
        QFETCH(bool, dark);
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        Fixture f;
        applyAppearance(f.page.get(), dark);
        QVERIFY(f.show(OptTab(tab)));
        if (OptTab(tab) == OptTab::agents) f.page->copyCommand(*f.service("anydesk.service"));
        const QString name = optTabRawValue(OptTab(tab)).toLower().replace(' ', '-');
        QVERIFY(!saveToGallery(f.page.get(), QString("optimizer-%1-%2.png").arg(name, dark ? "dark" : "light"))
                     .isNull());
        if (OptTab(tab) == OptTab::hung) {
            HungRowsModel rows;
            rows.setApps({HungApp{4242, 1, "Trình soạn thảo", "/usr/bin/gedit"}, HungApp{77, 1, "?", QString()}});
            FittedListView list;
            list.setItemDelegate(new RowDelegate(hungRowColumns({}, {}), &list));
            list.setModel(&rows);
            list.resize(860, 120);
            applyAppearance(&list, dark);
            QVERIFY(!saveToGallery(&list, QString("optimizer-hung-rows-%1.png").arg(dark ? "dark" : "light")).isNull());
        }
        if (OptTab(tab) == OptTab::heavy) {
            ConsumerRowsModel rows;
            rows.setConsumers({Consumer{"a", "firefox", 2'400'000, 63.2, 9, 10},
                               Consumer{"b", "code", 1'200'000, 50.0, 4, 11},
                               Consumer{"c", "Xorg", 300'000, 4.0, 1, std::nullopt}},
                              false);
            FittedListView list;
            list.setItemDelegate(new RowDelegate(consumerRowColumns({}), &list));
            list.setModel(&rows);
            list.resize(860, 150);
            applyAppearance(&list, dark);
            QVERIFY(!saveToGallery(&list, QString("optimizer-heavy-rows-%1.png").arg(dark ? "dark" : "light")).isNull());
        }
    }
};

QTEST_MAIN(OptPageTest)
#include "tst_optpage.moc"

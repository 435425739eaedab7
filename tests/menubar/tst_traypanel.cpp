#include "core/Settings.h"
#include "engine/VM.h"
#include "storage/TrashBinPaths.h"
#include "fixtures/Appearance.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/Mounts.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/ThreadWatch.h"
#include "kit/GhostButton.h"
#include "kit/TextLabel.h"
#include "menubar/PanelActions.h"
#include "monitor/SystemVM.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "shell/Translations.h"
#include "menubar/ui/PanelCpuChart.h"
#include "menubar/ui/TrayPanel.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace vantrel;

namespace {
QStringList panelTexts(QWidget* root) {
    QStringList out;
    for (TextLabel* l : root->findChildren<TextLabel*>())
        if (l->isVisibleTo(root)) out << l->text();
    return out;
}
}  // namespace

// The tray panel drawn from the program's models on a fixture home, in both appearances
// and both languages, into PNG files a person can look at.
class TrayPanelTest : public QObject {
    Q_OBJECT
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        env = std::make_unique<EnvScope>();
        settings::registerDefaults();
        env->write(QStringLiteral(".local/share/Trash/files/old.iso"), 3'000'000);
    }

    // While shown, the panel keeps the monitor sampling; once closed, it lets it stop.
    void watchesWhileShown() {
        SystemVM& sys = AppModel::shared().sys;
        QPointer<TrayPanel> panel = new TrayPanel(sys, AppModel::shared().vm);
        QCOMPARE(panel->width(), TrayPanel::panelWidth);
        panel->show();
        QVERIFY(sys.sampling());
        QCOMPARE(sys.watchers(), 1);
        panel->close();
        QTRY_VERIFY(!panel);
        QCOMPARE(sys.watchers(), 0);
        QVERIFY(!sys.sampling());
    }

    // Opening the panel reads no file on the window's thread: the home volume's name (its
    // disk card's title) comes from the mount table read on the task pool. While that
    // reading is held the panel is shown all the same; once it answers, the title is the
    // volume's label.
    void volumeNameIsReadOffTheWindowThread() {
        const QString proc = env->system() + QStringLiteral("/proc");
        QVERIFY(!QFileInfo::exists(proc));
        const auto restore = qScopeGuard([proc] {
            QDir(proc).removeRecursively();
            AppModel::shared().vm.disk().refreshVolumes();
        });
        QVERIFY(linkLabel(env->system(), QStringLiteral("Nhà\\x20tôi"), QStringLiteral("/dev/sdz1")));
        QVERIFY(writeMountinfo(env->system(), {QStringLiteral("1 0 %1 / /data rw - ext4 /dev/sdz1 rw")
                                                   .arg(deviceNumbers(env->home()))}));
        SystemVM& sys = AppModel::shared().sys;
        VM& vm = AppModel::shared().vm;
        ThreadWatch watch;
        watch.hold(ThreadWatch::Work::mounts);
        QPointer<TrayPanel> panel = new TrayPanel(sys, vm);
        panel->show();
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::mounts));
        QTRY_VERIFY_WITH_TIMEOUT(watch.held(ThreadWatch::Work::mounts) >= 1, vantrel::test::patienceMs);
        QVERIFY(panel->isVisible());
        QVERIFY(!panelTexts(panel).contains(QStringLiteral("Nhà tôi")));
        watch.release(ThreadWatch::Work::mounts);
        QTRY_VERIFY_WITH_TIMEOUT(panelTexts(panel).contains(QStringLiteral("Nhà tôi")), vantrel::test::patienceMs);
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::mounts));
        panel->close();
        QTRY_VERIFY(!panel);
    }

    // A volume's eject button is called by its name for a screen reader in the interface's
    // language.
    void ejectButtonIsNamedInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("vi") << "vi" << "Tháo";
        QTest::newRow("en") << "en" << "Eject";
        QTest::newRow("de") << "de" << "Auswerfen";
    }
    void ejectButtonIsNamedInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        const QString proc = env->system() + QStringLiteral("/proc");
        const auto restore = qScopeGuard([proc] {
            QDir(proc).removeRecursively();
            AppModel::shared().vm.disk().refreshVolumes();
        });
        const QString mount = env->system() + QStringLiteral("/mnt/Stick");
        QVERIFY(QDir().mkpath(mount));
        // A network volume, listed as one the user may eject.
        QVERIFY(writeMountinfo(env->system(), {QStringLiteral("27 1 254:1 / / rw - ext4 /dev/sda2 rw"),
                                               QStringLiteral("33 27 %1 / /mnt/Stick rw - nfs4 server:/export rw")
                                                   .arg(deviceNumbers(mount))}));
        QPointer<TrayPanel> panel = new TrayPanel(AppModel::shared().sys, AppModel::shared().vm);
        panel->show();
        const auto ejectNames = [&panel] {
            QStringList names;
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(panel)) names << b->accessibleName();
            return names;
        };
        QTRY_VERIFY_WITH_TIMEOUT(panelTexts(panel).contains(QStringLiteral("Stick")), vantrel::test::patienceMs);
        QVERIFY2(ejectNames().contains(name), qPrintable(ejectNames().join(QLatin1Char('|'))));
        panel->close();
        QTRY_VERIFY(!panel);
    }

    // A click whose press and release straddle a change of the models still arrives: the
    // panel sets its widgets in place instead of building new ones.
    void clickSurvivesRefresh() {
        SystemVM& sys = AppModel::shared().sys;
        int opened = 0;
        PanelExits exits;
        exits.showWindow = [&opened](std::optional<Page>) { ++opened; };
        auto* panel = new TrayPanel(sys, AppModel::shared().vm, exits);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QPushButton* found = nullptr;
        for (QPushButton* b : panel->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Mở Vantrel")) found = b;
        QPointer<QPushButton> open = found;
        QVERIFY(open);
        QTest::mousePress(open, Qt::LeftButton);
        Q_EMIT sys.changed();
        Q_EMIT AppModel::shared().vm.changed();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(open && open->isVisible(), "the button was replaced while pressed");
        QTest::mouseRelease(open, Qt::LeftButton);
        QCOMPARE(opened, 1);
        if (panel) panel->close();
    }

    // The processor block draws the first share the monitor publishes: a chart of one
    // sample is a level line, not an empty box.
    void processorFromFirstReading() {
        // The fixture system's /proc is the real one.
        const QString proc = env->system() + QStringLiteral("/proc");
        QVERIFY(QDir().mkpath(env->system()));
        QVERIFY(QFile::link(QStringLiteral("/proc"), proc));
        const auto unlink = qScopeGuard([proc] { QFile::remove(proc); });
        SystemVM& sys = AppModel::shared().sys;
        QPointer<TrayPanel> panel = new TrayPanel(sys, AppModel::shared().vm);
        panel->show();
        QTRY_VERIFY_WITH_TIMEOUT(!sys.history().isEmpty(), vantrel::test::patienceMs);
        QCOMPARE(sys.history().size(), 1);
        QCoreApplication::processEvents();  // the panel's coalesced refresh
        auto* chart = panel->findChild<PanelCpuChart*>();
        QVERIFY(chart && chart->isVisible());
        const CpuChartShape shape = chart->shape();
        QCOMPARE(shape.total.size(), 2);
        QCOMPARE(shape.total.last().x(), double(chart->width()));
        QVERIFY(shape.total.first().x() < shape.total.last().x());
        panel->close();
        QTRY_VERIFY(!panel);
    }

    void gallery_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::newRow("vi light") << QStringLiteral("vi") << false;
        QTest::newRow("vi dark") << QStringLiteral("vi") << true;
        QTest::newRow("en dark") << QStringLiteral("en") << true;
    }
    void gallery() {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        SystemVM& sys = AppModel::shared().sys;
        VM& vm = AppModel::shared().vm;
        auto* panel = new TrayPanel(sys, vm);
        applyAppearance(panel, dark);
        QSignalSpy sampled(&sys, &SystemVM::sampled);
        panel->show();
        // The first sample, the disk figures and the trash's size, as the panel asks for
        // them when it appears.
        QTRY_VERIFY_WITH_TIMEOUT(sampled.size() >= 1, vantrel::test::patienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!vm.trash().measuring() && vm.trash().measuredKB() && vm.disk().total() > 0 &&
                                     !vm.disk().reading() && !vm.disk().homeName().isEmpty(),
                                 vantrel::test::patienceMs);
        QTRY_VERIFY(panelTexts(panel).contains(QStringLiteral("3 MB")));
        const QStringList texts = panelTexts(panel);
        QVERIFY2(texts.contains(language == QLatin1String("vi") ? QStringLiteral("Chưa quét rác")
                                                                : QStringLiteral("No scan yet")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        const QImage image =
            saveToGallery(panel, QStringLiteral("traypanel-%1-%2.png")
                                     .arg(language, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        QVERIFY(!image.isNull());
        QCOMPARE(image.width() / image.devicePixelRatio(), double(TrayPanel::panelWidth));
        panel->close();
    }

    // The panel's "empty the trash": asked first; a no removes nothing and starts nothing,
    // a yes empties the fixture Trash. (After the gallery, which shows the trash's size.)
    void emptyTrashAsksFirst_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void emptyTrashAsksFirst() {
        QFETCH(bool, yes);
        VM& vm = AppModel::shared().vm;
        const QString file = env->write(QStringLiteral(".local/share/Trash/files/kept.iso"), 1'000'000);
        vm.refreshTrash();
        QTRY_VERIFY_WITH_TIMEOUT(!vm.trash().measuring() && vm.trash().measuredKB().value_or(0) > 0, vantrel::test::patienceMs);
        PanelActions actions(vm, AppModel::shared().sys);
        PanelExits exits;
        exits.actions = [&actions] { return &actions; };
        QPointer<TrayPanel> panel = new TrayPanel(AppModel::shared().sys, vm, exits);
        panel->show();
        QuestionRecorder questions;
        questions.confirmWith(yes);
        bool answered = false;
        bool changingAtAnswer = false;
        questions.afterAnswer = [&] {
            answered = true;
            changingAtAnswer = vm.fileJobs().changingFiles();
        };
        GhostButton* empty = nullptr;
        for (GhostButton* b : panel->findChildren<GhostButton*>())
            if (b->text() == QStringLiteral("Dọn Thùng rác")) empty = b;
        QVERIFY(empty && empty->isVisible());
        // What the Trash holds as the panel asks (the file just trashed included), in the
        // panel's own wording.
        const TrashSnapshot held = takeTrashSnapshot(trashBinPaths(), {});
        QCOMPARE(held.items, 2);
        QTest::mouseClick(empty, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 60'000);
        QCOMPARE(questions.confirmations().size(), 1);
        QCOMPARE(questions.confirmations()[0].title, emptyTrashConfirmation(held).title);
        QCOMPARE(questions.confirmations()[0].message, PanelActions::emptyTrashMessage(held.paths()));
        QVERIFY(questions.confirmations()[0].destructive);
        QCOMPARE(changingAtAnswer, yes);
        if (yes) {
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(file), vantrel::test::patienceMs);
        } else {
            QVERIFY(!vm.fileJobs().changingFiles());
            QVERIFY(!vm.trash().emptying());
            QVERIFY(QFileInfo::exists(file));
            QVERIFY(QFileInfo::exists(env->home() + QStringLiteral("/.local/share/Trash/files/old.iso")));
        }
        QTRY_VERIFY(!vm.fileJobs().changingFiles());
        QTRY_VERIFY(!panel);
    }
};

QTEST_MAIN(TrayPanelTest)
#include "tst_traypanel.moc"

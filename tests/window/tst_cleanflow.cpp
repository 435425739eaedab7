#include "core/Format.h"
#include "core/Home.h"
#include "engine/CleanGroup.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/WidgetQuery.h"
#include "kit/PrimaryButton.h"
#include "kit/SelectionCheckbox.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"
#include "window/TopBar.h"

#include <QDir>
#include <QtTest>

using namespace vantrel;

// From a scan of a fixture home to files removed: the clean page's card box selects a
// group, the clean button asks, and the confirmed removal empties a safe finding for good
// or moves a finding to weigh into the home trash.
class CleanFlowTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    QuestionRecorder questions;  // answers every question the models ask
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<FakeDu> du;
    QList<AskedQuestion> asked;

    static VM& vm() { return AppModel::shared().vm; }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        du = std::make_unique<FakeDu>();
        questions.onConfirm = [this](const AskedQuestion& r) {
            asked << r;
            return true;
        };
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
    }

    void cleanGroup_data() {
        QTest::addColumn<QString>("rel");   // the finding, home-relative
        QTest::addColumn<QString>("card");  // the card that holds it
        QTest::addColumn<bool>("toTrash");  // moved whole into the home Trash, else emptied in place
        QTest::newRow("safe logs, emptied for good") << "Library/Logs" << cleanGroupTitle(CleanGroup::logs) << false;
        QTest::newRow("caution data, into the Trash") << ".codex"
                                                      << "Cần cân nhắc khi xoá" << true;
    }
    void cleanGroup() {
        QFETCH(QString, rel);
        QFETCH(QString, card);
        QFETCH(bool, toTrash);
        const QString folder = env->mkdir(rel);
        const QString file = env->write(rel + QStringLiteral("/kept-or-not.txt"), 4096);
        du->set(folder, 60000);
        asked.clear();

        vm().navigation().setPage(Page::clean);
        ContentView view(AppModel::shared());
        view.resize(1240, 820);
        view.show();
        QVERIFY(QTest::qWaitFor([] { return !vm().results().scanning() && !vm().map().loading() && !vm().big().loading(); }, 60000));
        // Scan with the top bar's button, so the finding is in the list.
        named<PrimaryButton>(view.findChild<TopBar*>(), QStringLiteral("Quét dung lượng"))->click();
        QVERIFY(QTest::qWaitFor([] { return !vm().results().scanning(); }, 60000));

        auto* box = named<SelectionCheckbox>(view.pageArea(), card);
        QVERIFY2(box, qPrintable(card));
        box->click();
        QVERIFY(!vm().results().deletable().isEmpty());
        for (const Item& it : vm().results().deletable()) QCOMPARE(it.path, folder);

        const QString size = fmt(vm().results().selectedKB());
        auto* clean = named<PrimaryButton>(view.bottomBar(), QStringLiteral("Dọn dẹp ngay (%1)").arg(size));
        QVERIFY(clean && clean->isEnabled());
        clean->click();
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Xoá khoảng %1?").arg(size));
        QCOMPARE(asked[0].message.contains(QStringLiteral("Mục cần cân nhắc (1)")), toTrash);
        QVERIFY(QTest::qWaitFor([] { return vm().removal().lastReport().has_value() && !vm().fileJobs().changingFiles(); }, 60000));
        QVERIFY(QTest::qWaitFor([] { return !vm().results().scanning(); }, 60000));  // the rescan after removal

        QVERIFY(!QFile::exists(file));
        QCOMPARE(QFileInfo::exists(folder), !toTrash);
        const QString trashed = home() + QStringLiteral("/.local/share/Trash/files/") + QFileInfo(folder).fileName();
        QCOMPARE(QFile::exists(trashed + QStringLiteral("/kept-or-not.txt")), toTrash);
    }
};

QTEST_MAIN(CleanFlowTest)
#include "tst_cleanflow.moc"

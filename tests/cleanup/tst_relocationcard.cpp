/*
 * Exercises the card that lists kept relocation backups, and the relocation entry point that asks
 * through dialogs. Each test builds a VM, a RelocationVM on top of it and, when it looks at
 * widgets, a card inside a window. Records set through vm.records() drive what the card shows,
 * while button clicks travel back out as revealed paths, recorded questions or a line in
 * vm.status(). Many effects arrive from queued calls or the pool, so checks use the QTRY macros
 * wherever the event loop has to run first.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "cleanup/RelocationVM.h"
#include "cleanup/ui/RelocationBackupsCard.h"
#include "core/Format.h"
#include "engine/RelocationRules.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "fixtures/WidgetQuery.h"
#include "kit/ChooseFolder.h"
#include "kit/GhostButton.h"
#include "kit/RevealItem.h"
#include "kit/TextLabel.h"
#include "platform/desktop/Reveal.h"
#include "platform/system/SystemPaths.h"

#include <QLabel>
#include <QtTest>
#include <memory>

using namespace vantrel;

class RelocationCardTest : public QObject {
    Q_OBJECT
    QuestionRecorder questions;  // answers every question the models ask
    // Built afresh before each test and dropped after it. inHome() reads the home folder from it,
    // so it must exist before any record is made.
    std::unique_ptr<EnvScope> env;

    // Builds a record without touching the disk. "Projects" gives <home>/Projects as source,
    // /media/u/Drive/Projects as destination and <home>/Projects.vantrel-backup-AB12 as backup. A
    // test that needs the backup folder to exist creates it itself.
    RelocationBackup inHome(const QString& name) const {
        const QString source = env->home() + QLatin1Char('/') + name;
        return {source, QStringLiteral("/media/u/Drive/") + name, source + QStringLiteral(".vantrel-backup-AB12"),
                2'000'000};
    }

    static QStringList texts(QWidget* root) {
        QStringList out;
        for (TextLabel* t : shown<TextLabel>(root)) out << t->text();
        return out;
    }
    // Keeps only labels whose object name is "backupPath", in the order they are found, so a
    // caller can compare the list with the order of the records.
    static QStringList backupPaths(QWidget* root) {
        QStringList out;
        for (QLabel* l : shown<QLabel>(root))
            if (l->objectName() == QLatin1String("backupPath")) out << l->text();
        return out;
    }

private Q_SLOTS:
    void init() { env = std::make_unique<EnvScope>(); }
    // The recorder outlives each test, and the handlers that tests install capture locals by
    // reference. Clearing them here keeps a later question from calling into a stack frame that
    // has gone.
    void cleanup() {
        questions.onConfirm = {};
        questions.onFolder = {};
        env.reset();
    }

    // No record, no card; each record shows its folder's name and size and its backup, in
    // "~/" form inside the home folder and whole outside it.
    void listsEachRecord() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        // Declared after both models, so it is destroyed before them and takes the card along
        // while the models it was given are still alive.
        QWidget window;
        auto* card = new RelocationBackupsCard(vm, reloc, &window);
        window.show();
        QVERIFY(!card->isVisibleTo(&window));

        // Lies outside the home folder and has a size of 1, so its path must stay whole and its
        // size must differ from the other record's.
        RelocationBackup outside{QStringLiteral("/srv/Data"), QStringLiteral("/media/u/Drive/Data"),
                                 QStringLiteral("/srv/Data.vantrel-backup-CD34"), 1};
        vm.records().setRelocationBackups({inHome(QStringLiteral("Projects")), outside});
        // Waiting for the card to appear comes first; the texts are then read once, without
        // further waiting.
        QTRY_VERIFY(card->isVisibleTo(&window));
        const QStringList shownTexts = texts(card);
        QVERIFY(shownTexts.contains(QStringLiteral("Backup đang giữ trên ổ chính")));
        QVERIFY(shownTexts.contains(QStringLiteral("Projects · ") + fmt(2'000'000)));
        QVERIFY(shownTexts.contains(QStringLiteral("Data · ") + fmt(1)));
        QCOMPARE(backupPaths(card), (QStringList{QStringLiteral("~/Projects.vantrel-backup-AB12"),
                                                 QStringLiteral("/srv/Data.vantrel-backup-CD34")}));
        // The notice belongs to each record rather than to the card, so two records give two
        // copies.
        QCOMPARE(shownTexts.count(
                     QStringLiteral("Chưa giải phóng dung lượng; giữ backup cho tới khi đã dùng thử ứng dụng.")),
                 2);

        vm.records().setRelocationBackups({});
        QTRY_VERIFY(!card->isVisibleTo(&window));
    }

    // The buttons wait while files are changing.
    void buttonsWaitWhileFilesChange() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        vm.records().setRelocationBackups({inHome(QStringLiteral("Projects"))});
        QWidget window;
        auto* card = new RelocationBackupsCard(vm, reloc, &window);
        window.show();
        // One record brings three buttons: open the backup, open the copy, and clean up.
        QCOMPARE(shown<GhostButton>(card).size(), 3);
        for (GhostButton* b : shown<GhostButton>(card)) QVERIFY(b->isEnabled());
        // Stands in for a removal running elsewhere. The lease stays held until finish(), which is
        // what lets the buttons come back.
        FileWork::Lease other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::removal);
        // Only the first button is waited for. The loop after it does not wait, so all three have
        // to be disabled by the same update.
        QTRY_VERIFY(!shown<GhostButton>(card).first()->isEnabled());
        for (GhostButton* b : shown<GhostButton>(card)) QVERIFY(!b->isEnabled());
        other.finish();
        QTRY_VERIFY(shown<GhostButton>(card).last()->isEnabled());
    }

    // Showing the backup and the copy reveals them; cleaning asks first, naming the backup.
    void buttonsAct() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const RelocationBackup record = inHome(QStringLiteral("Projects"));
        // The folder must really exist, or the later check that declining leaves it in place would
        // prove nothing.
        QDir().mkpath(record.backup);
        vm.records().setRelocationBackups({record});
        QWidget window;
        auto* card = new RelocationBackupsCard(vm, reloc, &window);
        window.show();
        QStringList revealed;
        env->revealer([&](const QString& path) { revealed << path; });
        QList<AskedQuestion> asked;
        // Records the question and declines it, so everything checked after the question describes
        // a cleanup that was refused.
        questions.onConfirm = [&](const AskedQuestion& r) {
            asked << r;
            return false;
        };
        named<GhostButton>(card, QStringLiteral("Mở backup"))->click();
        named<GhostButton>(card, QStringLiteral("Mở bản sao"))->click();
        // Compared without waiting: both reveals must happen inside click(), backup first and then
        // destination, unlike the cleanup question below.
        QCOMPARE(revealed, (QStringList{record.backup, record.destination}));

        named<GhostButton>(card, QStringLiteral("Dọn backup…"))->click();
        QVERIFY(asked.isEmpty());  // asked from a queued call, not inside the click
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Bạn đã kiểm tra ứng dụng hoạt động bình thường?"));
        QVERIFY(asked[0].message.startsWith(QStringLiteral("Backup ~/Projects.vantrel-backup-AB12 sẽ được chuyển")));
        QVERIFY(asked[0].destructive);
        // After the refusal no relocation is running, the backup folder is still on disk and its
        // record is still stored unchanged.
        QVERIFY(!reloc.relocating());
        QVERIFY(QFileInfo(record.backup).isDir());
        QCOMPARE(vm.records().relocationBackups(), QList<RelocationBackup>{record});
    }

    // Showing the backup or the copy when no file manager answers says so in the message
    // line, as an issue.
    void revealThatNothingAnswers_data() {
        QTest::addColumn<QString>("button");
        // Selects the path expected in the message: true means the record's destination, false its
        // backup.
        QTest::addColumn<bool>("copy");
        QTest::newRow("backup") << QStringLiteral("Mở backup") << false;
        QTest::newRow("copy") << QStringLiteral("Mở bản sao") << true;
    }
    void revealThatNothingAnswers() {
        QFETCH(QString, button);
        QFETCH(bool, copy);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const RelocationBackup record = inHome(QStringLiteral("Projects"));
        vm.records().setRelocationBackups({record});
        QWidget window;
        auto* card = new RelocationBackupsCard(vm, reloc, &window);
        window.show();
        // Reports failure through a zero timer, so the callback runs after click() has returned
        // and the message has to be waited for.
        env->answeringRevealer([](const QString&, const std::function<void()>& failed) {
            QTimer::singleShot(0, failed);  // later, as the desktop answers
        });
        named<GhostButton>(card, button)->click();
        QTRY_COMPARE(vm.status().text(), revealFailedText(copy ? record.destination : record.backup));
        QVERIFY(vm.status().hasIssues());
    }

    // The space map's entry point asks through the kit's dialogs: the chooser opens at the
    // volumes folder, and its answer is checked.
    void relocationUsesTheKitDialogs() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = env->mkdir(QStringLiteral("Projects"));
        // Made in the same test environment as the source, so choosing it as the destination leads
        // to the same-drive refusal expected at the end.
        const QString elsewhere = env->mkdir(QStringLiteral("Elsewhere"));
        QList<AskedQuestion> asked;
        questions.onConfirm = [&](const AskedQuestion& r) {
            asked << r;
            return true;
        };
        // Keeps the folder each chooser was told to start in. One entry at the end also shows that
        // the chooser was opened once.
        QStringList openedAt;
        questions.onFolder = [&](const AskedQuestion& q) {
            openedAt << q.start;
            return std::optional<QString>(elsewhere);
        };
        refreshProtectedHomeFolders();  // as the space map's listing does
        reloc.relocateToExternal(source, 10);
        // Nothing is asked inside the call itself; the question comes once the event loop runs.
        QVERIFY(asked.isEmpty());
        // The chooser opens only after the confirmation was accepted, so once this holds, the
        // confirmation can be counted without waiting.
        QTRY_COMPARE(openedAt, QStringList{platform::volumesRoot()});
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Chuyển “Projects” sang ổ ngoài?"));
        QCOMPARE(asked[0].button, QStringLiteral("Chọn thư mục đích…"));
        QVERIFY(!asked[0].destructive);
        // The chosen folder is examined on the pool; its refusal comes back afterwards.
        QTRY_COMPARE(vm.status().text(), QStringLiteral("Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng."));
        QVERIFY(vm.status().hasIssues());
    }
};

// Widgets need a QApplication, which this macro creates; the guiless variant would not do.
QTEST_MAIN(RelocationCardTest)
#include "tst_relocationcard.moc"

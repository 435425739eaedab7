#include "core/Format.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/Finding.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace vantrel;

// The engine model asks before its pages' file changes, through the question port, and
// looks at its state again once the answer comes: what changed while the question was
// open decides, not what held when it was asked.
class VMConfirmationsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanupTestCase() { env.reset(); }

    // Nothing is asked while the clean button could not act.
    void cleanAsksNothing_data() {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<bool>("changing");
        QTest::newRow("nothing selected") << false << false << false;
        QTest::newRow("a scan runs") << true << true << false;
        QTest::newRow("files change") << true << false << true;
    }
    void cleanAsksNothing() {
        QFETCH(bool, selected);
        QFETCH(bool, scanning);
        QFETCH(bool, changing);
        VM vm(testPool());
        VMTestAccess::setItems(vm, {Finding(env->mkdir(QStringLiteral("Library/Caches/Yarn"))).kb(900).selected(selected)});
        VMTestAccess::setScanning(vm, scanning);
        FileWork::Lease other;
        if (changing) other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::duplicates);
        QuestionRecorder questions;
        questions.confirmWith(true);
        vm.confirmClean();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(questions.asked.isEmpty());
    }

    // The removal starts only on a yes, and only when the findings may still be removed
    // once the answer comes.
    void cleanChecksAgainAfterTheAnswer_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("whileAsked");  // 0 nothing, 1 a scan starts, 2 files start changing, 3 unselected
        QTest::addColumn<bool>("removes");
        QTest::newRow("declined") << false << 0 << false;
        QTest::newRow("agreed") << true << 0 << true;
        QTest::newRow("agreed, but a scan started meanwhile") << true << 1 << false;
        QTest::newRow("agreed, but files started changing meanwhile") << true << 2 << false;
        QTest::newRow("agreed, but the selection was cleared meanwhile") << true << 3 << false;
    }
    void cleanChecksAgainAfterTheAnswer() {
        QFETCH(bool, yes);
        QFETCH(int, whileAsked);
        QFETCH(bool, removes);
        VM vm(testPool());
        const QString cache = env->mkdir(QStringLiteral("Library/Caches/Yarn"));
        VMTestAccess::setItems(vm, {Finding(cache).kb(900).selected()});
        FileWork::Lease other;
        QuestionRecorder questions;
        questions.onConfirm = [&](const AskedQuestion&) {
            if (whileAsked == 1) VMTestAccess::setScanning(vm, true);
            if (whileAsked == 2) other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::duplicates);
            if (whileAsked == 3) VMTestAccess::setItems(vm, {Finding(cache).kb(900)});
            return yes;
        };
        // What the model did with the answer, seen as soon as it acted.
        bool removing = false;
        questions.afterAnswer = [&] { removing = vm.removal().deleting().contains(cache); };
        vm.confirmClean();
        QVERIFY(questions.asked.isEmpty());  // never inside the call that asked
        QTRY_COMPARE(questions.confirmations().size(), 1);
        QCOMPARE(questions.asked[0].title, QStringLiteral("Xoá khoảng %1?").arg(fmt(900)));
        QVERIFY(questions.asked[0].destructive);
        QCOMPARE(removing, removes);
        // A change to files begun meanwhile refuses the removal aloud.
        QCOMPARE(vm.status().text() == FileJobs::refusal(), whileAsked == 2);
        other.finish();
        QTRY_VERIFY(!vm.fileJobs().changingFiles());
    }

    // Only the large files the question named go, and of them only those still selected
    // and on show: a file selected while the question was open stays.
    void trashBigMovesOnlyTheNamedFiles() {
        VM vm(testPool());
        BigFileSearch search;
        search.started = true;
        for (const char* name : {"a.iso", "b.iso", "c.iso"})
            search.files << BigFile{QUuid::createUuid(),
                                    env->write(QStringLiteral("Tải về/") + QLatin1String(name), 10), 900'000, {}, false};
        vm.big().finish(search, 100, QDateTime::currentDateTimeUtc());
        const QList<BigFile> files = vm.big().files();
        QCOMPARE(files.size(), 3);
        vm.big().setSelected(files[0].id, true);
        vm.big().setSelected(files[1].id, true);
        QuestionRecorder questions;
        questions.onConfirm = [&](const AskedQuestion&) {
            vm.big().setSelected(files[1].id, false);
            vm.big().setSelected(files[2].id, true);
            return true;
        };
        QSet<QString> moving;
        questions.afterAnswer = [&] { moving = vm.removal().deleting(); };
        vm.confirmTrashBig();
        QTRY_COMPARE(questions.confirmations().size(), 1);
        QCOMPARE(questions.asked[0].title, QStringLiteral("Chuyển 2 tệp vào Thùng rác?"));
        QCOMPARE(moving, QSet<QString>{files[0].path});
        QTRY_VERIFY(!vm.fileJobs().changingFiles());
        QVERIFY(!QFileInfo::exists(files[0].path));
        QVERIFY(QFileInfo::exists(files[1].path) && QFileInfo::exists(files[2].path));
    }
};

QTEST_GUILESS_MAIN(VMConfirmationsTest)
#include "tst_vmconfirmations.moc"

#include "engine/TrashSnapshot.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>
#include <unistd.h>

using namespace vantrel;

namespace {

// Trashes a file as a file manager does: its record, then the item.
void trashAs(const EnvScope& env, const QString& name, qint64 bytes) {
    env.write(QStringLiteral(".local/share/Trash/info/") + name + QStringLiteral(".trashinfo"), 60);
    env.write(QStringLiteral(".local/share/Trash/files/") + name, bytes);
}

// Waits until the model has no work under way that changes or measures the Trash.
bool quietNow(const VM& vm) {
    return QTest::qWaitFor(
        [&] {
            return !vm.fileJobs().changingFiles() && !vm.results().scanning() && !vm.trash().measuring() &&
                   !vm.trash().measuringChosen();
        },
        vantrel::test::patienceMs);
}

}  // namespace

// The Trash's questions and emptyings always say what happened: when there is nothing to
// ask about, and when a yes removed nothing, the message line says why.
class TrashNoticesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "Empty Trash" with no trash folder to empty, or a home trash that is there but cannot
    // be opened as one, asks nothing and says so: empty, or the folder and why.
    void nothingToEmptyIsSaid_data() {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("said");  // the whole line, or its start followed by " — "
        QTest::addColumn<bool>("issues");
        QTest::newRow("no trash folder at all") << "none" << "Thùng rác đã trống." << false;
        QTest::newRow("a home trash that cannot be opened") << "unopenable" << "~/.local/share/Trash — " << true;
    }
    void nothingToEmptyIsSaid() {
        QFETCH(QString, home);
        QFETCH(QString, said);
        QFETCH(bool, issues);
        EnvScope env;
        QString bin;
        if (home == QLatin1String("unopenable")) {
            trashAs(env, QStringLiteral("a.bin"), 10'000);
            bin = env.dataHome() + QStringLiteral("/Trash");
            // Root passes file modes by: the folder is another user's then, which no
            // trash folder may be; an ordinary user cannot read it once its mode is 000.
            if (::geteuid() == 0)
                QCOMPARE(::chown(QFile::encodeName(bin).constData(), 65534, 65534), 0);
            else
                QVERIFY(QFile::setPermissions(bin, QFileDevice::Permissions()));
        }
        const auto readable = [&] {
            if (!bin.isEmpty() && ::geteuid() != 0)
                QFile::setPermissions(bin, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        const auto restore = qScopeGuard(readable);
        VM vm(testPool());
        QuestionRecorder questions;
        questions.confirmWith(true);
        vm.confirmEmptyTrash();
        // Measured first, with that on the line; then the outcome replaces it.
        QTRY_VERIFY(!vm.status().text().isEmpty() && vm.status().text() != QStringLiteral("Đang đo Thùng rác…"));
        QVERIFY(quietNow(vm));
        QVERIFY2(issues ? vm.status().text().startsWith(said) : vm.status().text() == said,
                 qPrintable(vm.status().text()));
        QCOMPARE(vm.status().hasIssues(), issues);
        QVERIFY(questions.asked.isEmpty());
        readable();
        if (!bin.isEmpty()) QVERIFY(QFile::exists(bin + QStringLiteral("/files/a.bin")));
    }

    // Cleaning with only the Trash ticked, which holds nothing now, asks nothing either: the
    // line says it is empty, as the Empty Trash question does.
    void cleanWithAnEmptyTrashAloneAsksNothing() {
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash/files"));
        env.mkdir(QStringLiteral(".local/share/Trash/info"));
        VM vm(testPool());
        VMTestAccess::setItems(vm, {Finding(env.dataHome() + QStringLiteral("/Trash")).kb(60'000).selected()});
        QuestionRecorder questions;
        questions.confirmWith(true);
        vm.confirmClean();
        QTRY_VERIFY(!vm.status().text().isEmpty() && vm.status().text() != QStringLiteral("Đang đo Thùng rác…"));
        QCOMPARE(vm.status().text(), QStringLiteral("Thùng rác đã trống."));
        QVERIFY(!vm.status().hasIssues());
        QVERIFY(quietNow(vm));
        QVERIFY(questions.asked.isEmpty());
        QVERIFY(QFileInfo(bin).isDir());
    }

    // A yes to emptying the Trash that removes nothing, because every entry the question
    // counted has changed since (put back, replaced), says so and names the bin, whichever
    // way the Trash is emptied; one counted entry that went is enough for no such line.
    void everyCountedEntryChangedIsSaid_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("allChanged");
        QTest::newRow("emptying the bins, all changed") << "empty" << true;
        QTest::newRow("emptying the bins, one of two changed") << "empty" << false;
        QTest::newRow("the cleanup page's removal of a chosen bin, all changed") << "remove" << true;
        QTest::newRow("the cleanup page's removal of a chosen bin, one of two changed") << "remove" << false;
    }
    void everyCountedEntryChangedIsSaid() {
        QFETCH(QString, way);
        QFETCH(bool, allChanged);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        trashAs(env, QStringLiteral("old.bin"), 300'000);
        if (!allChanged) trashAs(env, QStringLiteral("other.bin"), 100'000);
        const TrashSnapshot held = takeTrashSnapshot({bin}, {});
        QCOMPARE(held.items, allChanged ? 1 : 2);
        // Another file under a counted name: not the entry that was counted.
        QVERIFY(QFile::remove(bin + QStringLiteral("/files/old.bin")));
        env.write(QStringLiteral(".local/share/Trash/files/old.bin"), 100'000);

        VM vm(testPool());
        if (way == QLatin1String("empty")) {
            vm.emptyTrash(held);
        } else {
            VMTestAccess::setItems(vm, {Finding(bin).kb(400).selected()});
            vm.deleteSelected(held);
        }
        QVERIFY(quietNow(vm));
        QVERIFY(QFile::exists(bin + QStringLiteral("/files/old.bin")));
        QCOMPARE(QFile::exists(bin + QStringLiteral("/files/other.bin")), false);
        const QString kept = QStringLiteral(
            "~/.local/share/Trash — các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay "
            "bằng tệp khác) nên được giữ nguyên");
        const QString text = vm.status().text();
        QVERIFY2(text.contains(kept) == allChanged, qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Không có mục nào được xử lý")), qPrintable(text));
        if (allChanged) QVERIFY(vm.status().hasIssues());
        if (way == QLatin1String("remove")) {
            QVERIFY(vm.removal().lastReport());
            QCOMPARE(vm.removal().lastReport()->result.skipped.contains(kept), allChanged);
        }
    }
};

QTEST_GUILESS_MAIN(TrashNoticesTest)
#include "tst_trashnotices.moc"

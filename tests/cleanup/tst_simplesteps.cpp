/*
 * Drives the cleanup page's step functions against a VM filled with fixture findings, then checks
 * the step, the selection and the removal state they leave behind. The table tests build a fresh
 * VM per row, put it on a starting step and apply one move or one obstacle. The moves are free
 * functions taking the VM, so they meet in the step held by navigation() and the flags held by
 * results(). The last test lets a removal run on a folder on disk, with its measurement held back
 * until the early checks are done.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "cleanup/ui/SimpleSteps.h"
#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Finding.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"

#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

// QTest::addColumn and QFETCH store values by meta type, so the step type is declared here, at
// global scope and before the first table that uses it.
Q_DECLARE_METATYPE(SimpleStep)

namespace {

// Two chosen findings and one kept on purpose that carries the flag anyway.
QList<Item> chosenFindings() {
    // The order matters: confirmationWaitsForTheRemoval deselects items 0 and 1 by index, and
    // moves() compares the selected paths in this order.
    return {Finding("Library/Caches/Yarn").kb(60000).selected(), Finding("Downloads").caution().kb(60000).selected(),
            Finding(".codex").caution().kb(60000).selected().noDelete()};
}

QStringList selectedRels(const VM& vm) {
    // Strips home and the slash after it, so each path must lie under home().
    QStringList out;
    for (const Item& it : vm.results().items())
        if (it.selected) out << it.path.mid(home().size() + 1);
    return out;
}

// Steps that carry no level. The levelled ones are built with reviewOf() and confirmOf() where
// they are needed.
const SimpleStep kOverview = SimpleStep::of(SimpleStep::overview);
const SimpleStep kReviewTrash = SimpleStep::of(SimpleStep::reviewTrash);
const SimpleStep kConfirmTrash = SimpleStep::of(SimpleStep::confirmTrash);
const SimpleStep kResult = SimpleStep::of(SimpleStep::result);

}  // namespace

// How the cleanup page moves from step to step, and what each move does to the selection.
class SimpleStepsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    void scopes() {
        // A scope is a level plus a trash-only flag. The trash steps have no level of their own
        // and map to the safe level with the flag set.
        QCOMPARE(reviewScope(SimpleStep::reviewOf(Level::caution)), (ListScope{Level::caution, false}));
        QCOMPARE(reviewScope(kReviewTrash), (ListScope{Level::safe, true}));
        QCOMPARE(confirmScope(SimpleStep::confirmOf(Level::safe)), (ListScope{Level::safe, false}));
        QCOMPARE(confirmScope(kConfirmTrash), (ListScope{Level::safe, true}));
        // The two scope functions never answer for the same step here: a confirmation has no
        // review scope and a review has no confirm scope, which is why callers must pick the right
        // one before dereferencing.
        for (SimpleStep s : {kOverview, kResult, SimpleStep::confirmOf(Level::safe), kConfirmTrash})
            QVERIFY(!reviewScope(s));
        for (SimpleStep s : {kOverview, kResult, SimpleStep::reviewOf(Level::safe), kReviewTrash})
            QVERIFY(!confirmScope(s));
    }

    void moves_data() {
        QTest::addColumn<SimpleStep>("from");
        QTest::addColumn<QString>("move");
        QTest::addColumn<SimpleStep>("to");
        QTest::addColumn<bool>("cleared");  // the selectable findings deselected, else all kept
        // Entering a selectable list from the overview starts with nothing chosen: Yarn and
        // Downloads lose their flag, and only .codex still has one.
        QTest::newRow("open recreatable") << kOverview << "open safe" << SimpleStep::reviewOf(Level::safe) << true;
        QTest::newRow("open needs review")
            << kOverview << "open caution" << SimpleStep::reviewOf(Level::caution) << true;
        QTest::newRow("open protected: selection untouched")
            << kOverview << "open never" << SimpleStep::reviewOf(Level::never) << false;
        QTest::newRow("open trash") << kOverview << "open trash" << kReviewTrash << true;
        QTest::newRow("back from a review")
            << SimpleStep::reviewOf(Level::caution) << "leave review" << kOverview << true;
        QTest::newRow("back from the trash review") << kReviewTrash << "leave review" << kOverview << true;
        // Going on to the confirmation and back again must keep the choice, or the user would
        // confirm an empty list or have to choose again.
        QTest::newRow("continue") << SimpleStep::reviewOf(Level::caution) << "continue"
                                  << SimpleStep::confirmOf(Level::caution) << false;
        QTest::newRow("continue from the trash") << kReviewTrash << "continue" << kConfirmTrash << false;
        QTest::newRow("back from a confirmation")
            << SimpleStep::confirmOf(Level::safe) << "back" << SimpleStep::reviewOf(Level::safe) << false;
        QTest::newRow("back from the trash confirmation") << kConfirmTrash << "back" << kReviewTrash << false;
        QTest::newRow("done") << kResult << "done" << kOverview << false;
    }
    void moves() {
        QFETCH(SimpleStep, from);
        QFETCH(QString, move);
        QFETCH(SimpleStep, to);
        QFETCH(bool, cleared);
        VM vm(testPool());
        VMTestAccess::setItems(vm, chosenFindings());
        vm.navigation().setSimpleStep(from);
        // Exactly one branch fits each row. A move name that fits none would leave the VM on its
        // starting step, and the step comparison would fail because from and to differ in every
        // row.
        if (move == "open safe") openLevel(vm, Level::safe);
        if (move == "open caution") openLevel(vm, Level::caution);
        if (move == "open never") openLevel(vm, Level::never);
        if (move == "open trash") openTrash(vm);
        if (move == "leave review") leaveReview(vm);
        // Dereferencing needs a scope to be there, so "continue" rows must start on a review step
        // and "back" rows on a confirmation.
        if (move == "continue") continueToConfirm(vm, *reviewScope(from));
        if (move == "back") backToReview(vm, *confirmScope(from));
        if (move == "done") finishResult(vm);
        QCOMPARE(vm.navigation().simpleStep(), to);
        // A finding kept on purpose keeps its flag either way.
        const QStringList kept =
            cleared ? QStringList{".codex"} : QStringList{"Library/Caches/Yarn", "Downloads", ".codex"};
        QCOMPARE(selectedRels(vm), kept);
    }

    // The confirmation moves on only when the removal really started; otherwise it
    // stays, and the report of an earlier removal is not shown as this one's.
    void confirmationWaitsForTheRemoval_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("a scan started") << "scan";
        QTest::newRow("nothing chosen any more") << "deselected";
        QTest::newRow("another program part changes files") << "external";
        QTest::newRow("another removal runs") << "removal";
    }
    void confirmationWaitsForTheRemoval() {
        QFETCH(QString, meanwhile);
        VM vm(testPool());
        VMTestAccess::setItems(vm, chosenFindings());
        vm.navigation().setSimpleStep(SimpleStep::confirmOf(Level::caution));
        if (meanwhile == "scan") VMTestAccess::setScanning(vm, true);
        // Only .codex still carries the flag after this, and a kept finding alone is not enough to
        // start a removal.
        if (meanwhile == "deselected") vm.results().setItemsSelected({vm.results().items()[0].id, vm.results().items()[1].id}, false);
        // Declared outside the branches so that the lease is still held when confirmRemoval()
        // runs.
        FileWork::Lease other;  // files changed elsewhere meanwhile
        if (meanwhile == "external") other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::duplicates);
        if (meanwhile == "removal") {
            other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::removal);
            VMTestAccess::setDeleting(vm, {home() + QStringLiteral("/Elsewhere")});
        }
        // The spy is attached after the obstacle is set up, so it counts only signals caused by
        // confirmRemoval().
        QSignalSpy removal(&vm.removal(), &RemovalRun::changed);

        QVERIFY(!confirmRemoval(vm));
        QCOMPARE(vm.navigation().simpleStep(), SimpleStep::confirmOf(Level::caution));
        QCOMPARE(removal.size(), 0);
        QVERIFY(!vm.removal().lastReport());
        // Takes back the faked scan, lease and deletion before the VM is destroyed, whichever row
        // ran.
        VMTestAccess::setScanning(vm, false);
        other.finish();
        VMTestAccess::setDeleting(vm, {});
    }

    // When the removal starts, the result follows at once, while it runs.
    void confirmationStartsTheRemoval() {
        FakeDu du;
        // The folder and its file exist on disk because this test checks what the removal does to
        // them; the finding's size is set separately and not measured from them.
        const QString folder = env->mkdir(QStringLiteral("Library/Caches/Yarn"));
        env->write(QStringLiteral("Library/Caches/Yarn/a.bin"), 10);
        VM vm(testPool());
        Item it = Finding(QStringLiteral("Library/Caches/Yarn")).kb(60000).selected();
        VMTestAccess::setItems(vm, {it});
        vm.navigation().setSimpleStep(SimpleStep::confirmOf(Level::safe));
        // Must come before confirmRemoval(). Without the hold the removal could finish first, and
        // the check of deleting() below would depend on timing.
        du.hold();  // the removal waits in its measurement until released
        QVERIFY(confirmRemoval(vm));
        QCOMPARE(vm.navigation().simpleStep(), kResult);
        QVERIFY(vm.removal().deleting().contains(folder));
        du.release();
        // The report alone is not enough: the wait also covers the file work, so the disk is
        // looked at only after changes have ended.
        QTRY_VERIFY_WITH_TIMEOUT(vm.removal().lastReport().has_value() && !vm.fileJobs().changingFiles(), vantrel::test::patienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!vm.results().scanning(), 60000);
        QVERIFY(!QFile::exists(folder + QStringLiteral("/a.bin")));
        // The end of the removal does not move the page; it stays on the result.
        QCOMPARE(vm.navigation().simpleStep(), kResult);
    }
};

// Runs with a core application and no GUI, which still gives the event loop the QTRY waits need.
// The moc include below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SimpleStepsTest)
#include "tst_simplesteps.moc"

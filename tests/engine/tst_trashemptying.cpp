#include "core/Format.h"
#include "core/Home.h"
#include "engine/EmptyTrashBins.h"
#include "engine/TrashSnapshot.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FileFlags.h"
#include "fixtures/Finding.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "platform/files/Trash.h"
#include "storage/MeasureDisk.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QtTest>
#include <unistd.h>

using namespace vantrel;

namespace {

// The entries of a trash folder's "files/" and "info/", sorted.
QStringList namesIn(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Trashes a file as a file manager does: its record, then the item.
void trashed(const EnvScope& env, const QString& name, qint64 bytes) {
    env.write(QStringLiteral(".local/share/Trash/info/") + name + QStringLiteral(".trashinfo"), 60);
    env.write(QStringLiteral(".local/share/Trash/files/") + name, bytes);
}

// What the named entries of a trash folder take up: each item and its record.
qint64 entriesKB(const QString& bin, const QStringList& names) {
    qint64 kb = 0;
    for (const QString& name : names)
        kb += measureDisk(bin + QStringLiteral("/files/") + name).kb +
              measureDisk(bin + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")).kb;
    return kb;
}

// Answers the recorder's next question with `yes` after moving `file` to the Trash while
// the question is open; `destination` receives where it went.
void trashWhileAsked(QuestionRecorder& questions, const QString& file, QString& destination, bool yes) {
    questions.onConfirm = [&destination, file, yes](const AskedQuestion&) {
        const platform::TrashOutcome moved = platform::moveToTrash(file);
        if (moved.ok) destination = moved.destination;
        return yes;
    };
}

// Waits until the model has no work under way that changes or measures the Trash.
bool settled(const VM& vm) {
    return QTest::qWaitFor(
        [&] { return !vm.fileJobs().changingFiles() && !vm.results().scanning() && !vm.trash().measuring(); }, 60'000);
}

}  // namespace

// Emptying the Trash removes what the question about it counted, and only that: whatever
// came into the Trash after it was measured stays, and the outcome credits what went and
// names every failure.
class TrashEmptyingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A snapshot's entries go only while each is still the one listed.
    void emptiesOnlyWhatWasCounted_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("stays");  // in "files/", each with its record
        QTest::newRow("nothing changed") << "" << QStringList{};
        QTest::newRow("another item trashed") << "trash new.bin" << QStringList{"new.bin"};
        QTest::newRow("another file under a counted name") << "replace old.bin" << QStringList{"old.bin"};
        QTest::newRow("a counted item put back and trashed again") << "put back old.bin" << QStringList{"old.bin"};
        QTest::newRow("the item of a lone record arrived") << "arrive gone.bin" << QStringList{"gone.bin"};
        // Each part of an entry is checked: its record alone replaced, or its item moved
        // out and back under its name (the same file and record, a later change time).
        QTest::newRow("a counted item's record replaced") << "new record old.bin" << QStringList{"old.bin"};
        QTest::newRow("a counted item moved out and back") << "out and back old.bin" << QStringList{"old.bin"};
        // An item listed without a record whose record has come since was trashed again.
        QTest::newRow("the record of a lone item arrived") << "record alone.bin" << QStringList{"alone.bin"};
    }
    void emptiesOnlyWhatWasCounted() {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, stays);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        const QString files = bin + QStringLiteral("/files");
        const QString info = bin + QStringLiteral("/info");
        trashed(env, QStringLiteral("old.bin"), 300'000);
        // A record whose item is still on its way (a record is written first).
        env.write(QStringLiteral(".local/share/Trash/info/gone.bin.trashinfo"), 60);
        // An item without a record.
        env.write(QStringLiteral(".local/share/Trash/files/alone.bin"), 20'000);

        const TrashSnapshot held = takeTrashSnapshot({bin}, {});
        QCOMPARE(held.paths(), QStringList{bin});
        QCOMPARE(held.items, 2);
        QVERIFY(held.complete);
        QHash<QString, qint64> counted;  // each entry's size as it was counted
        for (const platform::TrashEntry& e : held.bins[0].entries)
            counted.insert(QString::fromUtf8(e.item.isEmpty() ? e.record : e.item), measureTrashEntry(bin, e, {}).kb);
        QCOMPARE(counted.value(QStringLiteral("old.bin")),
                 measureDisk(files + QStringLiteral("/old.bin")).kb +
                     measureDisk(info + QStringLiteral("/old.bin.trashinfo")).kb);
        qint64 sum = 0;
        for (qint64 kb : counted) sum += kb;
        QCOMPARE(held.kb, sum);

        if (meanwhile == QLatin1String("trash new.bin")) {
            trashed(env, QStringLiteral("new.bin"), 200'000);
        } else if (meanwhile == QLatin1String("replace old.bin")) {
            QVERIFY(QFile::remove(files + QStringLiteral("/old.bin")));
            env.write(QStringLiteral(".local/share/Trash/files/old.bin"), 100'000);
        } else if (meanwhile == QLatin1String("put back old.bin")) {
            const QString back = env.home() + QStringLiteral("/old.bin");
            QVERIFY(QFile::rename(files + QStringLiteral("/old.bin"), back));
            QVERIFY(QFile::remove(info + QStringLiteral("/old.bin.trashinfo")));
            const platform::TrashOutcome again = platform::moveToTrash(back);
            QVERIFY(again.ok);
            QCOMPARE(again.destination, files + QStringLiteral("/old.bin"));
        } else if (meanwhile == QLatin1String("new record old.bin")) {
            QVERIFY(QFile::remove(info + QStringLiteral("/old.bin.trashinfo")));
            env.write(QStringLiteral(".local/share/Trash/info/old.bin.trashinfo"), 60);
        } else if (meanwhile == QLatin1String("out and back old.bin")) {
            const QString out = env.home() + QStringLiteral("/old.bin");
            QVERIFY(QFile::rename(files + QStringLiteral("/old.bin"), out));
            QVERIFY(QFile::rename(out, files + QStringLiteral("/old.bin")));
        } else if (meanwhile == QLatin1String("record alone.bin")) {
            env.write(QStringLiteral(".local/share/Trash/info/alone.bin.trashinfo"), 60);
        } else if (meanwhile == QLatin1String("arrive gone.bin")) {
            env.write(QStringLiteral(".local/share/Trash/files/gone.bin"), 10);
        }

        const TrashEmptying out = emptyTrashBins(held, {});
        QVERIFY2(out.report.result.failed.isEmpty(), qPrintable(out.report.result.failed.join(u'\n')));
        QCOMPARE(namesIn(files), stays);
        QStringList records;
        for (const QString& s : stays) records << s + QStringLiteral(".trashinfo");
        QCOMPARE(namesIn(info), records);
        // Credited: what the question counted of the entries that went.
        qint64 credited = 0;
        for (auto it = counted.cbegin(); it != counted.cend(); ++it) {
            QString item = it.key();
            if (item.endsWith(QLatin1String(".trashinfo"))) item.chop(int(qstrlen(".trashinfo")));
            if (!stays.contains(item)) credited += it.value();
        }
        QCOMPARE(out.report.result.doneKB, credited);
        QCOMPARE(out.remains, measureDisk(bin).kb);
    }

    // Only real trash bins are taken: a folder handed in that is no trash bin now (here
    // one laid out as a bin, "files/" and "info/", in the documents) is neither listed,
    // measured nor emptied, whichever way the bins are read.
    void snapshotTakesOnlyTrashBins_data() {
        QTest::addColumn<bool>("measured");
        QTest::newRow("listed and measured") << true;
        QTest::newRow("listed only") << false;
    }
    void snapshotTakesOnlyTrashBins() {
        QFETCH(bool, measured);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        trashed(env, QStringLiteral("old.bin"), 10'000);
        const QString lookalike = env.mkdir(QStringLiteral("Documents/work"));
        const QString document = env.write(QStringLiteral("Documents/work/files/report.txt"), 10);
        const QString record = env.write(QStringLiteral("Documents/work/info/report.txt.trashinfo"), 10);

        const TrashSnapshot held = measured ? takeTrashSnapshot({lookalike, bin}, {}) : listTrashBins({lookalike, bin});
        QCOMPARE(held.paths(), QStringList{bin});
        QCOMPARE(held.items, 1);
        emptyTrashBins(held, {});
        QVERIFY(QFile::exists(document) && QFile::exists(record));
        QCOMPARE(namesIn(bin + QStringLiteral("/files")), QStringList());

        const TrashSnapshot alone = measured ? takeTrashSnapshot({lookalike}, {}) : listTrashBins({lookalike});
        QVERIFY(alone.bins.isEmpty());
        QVERIFY(!alone.holdsEntries());
    }

    // Links in a trash folder are never followed: an item that is a link goes as a link
    // (its target stays, uncounted), and a "files/" that has become a link is neither
    // listed nor emptied (what it leads to stays, and so do the records), and is reported.
    void linksAreNotFollowed() {
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        const QString target = env.write(QStringLiteral("Documents/big.iso"), 2'000'000);
        env.write(QStringLiteral(".local/share/Trash/info/link.trashinfo"), 60);
        env.mkdir(QStringLiteral(".local/share/Trash/files"));
        QVERIFY(QFile::link(target, bin + QStringLiteral("/files/link")));
        const TrashSnapshot held = takeTrashSnapshot({bin}, {});
        QCOMPARE(held.items, 1);
        QVERIFY(held.kb < 100);  // the link and its record, not what it leads to
        const TrashEmptying out = emptyTrashBins(held, {});
        QVERIFY(out.report.result.failed.isEmpty());
        QVERIFY(!QFileInfo(bin + QStringLiteral("/files/link")).isSymLink());
        QCOMPARE(QFileInfo(target).size(), 2'000'000);

        const QString record = env.write(QStringLiteral(".local/share/Trash/info/a.txt.trashinfo"), 60);
        const QString elsewhere = env.write(QStringLiteral("Documents/a.txt"), 10);
        QVERIFY(QDir(bin + QStringLiteral("/files")).removeRecursively());
        QVERIFY(QFile::link(env.home() + QStringLiteral("/Documents"), bin + QStringLiteral("/files")));
        const TrashSnapshot linked = takeTrashSnapshot({bin}, {});
        QCOMPARE(linked.items, 0);
        QVERIFY(!linked.complete);
        QVERIFY(!linked.holdsEntries());  // a record is not taken for a lone one while "files/" is unread
        const TrashEmptying again = emptyTrashBins(linked, {});
        QVERIFY(QFile::exists(elsewhere) && QFile::exists(target) && QFile::exists(record));
        QCOMPARE(again.report.result.failed.size(), 1);

        // Listed whole, then "files/" swapped for a link before the removal: nothing on the
        // link's far side goes, the entry keeps its record, and the outcome says why.
        QVERIFY(QFile::remove(bin + QStringLiteral("/files")));
        env.write(QStringLiteral(".local/share/Trash/files/a.txt"), 10);
        const TrashSnapshot listed = takeTrashSnapshot({bin}, {});
        QCOMPARE(listed.items, 1);
        QVERIFY(QDir(bin + QStringLiteral("/files")).removeRecursively());
        QVERIFY(QFile::link(env.home() + QStringLiteral("/Documents"), bin + QStringLiteral("/files")));
        const TrashEmptying swapped = emptyTrashBins(listed, {});
        QVERIFY(QFile::exists(elsewhere) && QFile::exists(target) && QFile::exists(record));
        QVERIFY2(!swapped.report.result.failed.isEmpty(), "a part that could not be opened went unsaid");
    }

    // The question states what the Trash holds when it is asked, measured then (not the
    // last scan's figure), with its items counted; a yes empties exactly that, and an item
    // trashed while the question was open stays. The outcome credits what went.
    void questionStatesAndEmptiesWhatItCounted_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("declined") << false;
        QTest::newRow("agreed") << true;
    }
    void questionStatesAndEmptiesWhatItCounted() {
        QFETCH(bool, yes);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        trashed(env, QStringLiteral("a.bin"), 200'000);
        trashed(env, QStringLiteral("b.bin"), 100'000);
        VM vm(testPool());
        // The last scan saw the Trash far smaller than it now is.
        VMTestAccess::setItems(vm, {Finding(bin).kb(141)});
        const qint64 heldKB = entriesKB(bin, {QStringLiteral("a.bin"), QStringLiteral("b.bin")});

        const QString later = env.write(QStringLiteral("Downloads/later.iso"), 500'000);
        QString trashedLater;
        QuestionRecorder questions;
        trashWhileAsked(questions, later, trashedLater, yes);
        vm.confirmEmptyTrash();
        QVERIFY(questions.asked.isEmpty());  // measured first, off the main thread
        QTRY_COMPARE_WITH_TIMEOUT(questions.confirmations().size(), 1, 60'000);
        QCOMPARE(questions.asked[0].title, QStringLiteral("Dọn sạch 2 mục trong Thùng rác (~%1)?").arg(fmt(heldKB)));
        QCOMPARE(questions.asked[0].message,
                 QStringLiteral("Xoá VĨNH VIỄN nội dung 1 thùng rác:\n~/.local/share/Trash\nKhông lấy lại được."));
        QVERIFY(!trashedLater.isEmpty());
        QVERIFY(settled(vm));

        QCOMPARE(QFile::exists(bin + QStringLiteral("/files/a.bin")), !yes);
        QCOMPARE(QFile::exists(bin + QStringLiteral("/files/b.bin")), !yes);
        QVERIFY(QFile::exists(trashedLater));
        QVERIFY(QFile::exists(bin + QStringLiteral("/info/later.iso.trashinfo")));
        if (yes) {
            QVERIFY(!vm.status().hasIssues());
            QVERIFY2(vm.status().text().startsWith(QStringLiteral("Đã xoá vĩnh viễn ~") + fmt(heldKB) +
                                                   QStringLiteral(" · ")),
                     qPrintable(vm.status().text()));
            // What the bins hold now: what was trashed later.
            QCOMPARE(vm.trash().measuredKB(), std::optional<qint64>(measureDisk(bin).kb));
        } else {
            QVERIFY(vm.status().text().isEmpty());
        }
    }

    // A trash bin ticked on the clean page is read when the clean question is asked, as
    // for the Empty Trash question: the question states what the bin holds then, and a yes
    // empties only what was counted, so an item trashed while the question is open stays.
    void cleanQuestionStatesAndEmptiesWhatAChosenBinHolds_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("declined") << false;
        QTest::newRow("agreed") << true;
    }
    void cleanQuestionStatesAndEmptiesWhatAChosenBinHolds() {
        QFETCH(bool, yes);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        trashed(env, QStringLiteral("a.bin"), 200'000);
        VM vm(testPool());
        // The scan saw the bin far smaller than it is once b.bin has come in.
        VMTestAccess::setItems(vm, {Finding(bin).kb(141).selected()});
        trashed(env, QStringLiteral("b.bin"), 300'000);
        const qint64 heldKB = entriesKB(bin, {QStringLiteral("a.bin"), QStringLiteral("b.bin")});

        const QString later = env.write(QStringLiteral("Downloads/later.iso"), 500'000);
        QString trashedLater;
        QuestionRecorder questions;
        trashWhileAsked(questions, later, trashedLater, yes);
        vm.confirmClean();
        QTRY_COMPARE(questions.confirmations().size(), 1);
        QCOMPARE(questions.asked[0].title, QStringLiteral("Xoá khoảng %1?").arg(fmt(heldKB)));
        QVERIFY(!trashedLater.isEmpty());
        QVERIFY(settled(vm));

        QCOMPARE(QFile::exists(bin + QStringLiteral("/files/a.bin")), !yes);
        QCOMPARE(QFile::exists(bin + QStringLiteral("/files/b.bin")), !yes);
        QVERIFY(QFile::exists(trashedLater));
        QVERIFY(QFile::exists(bin + QStringLiteral("/info/later.iso.trashinfo")));
    }

    // An empty Trash is not asked about: the message line says it is empty.
    void emptyTrashIsNotAskedAbout() {
        EnvScope env;
        env.mkdir(QStringLiteral(".local/share/Trash/files"));
        env.mkdir(QStringLiteral(".local/share/Trash/info"));
        VM vm(testPool());
        QuestionRecorder questions;
        questions.confirmWith(true);
        vm.confirmEmptyTrash();
        QTRY_COMPARE_WITH_TIMEOUT(vm.status().text(), QStringLiteral("Thùng rác đã trống."), 60'000);
        QVERIFY(!vm.status().hasIssues());
        QVERIFY(questions.asked.isEmpty());
        QVERIFY(settled(vm));
    }

    // A Trash whose "files/" cannot be read (here a link to elsewhere) is not called empty:
    // the line names the folder and why, and nothing is asked or removed.
    void unreadableTrashIsNotCalledEmpty() {
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        env.mkdir(QStringLiteral(".local/share/Trash/info"));
        const QString elsewhere = env.write(QStringLiteral("Documents/a.txt"), 10);
        QVERIFY(QFile::link(env.home() + QStringLiteral("/Documents"), bin + QStringLiteral("/files")));
        VM vm(testPool());
        QuestionRecorder questions;
        questions.confirmWith(true);
        vm.confirmEmptyTrash();
        QTRY_VERIFY(vm.status().hasIssues());
        QVERIFY2(vm.status().text().startsWith(QStringLiteral("~/.local/share/Trash/files")), qPrintable(vm.status().text()));
        QVERIFY(questions.asked.isEmpty());
        QVERIFY(settled(vm));
        QVERIFY(QFile::exists(elsewhere));
    }

    // An entry of the Trash that cannot be removed deep inside a folder is a failure of
    // the outcome, whichever way the Trash is emptied: what could go goes, the entry keeps
    // its record (it can still be put back) and the outcome names the file that stayed.
    void failureDeepInsideAnItemIsReported_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("emptying the bins") << "empty";
        QTest::newRow("the question about them") << "ask";
        QTest::newRow("the cleanup page's removal of a chosen bin") << "remove";
    }
    void failureDeepInsideAnItemIsReported() {
        QFETCH(QString, way);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        trashed(env, QStringLiteral("free.bin"), 100'000);
        env.write(QStringLiteral(".local/share/Trash/info/project.trashinfo"), 60);
        env.write(QStringLiteral(".local/share/Trash/files/project/notes.txt"), 50'000);
        const QString locked = env.write(QStringLiteral(".local/share/Trash/files/project/src/deep/locked.bin"), 10);
        const auto unlock = qScopeGuard([&] { setImmutable(locked, false); });
        QVERIFY2(setImmutable(locked, true), "the file system keeps no immutable flag");

        VM vm(testPool());
        QuestionRecorder questions;
        questions.confirmWith(true);
        if (way == QLatin1String("empty")) {
            vm.emptyTrash(QStringList{bin});
        } else if (way == QLatin1String("ask")) {
            vm.confirmEmptyTrash();
            QTRY_COMPARE_WITH_TIMEOUT(questions.confirmations().size(), 1, 60'000);
        } else {
            VMTestAccess::setItems(vm, {Finding(bin).kb(200).selected()});
            vm.deleteSelected(takeTrashSnapshot({bin}, {}));
        }
        QVERIFY(settled(vm));

        QVERIFY(!QFile::exists(bin + QStringLiteral("/files/free.bin")));
        QVERIFY(!QFile::exists(bin + QStringLiteral("/files/project/notes.txt")));
        QVERIFY(QFile::exists(locked));
        QVERIFY(QFile::exists(bin + QStringLiteral("/info/project.trashinfo")));
        QVERIFY(vm.status().hasIssues());
        QVERIFY2(vm.status().text().contains(displayPath(locked) + QStringLiteral(" — ")),
                 qPrintable(vm.status().text()));
        QVERIFY2(vm.status().text().contains(QStringLiteral("1 mục lỗi")), qPrintable(vm.status().text()));
    }

    // A folder of the Trash is credited as it goes: all of it, a file with two links in
    // it once; where something in it stays, only what went (the entry keeps its record).
    void foldersAreCreditedAsTheyGo_data() {
        QTest::addColumn<bool>("lockedInside");
        QTest::newRow("all of it") << false;
        QTest::newRow("a file inside stays") << true;
    }
    void foldersAreCreditedAsTheyGo() {
        QFETCH(bool, lockedInside);
        EnvScope env;
        const QString bin = env.mkdir(QStringLiteral(".local/share/Trash"));
        const QString project = bin + QStringLiteral("/files/project");
        const QString record = bin + QStringLiteral("/info/project.trashinfo");
        env.write(QStringLiteral(".local/share/Trash/info/project.trashinfo"), 60);
        const QString notes = env.write(QStringLiteral(".local/share/Trash/files/project/notes.txt"), 50'000);
        QCOMPARE(::link(QFile::encodeName(notes).constData(),
                        QFile::encodeName(project + QStringLiteral("/notes-again.txt")).constData()),
                 0);
        const QString locked = env.write(QStringLiteral(".local/share/Trash/files/project/src/locked.bin"), 30'000);
        const auto unlock = qScopeGuard([&] { setImmutable(locked, false); });
        if (lockedInside) QVERIFY2(setImmutable(locked, true), "the file system keeps no immutable flag");
        // What goes, measured before: all of the entry; or, with the locked file staying
        // (and the folders on its way and the record with it), the notes, once.
        const qint64 expected =
            lockedInside ? measureDisk(notes).kb : measureDisk(project).kb + measureDisk(record).kb;
        QVERIFY(expected > 40);

        const TrashEmptying out = emptyTrashBins(takeTrashSnapshot({bin}, {}), {});
        QCOMPARE(out.report.result.failed.isEmpty(), !lockedInside);
        QCOMPARE(QFileInfo::exists(record), lockedInside);
        QCOMPARE(QFileInfo::exists(locked), lockedInside);
        QCOMPARE(out.report.result.doneKB, expected);
    }
};

QTEST_GUILESS_MAIN(TrashEmptyingTest)
#include "tst_trashemptying.moc"

/*
 * Drives the duplicate model from search to Trash in a private environment and checks what it
 * shows, what it asks and what happens on disk. A typical test writes groups of identical files,
 * searches, selects, and asks to trash; the recorder answers the question while queued calls are
 * delivered, and the test then waits for the duplicates worker to let go of the file-work lock.
 * That lock belongs to the main model and is shared by both, so a test can hold it to stand for
 * another file change. A last set of tests alters files between search, check and move, and
 * expects the altered ones to stay.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "core/Home.h"
#include "duplicates/DupTrashing.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

// Lets DupStep be used as a test data column. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(vantrel::DupStep)

namespace {

// Decimal, so a file of this size is 1,000,000 bytes. The searches here leave the model's minimum
// at its starting value of 1, and files of exactly this size are expected to pass it.
constexpr qint64 MB = 1'000'000;

// The seed shifts every byte by 5 per step, so seeds 0, 1 and 2 begin with bytes 0, 5 and 10.
// Files of one size but different seeds therefore differ from the first byte on, and only their
// content separates the groups.
QByteArray pattern(qint64 size, int seed) {
    QByteArray data(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) data[i] = char((i * 13 + seed * 5 + i / 257) & 0xff);
    return data;
}

// Creates missing parent folders first. The date is set after the data is written, since writing
// would move it to the present; a short write or a refused date gives false.
bool write(const QString& path, const QByteArray& data, const QDateTime& modified) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() &&
           f.setFileTime(modified, QFileDevice::FileModificationTime);
}

// Gives an empty array when the file cannot be opened. Comparing with the known content of a test
// file, which is not empty, therefore also fails for an unreadable file.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList pathsOf(const DupGroup& g) {
    QStringList out;
    for (const DupFile& f : g.files) out << f.path;
    return out;
}

}  // namespace

class TestDupVM : public QObject {
    Q_OBJECT

    std::unique_ptr<EnvScope> env_;
    std::unique_ptr<VM> vm_;
    // Built on the file-work lock inside vm_, so it has to be destroyed before vm_.
    std::unique_ptr<DupVM> dupes_;
    std::unique_ptr<QuestionRecorder> questions_;
    QString folder_;
    int asked_ = 0;
    // Decides the reply to a confirmation, and runs while the question is open. Tests replace it
    // to make something happen between asking and answering.
    std::function<bool()> answer_;
    // How the models stood right after the last answer.
    bool processingAfter_ = false;
    bool changingAfter_ = false;
    QString progressAfter_;

    // Asks to trash the selection and lets the question open and be answered.
    void trash() {
        // trashSelected() only queues its question. Delivering the queued calls here opens it and
        // has it answered before this helper returns, so asked_ and the After fields can be read
        // at once; the moving itself may still be under way.
        dupes_->trashSelected();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    // Groups of 2, 3 and 4 identical files of 1 MB under one folder, each group's files
    // one minute apart, the later names newer.
    void writeGroups() {
        // The dates lie in the past and differ by whole minutes, so newest-first order does not
        // depend on how fast the files are written. In the group of 4, f3 is three minutes newer
        // than f0.
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3);
        const QList<int> counts = {2, 3, 4};
        for (int g = 0; g < counts.size(); ++g)
            for (int i = 0; i < counts[g]; ++i)
                QVERIFY(write(QStringLiteral("%1/g%2/f%3").arg(folder_).arg(counts[g]).arg(i), pattern(MB, g),
                              start.addSecs(60 * i)));
    }
    // The group is named by its number of files, not by its place in the results: file(4, 3) is
    // g4/f3, the newest of four. In general the newest of group n is file(n, n - 1).
    QString file(int group, int index) const { return QStringLiteral("%1/g%2/f%3").arg(folder_).arg(group).arg(index); }

    // The scan finishes through the event loop, which the wait keeps turning, so the results are
    // in place when this returns.
    void search() {
        dupes_->setRoot(folder_);
        dupes_->scan();
        QTRY_VERIFY_WITH_TIMEOUT(!dupes_->scanning(), vantrel::test::patienceMs);
    }
    // The trashed files, by their names in the Trash.
    QStringList trashed() const {
        // A Trash folder that does not exist yet lists as empty, so tests can expect an empty list
        // when nothing was ever moved.
        return QDir(env_->dataHome() + "/Trash/files").entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    // Runs before each test. The environment comes first, then the reset of the home folder, then
    // the models, so that the root a new model starts from is the home of this test.
    void init() {
        env_ = std::make_unique<EnvScope>();
        QVERIFY(env_->isValid());
        resetHomeForTesting();
        folder_ = env_->mkdir("pics");
        vm_ = std::make_unique<VM>(testPool());
        // The two models share one file-work lock, as in the program.
        dupes_ = std::make_unique<DupVM>(testPool(), vm_->fileJobs());
        asked_ = 0;
        answer_ = [] { return true; };
        questions_ = std::make_unique<QuestionRecorder>();
        questions_->onConfirm = [this](const AskedQuestion& q) {
            ++asked_;
            // A question not marked destructive is refused without calling answer_, so losing that
            // mark makes the trashing tests fail.
            return q.destructive && answer_();
        };
        // Takes the state while the work has just begun. The progress text is replaced once the
        // files are moved, so a test reading it later would find the closing message.
        questions_->afterAnswer = [this] {
            processingAfter_ = (dupes_->fileJobs().owner() == FileWorker::duplicates);
            changingAfter_ = vm_->fileJobs().changingFiles();
            progressAfter_ = dupes_->messageLine().text();
        };
    }
    // Runs in the reverse order of init(): the recorder holds callbacks that read both models,
    // dupes_ uses the lock of vm_, and both models work inside the environment.
    void cleanup() {
        questions_.reset();
        dupes_.reset();
        vm_.reset();
        env_.reset();
    }

    void freshModel() {
        QCOMPARE(dupes_->root(), home());
        QCOMPARE(dupes_->minMB(), 1);
        QVERIFY(dupes_->groups().isEmpty());
        QVERIFY(!dupes_->scanning() && !dupes_->scanned() && dupes_->fileJobs().owner() != FileWorker::duplicates);
        QVERIFY(dupes_->messageLine().text().isEmpty());
        QVERIFY(dupes_->selected().isEmpty());
    }

    void minimumSizeStaysInItsRange_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("below") << 0 << 1;
        QTest::newRow("inside") << 250 << 250;
        QTest::newRow("above") << 1001 << 1000;
    }
    // Values outside the range are moved to its nearer end rather than refused: 0 becomes 1 and
    // 1001 becomes 1000.
    void minimumSizeStaysInItsRange() {
        QFETCH(int, asked);
        QFETCH(int, kept);
        dupes_->setMinMB(asked);
        QCOMPARE(dupes_->minMB(), kept);
    }

    void searchPublishesGroups() {
        writeGroups();
        search();
        QVERIFY(dupes_->scanned());
        QVERIFY(dupes_->messageLine().text().isEmpty());
        QCOMPARE(dupes_->groups().size(), 3);
        // The group of four comes first because it wastes the most, 3 MB against 2 and 1. The
        // total is the sum of all but one file per group: 3 + 2 + 1 = 6 MB.
        QCOMPARE(pathsOf(dupes_->groups()[0]), (QStringList{file(4, 3), file(4, 2), file(4, 1), file(4, 0)}));
        QCOMPARE(dupes_->totalWasted(), 6 * MB);

        // A new search clears the last one's results at once.
        dupes_->selectAllButNewest();
        // The selection made just before gives the new scan something to clear. The checks that
        // follow run before the event loop turns again, so they see what scan() does by itself,
        // not what its results bring.
        dupes_->scan();
        QVERIFY(dupes_->scanning());
        QVERIFY(dupes_->groups().isEmpty() && dupes_->selected().isEmpty() && dupes_->messageLine().text().isEmpty());
        QVERIFY(!dupes_->scanned());
        QTRY_VERIFY_WITH_TIMEOUT(!dupes_->scanning(), vantrel::test::patienceMs);
        QCOMPARE(dupes_->groups().size(), 3);
    }

    // An empty result still counts as a finished search: scanned() is what tells it from a stopped
    // one, which has no groups either.
    void searchWithoutDuplicates() {
        QVERIFY(write(folder_ + "/only", pattern(MB, 1), QDateTime::currentDateTimeUtc()));
        search();
        QVERIFY(dupes_->scanned());
        QVERIFY(dupes_->groups().isEmpty());
        QVERIFY(dupes_->messageLine().text().isEmpty());
    }

    void stoppedSearch() {
        writeGroups();
        dupes_->setRoot(folder_);
        dupes_->scan();
        QVERIFY(dupes_->hasScanTask());
        // The stop follows scan() with no turn of the event loop between them, so the request is
        // in place before a result could be published.
        dupes_->stopScan();
        QTRY_VERIFY_WITH_TIMEOUT(!dupes_->scanning(), vantrel::test::patienceMs);
        QVERIFY(dupes_->groups().isEmpty());
        QVERIFY(!dupes_->scanned());
        QCOMPARE(dupes_->messageLine().text(), QString("Đã dừng tìm trùng lặp."));
        QVERIFY(!dupes_->hasScanTask());
    }

    void choosingAFolder() {
        writeGroups();
        search();
        QStringList starts;
        // Starts empty, which stands for a cancelled dialog. The callback captures it by
        // reference, so setting it later changes the answer to the second question.
        std::optional<QString> pick;
        questions_->onFolder = [&](const AskedQuestion& q) {
            starts << q.start;
            return pick;
        };
        dupes_->chooseFolder();  // cancelled
        QTRY_COMPARE(starts.size(), 1);
        QCOMPARE(dupes_->groups().size(), 3);
        QVERIFY(dupes_->scanned());
        pick = env_->home();
        dupes_->chooseFolder();
        QTRY_COMPARE(starts.size(), 2);
        // The second dialog starts at the same folder as the first, since cancelling left the root
        // alone. Accepting a new folder clears the old results without starting a search.
        QCOMPARE(starts, (QStringList{folder_, folder_}));
        QCOMPARE(questions_->asked[1].button, QString("Chọn"));
        QCOMPARE(dupes_->root(), env_->home());
        QVERIFY(dupes_->groups().isEmpty() && !dupes_->scanned());
        QVERIFY(!dupes_->scanning());
    }

    void selecting() {
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        // One, two and three files are selected in the groups of 2, 3 and 4. The files are equal
        // in size, so the selected bytes match the wasted bytes.
        QCOMPARE(dupes_->selected().size(), 6);
        QCOMPARE(dupes_->selectedBytes(), dupes_->totalWasted());

        // A group keeps at least one file.
        const DupGroup pair = dupes_->groups().last();
        // The pair wastes the least and so comes last. Its files[0] is the newest and unselected,
        // its files[1] selected: adding files[0] would leave nothing to keep and is refused. Once
        // files[1] is released the same toggle succeeds, and the count returns to 6 (6 - 1 + 1).
        QCOMPARE(pair.files.size(), 2);
        dupes_->toggle(pair.files[0], pair);
        QVERIFY(!dupes_->selected().contains(pair.files[0].path));
        QCOMPARE(dupes_->messageLine().text(), QString("Mỗi nhóm cần giữ ít nhất một bản."));
        dupes_->toggle(pair.files[1], pair);
        QVERIFY(!dupes_->selected().contains(pair.files[1].path));
        dupes_->toggle(pair.files[0], pair);
        QVERIFY(dupes_->selected().contains(pair.files[0].path));
        QCOMPARE(dupes_->selected().size(), 6);
    }

    void nothingSelectedAsksNothing() {
        writeGroups();
        search();
        // The helper also delivers queued calls, so a question that had merely been postponed
        // would be counted here.
        trash();
        QCOMPARE(asked_, 0);
        QVERIFY(dupes_->fileJobs().owner() != FileWorker::duplicates);
    }

    void answeredNo_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("cancelled") << "";
        QTest::newRow("another file change began while asking") << "deleting";
        QTest::newRow("the Trash began emptying while asking") << "emptying";
    }
    void answeredNo() {
        QFETCH(QString, meanwhile);
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        const QSet<QString> selected = dupes_->selected();
        // Declared outside the callback so that the lock stays held after the answer, while the
        // model decides whether it may start.
        FileWork::Lease other;  // the other change to files
        answer_ = [&] {
            // Taken while the question is open, so the check made before asking has already
            // passed. This exercises the second check, after the yes; refusedWhileFilesChange
            // covers the first.
            if (meanwhile == "deleting") other = FileWorkTestAccess::hold(vm_->fileJobs(), FileWorker::removal);
            if (meanwhile == "emptying") other = FileWorkTestAccess::hold(vm_->fileJobs(), FileWorker::trashEmptying);
            return !meanwhile.isEmpty();
        };
        trash();
        QCOMPARE(asked_, 1);
        QVERIFY(vm_->fileJobs().owner() != FileWorker::duplicates);
        // A yes that finds another change running is refused aloud.
        QCOMPARE(dupes_->messageLine().text(), meanwhile.isEmpty() ? QString() : FileJobs::refusal());
        QCOMPARE(dupes_->messageLine().hasIssues(), !meanwhile.isEmpty());
        // A refusal leaves the selection as it was, so the user can try again without choosing
        // anew.
        QCOMPARE(dupes_->selected(), selected);
        QVERIFY(trashed().isEmpty());
        QVERIFY(QFile::exists(file(4, 0)));
    }

    void refusedWhileFilesChange() {
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        // Held before the request, so no question is asked at all, and the lock still belongs to
        // its first owner afterwards.
        const FileWork::Lease emptying = FileWorkTestAccess::hold(vm_->fileJobs(), FileWorker::trashEmptying);
        trash();
        QCOMPARE(asked_, 0);
        QCOMPARE(vm_->fileJobs().owner(), std::optional(FileWorker::trashEmptying));
    }

    void trashingAllButTheNewest() {
        writeGroups();
        search();
        // Read before the trashing, since the paths of the moved files no longer lead to them
        // afterwards.
        QHash<QString, QByteArray> before;
        for (const DupGroup& g : dupes_->groups())
            for (const DupFile& f : g.files) before[f.path] = read(f.path);
        dupes_->selectAllButNewest();
        trash();
        QVERIFY(processingAfter_);
        QVERIFY(changingAfter_);
        QCOMPARE(progressAfter_, QString("Đang kiểm tra lại nội dung trước khi chuyển vào Thùng rác…"));
        // The worker giving up the lock is the sign that the trashing has ended; the message and
        // the groups are read only after that.
        QTRY_VERIFY_WITH_TIMEOUT(dupes_->fileJobs().owner() != FileWorker::duplicates, vantrel::test::patienceMs);
        QVERIFY(!vm_->fileJobs().changingFiles());
        QCOMPARE(dupes_->messageLine().text(),
                 QString("Đã chuyển 6 tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác."));
        QVERIFY(!dupes_->messageLine().hasIssues());
        // Each group is down to its newest file, and a group with fewer than two files is no
        // longer shown.
        QVERIFY(dupes_->groups().isEmpty());
        QVERIFY(dupes_->selected().isEmpty());

        // The newest of each group stays as it was; every trashed file holds its content.
        for (int g : {2, 3, 4}) {
            QCOMPARE(read(file(g, g - 1)), before[file(g, g - 1)]);
            for (int i = 0; i < g - 1; ++i) QVERIFY(!QFile::exists(file(g, i)));
        }
        const QStringList inTrash = trashed();
        QCOMPARE(inTrash.size(), 6);
        // Names cannot tell the groups apart here: the six moved files include three called f0 and
        // two called f1. Each one is instead compared with the kept file of every group.
        for (const QString& name : inTrash) {
            const QByteArray content = read(env_->dataHome() + "/Trash/files/" + name);
            QVERIFY(content == before[file(2, 1)] || content == before[file(3, 2)] || content == before[file(4, 3)]);
        }
    }

    // The user keeps an older copy and gives up the newest: the older one is the reference.
    void keepingAnOlderCopy() {
        writeGroups();
        search();
        const DupGroup pair = dupes_->groups().last();
        dupes_->toggle(pair.files[0], pair);
        trash();
        QTRY_VERIFY_WITH_TIMEOUT(dupes_->fileJobs().owner() != FileWorker::duplicates, vantrel::test::patienceMs);
        QVERIFY(!QFile::exists(file(2, 1)));
        QVERIFY(QFile::exists(file(2, 0)));
        // The pair is left with a single file and drops out, so two of the three groups remain.
        QCOMPARE(dupes_->groups().size(), 2);
    }

    // Files changed after the search are skipped, promptly, whatever they became; the
    // rest are moved and the groups keep what is left.
    void filesChangedAfterTheSearch() {
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        // In the group of four (reference f3): f0 grows, f1 becomes a pipe, f2 a hard link
        // of the reference. In the group of three (reference f2): f0 becomes a link to a
        // device that never ends. The group of two is left alone.
        QFile grown(file(4, 0));
        // One added byte changes the size, so this file no longer matches its reference.
        QVERIFY(grown.open(QIODevice::Append));
        QVERIFY(grown.write("x") == 1);
        grown.close();
        QVERIFY(QFile::remove(file(4, 1)));
        // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain
        // open during the check would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(file(4, 1)).constData(), 0600), 0);
        QVERIFY(QFile::remove(file(4, 2)));
        // The content still equals the reference, because it is the same file. Comparing bytes
        // alone would accept it, though moving this name would free no space.
        QCOMPARE(::link(QFile::encodeName(file(4, 3)).constData(), QFile::encodeName(file(4, 2)).constData()), 0);
        QVERIFY(QFile::remove(file(3, 0)));
        QVERIFY(QFile::link("/dev/zero", file(3, 0)));

        // Started before trash(), so time spent inside that call counts as well as the wait that
        // follows.
        QElapsedTimer timer;
        timer.start();
        trash();
        QTRY_VERIFY_WITH_TIMEOUT(dupes_->fileJobs().owner() != FileWorker::duplicates, vantrel::test::patienceMs);
        QVERIFY(timer.elapsed() < vantrel::test::patienceMs);
        QCOMPARE(dupes_->messageLine().text(),
                 QString("Đã chuyển 2 tệp vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác. Bỏ qua 4 tệp vì dữ "
                         "liệu thay đổi, không đọc được hoặc không có quyền."));
        QVERIFY(dupes_->messageLine().hasIssues());  // the copies left alone stay said until replaced
        // Six files were selected: three in the group of four, two in the group of three and one
        // in the pair. Four were altered, which leaves file(3, 1) and file(2, 0) to move.
        QCOMPARE(trashed().size(), 2);
        QVERIFY(!QFile::exists(file(3, 1)) && !QFile::exists(file(2, 0)));
        for (int i = 0; i < 4; ++i) QVERIFY(QFileInfo::exists(file(4, i)) || QFileInfo(file(4, i)).isSymLink());
        QVERIFY(QFileInfo(file(3, 0)).isSymLink());
        // The group of four stays whole; the group of three keeps its link and its reference.
        QCOMPARE(dupes_->groups().size(), 2);
        QCOMPARE(pathsOf(dupes_->groups()[0]), (QStringList{file(4, 3), file(4, 2), file(4, 1), file(4, 0)}));
        QCOMPARE(pathsOf(dupes_->groups()[1]), (QStringList{file(3, 2), file(3, 0)}));
    }

    // A copy edited in place after the search, its size kept and the change in its middle,
    // is no copy any more: only its whole content tells, and it stays.
    void copyEditedInPlaceStays() {
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        QFile edited(file(2, 0));
        QVERIFY(edited.open(QIODevice::ReadWrite));
        QVERIFY(edited.seek(MB / 2));
        // peek() leaves the position where it is, so the write lands on the byte just read. XOR
        // with a nonzero value changes that byte whatever it was.
        const char original = edited.peek(1).at(0);
        QVERIFY(edited.write(QByteArray(1, char(original ^ 0x5a))) == 1);
        edited.close();
        const QByteArray content = read(file(2, 0));

        trash();
        QTRY_VERIFY_WITH_TIMEOUT(dupes_->fileJobs().owner() != FileWorker::duplicates, vantrel::test::patienceMs);
        QCOMPARE(read(file(2, 0)), content);
        // The other five selected files still move: one changed copy does not stop the rest.
        QCOMPARE(trashed().size(), 5);
    }

    // Between the checks and the move the files may change: a reference edited after the
    // copy was checked is read again, and a copy replaced after that is caught on the
    // handle it would move from. Either way the copy stays.
    void changeBetweenTheSteps_data() {
        QTest::addColumn<DupStep>("step");
        QTest::newRow("reference edited after the copy's check") << DupStep::copyChecked;
        QTest::newRow("copy replaced after the reference's check") << DupStep::referenceChecked;
    }
    void changeBetweenTheSteps() {
        QFETCH(DupStep, step);
        writeGroups();
        search();
        const QList<DupGroup> groups = dupes_->groups();
        const QString copy = file(2, 0), reference = file(2, 1);
        // Called at each step with the path being handled; it acts at the chosen step for the
        // chosen copy and otherwise returns at once.
        const auto hook = [&](DupStep at, const QString& path) {
            if (at != step || path != copy) return;
            if (step == DupStep::copyChecked) {
                QFile edited(reference);
                if (edited.open(QIODevice::ReadWrite) && edited.seek(MB / 2)) {
                    const QByteArray was = edited.peek(1);
                    edited.write(QByteArray(1, char(was.isEmpty() ? 'x' : was.at(0) ^ 0x5a)));
                }
            } else {
                // A new file of the same content takes the copy's name.
                const QByteArray content = read(copy);
                // Written under another name while the copy still exists, so the two are distinct
                // files on disk with equal content. The old one is removed before the rename
                // because QFile::rename does not replace an existing file.
                QFile fresh(copy + QStringLiteral(".new"));
                if (fresh.open(QIODevice::WriteOnly)) fresh.write(content);
                fresh.close();
                QFile::remove(copy);
                QFile::rename(copy + QStringLiteral(".new"), copy);
            }
        };

        // Calls the trashing directly instead of through the model, which gives the test a place
        // to pass its hook. One file is selected, so the outcome is either one moved or one
        // skipped.
        const DupTrashingOutcome out = trashVerified(groups, {copy}, {}, hook);
        QCOMPARE(out.moved, 0);
        QCOMPARE(out.skipped, 1);
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(trashed().isEmpty());
    }

    void missingReferenceSparesItsGroup() {
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        // With the newest of three gone, the two selected copies have nothing to be checked
        // against and are both skipped. The other groups still give 3 + 1 = 4 trashed files, and
        // the missing file leaves its group, which keeps two.
        QVERIFY(QFile::remove(file(3, 2)));
        trash();
        QTRY_VERIFY_WITH_TIMEOUT(dupes_->fileJobs().owner() != FileWorker::duplicates, vantrel::test::patienceMs);
        QVERIFY(QFile::exists(file(3, 0)) && QFile::exists(file(3, 1)));
        QCOMPARE(trashed().size(), 4);
        QVERIFY(dupes_->messageLine().text().endsWith(
            " Bỏ qua 2 tệp vì dữ liệu thay đổi, không đọc được hoặc không có quyền."));
        QCOMPARE(dupes_->groups().size(), 1);
        QCOMPARE(pathsOf(dupes_->groups()[0]), (QStringList{file(3, 1), file(3, 0)}));
    }

    // The trashing announces what it moved: the trash figure is measured again, and the
    // moved files leave the basket and the large-file list, where the kept ones stay.
    void trashingRefreshesWhatShowsTheFiles() {
        writeGroups();
        search();
        vm_->refreshTrash();
        QTRY_VERIFY_WITH_TIMEOUT(!vm_->trash().measuring(), vantrel::test::patienceMs);
        // The starting figure, so that the later check measures growth rather than an absolute
        // size.
        const qint64 before = vm_->trash().measuredKB().value_or(0);
        const QString moved = file(2, 0);
        const QString kept = file(2, 1);  // the newest of its pair
        vm_->records().setBasket({BasketItem{moved, 977}, BasketItem{kept, 977}});
        BigFileSearch found;
        found.started = true;
        for (const QString& path : {moved, kept}) {
            BigFile f;
            f.path = path;
            f.kb = 977;
            found.files << f;
        }
        vm_->big().finish(found, 1, QDateTime::currentDateTimeUtc());
        // Created just before the trashing, so it counts that run alone. One signal is expected
        // for all six files, with the moved paths as its first argument.
        QSignalSpy announced(&vm_->fileJobs(), &FileJobs::pathsChanged);
        dupes_->selectAllButNewest();
        trash();
        QTRY_VERIFY_WITH_TIMEOUT(dupes_->fileJobs().owner() != FileWorker::duplicates, vantrel::test::patienceMs);
        QCOMPARE(announced.count(), 1);
        QVERIFY(announced[0][0].toStringList().contains(moved));
        // Waiting for the measuring to stop is not enough, as it may not have begun yet; the
        // figure must have grown too. A file of 1,000,000 bytes is about 976.6 KB at 1024 bytes
        // each, so six add at least 6 * 976 = 5856.
        QTRY_VERIFY_WITH_TIMEOUT(!vm_->trash().measuring() && vm_->trash().measuredKB().value_or(0) >= before + 6 * 976,
                                 vantrel::test::patienceMs);
        QCOMPARE(vm_->records().basket().size(), 1);
        QCOMPARE(vm_->records().basket()[0].path, kept);
        QCOMPARE(vm_->big().files().size(), 1);
        QCOMPARE(vm_->big().files()[0].path, kept);
    }

    // A question of a model that went before it opened is never asked.
    void questionOfAModelGoneIsDropped() {
        writeGroups();
        search();
        dupes_->selectAllButNewest();
        // Called directly rather than through trash(), so that the model can be destroyed while
        // its question is still queued. Delivering the queue afterwards must then neither ask nor
        // take the lock.
        dupes_->trashSelected();
        dupes_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(asked_, 0);
        QVERIFY(!vm_->fileJobs().changingFiles());
        QVERIFY(trashed().isEmpty());
    }
};

// Provides an application object without a user interface; the queued questions and the timed
// waits need its event loop.
QTEST_GUILESS_MAIN(TestDupVM)
#include "tst_dupvm.moc"

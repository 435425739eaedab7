#include "fixtures/FileWorkTestAccess.h"
#include "cleanup/RelocationDestination.h"
#include "cleanup/RelocationNames.h"
#include "cleanup/RelocationVM.h"
#include "cleanup/RelocationWork.h"
#include "core/Home.h"
#include "core/Settings.h"
#include "engine/RecordFiles.h"
#include "engine/RelocationRules.h"
#include "engine/VM.h"
#include "fixtures/AsNobody.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FileFlags.h"
#include "fixtures/FolderChain.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/Mounts.h"
#include "fixtures/Patience.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "platform/files/Defaults.h"
#include "platform/files/DriveFacts.h"
#include "platform/processes/Process.h"
#include "platform/files/TreeCompare.h"
#include "platform/system/VolumeCapacity.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

using namespace vantrel;

namespace {

// The relocation's texts, as the user sees them (the tests run untranslated).
const QString copyFailed = QStringLiteral("Sao chép thất bại; bản gốc chưa thay đổi.");
const QString copyStopped =
    QStringLiteral("Đã dừng sao chép; bản gốc chưa thay đổi. Phần đã sao chép vẫn còn ở “%1”.");
const QString copyDiffers =
    QStringLiteral("Bản sao không khớp hoặc dữ liệu gốc đang thay đổi. Bản gốc được giữ nguyên.");
const QString backupChanged =
    QStringLiteral("Bản sao hoặc liên kết đã thay đổi. Giữ backup để bạn kiểm tra trong Finder.");
const QString relocated = QStringLiteral(
    "Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm tra ứng dụng trước khi dọn "
    "backup bên dưới.");
const QString backupTrashed =
    QStringLiteral("Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng.");

// A folder with what a relocation must carry: hidden entries, a nested folder, a
// relative link, a broken link and a file larger than one comparison chunk.
void fillFolder(const QString& folder) {
    QDir().mkpath(folder + QStringLiteral("/nested/deeper"));
    writeFile(folder + QStringLiteral("/a.txt"), 1000);
    writeFile(folder + QStringLiteral("/.hidden"), 10);
    writeFile(folder + QStringLiteral("/nested/deeper/big.bin"), 300 * 1024);
    QFile::link(QStringLiteral("nested/deeper/big.bin"), folder + QStringLiteral("/to-big"));
    QFile::link(QStringLiteral("gone"), folder + QStringLiteral("/broken"));
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The backup folders beside a source.
QStringList backupsOf(const QString& source) {
    const QFileInfo info(source);
    QStringList out;
    for (const QString& n : namesIn(info.path()))
        if (n.startsWith(info.fileName() + QStringLiteral(".vantrel-backup-")))
            out << info.path() + QLatin1Char('/') + n;
    return out;
}

bool hasIncoming(const QString& chosen) {
    for (const QString& n : namesIn(chosen))
        if (n.startsWith(QStringLiteral(".vantrel-incoming-"))) return true;
    return false;
}

QList<RelocationBackup> storedRecords() {
    auto& d = platform::Defaults::shared();
    if (!d.hasStored(settings::relocationBackups.name)) return {};
    return decodeRelocationBackups(d.data(settings::relocationBackups.name)).value_or(QList<RelocationBackup>{});
}

bool sameTrees(const QString& a, const QString& b) { return platform::compareTrees(a, b).matches; }

// `diff -r --no-dereference` between two trees: empty output and status 0 when equal.
QString diffOf(const QString& a, const QString& b) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("diff"), {QStringLiteral("-r"), QStringLiteral("--no-dereference"), a, b});
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAll()) + (p.exitCode() == 0 ? QString() : QStringLiteral("(status)"));
}

// Answers the relocation's questions through the question port and remembers what was
// asked, and how the model stood when its job started (after the last answer and the
// examination on the pool that follows it).
struct Answers {
    QuestionRecorder recorder;
    bool confirm = true;
    std::optional<QString> chosen;
    std::function<void()> whileOpen;  // runs while the chooser is open
    int chooserOpened = 0;
    bool relocatingAfter = false;  // the job started
    bool changingAfter = false;    // holding the file-work lock

    Answers() {
        recorder.onConfirm = [this](const AskedQuestion&) { return confirm; };
        recorder.onFolder = [this](const AskedQuestion&) {
            ++chooserOpened;
            if (whileOpen) whileOpen();
            return chosen;
        };
    }
    QList<AskedQuestion> asked() const { return recorder.confirmations(); }

    void relocate(VM& vm, RelocationVM& reloc, const QString& source, qint64 kb) {
        // The space map's listing reads the protected folders before a folder is offered.
        refreshProtectedHomeFolders();
        answerAll(vm, reloc, [&] { reloc.relocateToExternal(source, kb); });
    }
    void clean(VM& vm, RelocationVM& reloc, const RelocationBackup& record) {
        answerAll(vm, reloc, [&] { reloc.trashRelocationBackup(record); });
    }

private:
    // Makes the request, then lets each question it asks open (from its queued call) and
    // be answered, until a turn asks nothing more.
    void answerAll(VM& vm, RelocationVM& reloc, const std::function<void()>& request) {
        const QMetaObject::Connection started = QObject::connect(&reloc, &RelocationVM::changed, [this, &vm, &reloc] {
            if (!reloc.relocating() || relocatingAfter) return;
            relocatingAfter = true;
            changingAfter = vm.fileJobs().changingFiles();
        });
        request();
        // Each question waits for an examination on the pool; the request has asked all
        // it asks once no examination runs and a turn opens no question.
        for (;;) {
            QVERIFY(QTest::qWaitFor([&reloc] { return !reloc.examining(); }, vantrel::test::patienceMs));
            const qsizetype before = recorder.asked.size();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            if (recorder.asked.size() == before && !reloc.examining()) break;
        }
        QObject::disconnect(started);
    }
};

bool settled(RelocationVM& reloc) {
    return QTest::qWaitFor([&] { return !reloc.relocating(); }, 60000);
}

}  // namespace

class RelocationTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<LoopMount> drive;     // an ext4 drive with room
    QString ramDrive;                     // a tmpfs, a file system kept only in memory
    std::unique_ptr<LoopMount> small;     // an ext4 drive of 4 MB
    std::unique_ptr<LoopMount> readOnly;  // an ext4 drive mounted read-only
    int serial = 0;

    // A fresh folder name for each case.
    QString fresh(const QString& stem) { return stem + QString::number(++serial); }

    // A filled source folder in the fixture home.
    QString makeSource(const QString& stem = QStringLiteral("Project")) {
        const QString source = env->home() + QLatin1Char('/') + fresh(stem);
        fillFolder(source);
        return source;
    }
    // A fresh destination folder on the ext4 drive, open to everyone.
    QString makeChosen() {
        const QString chosen = drive->path() + QLatin1Char('/') + fresh(QStringLiteral("to"));
        QDir().mkpath(chosen);
        QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther |
                                          QFileDevice::ReadGroup | QFileDevice::ExeGroup);
        return chosen;
    }

    // Relocates a fresh source into a fresh folder of the drive; the record made.
    std::optional<RelocationBackup> relocateOne(VM& vm, RelocationVM& reloc, LoopMount* onto = nullptr) {
        const QString source = makeSource();
        const QString chosen = (onto ? onto->path() : makeChosen());
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 400);
        if (!settled(reloc) || vm.status().hasIssues() || vm.records().relocationBackups().isEmpty()) return std::nullopt;
        return vm.records().relocationBackups().last();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(::geteuid() == 0, "loop mounts need root");
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        // Real mounts are read from the system's own mount table.
        qunsetenv("VANTREL_ROOT");
        // Another user must reach the fixture to run code as that user.
        QCOMPARE(::chmod(QFile::encodeName(env->root()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(env->home()).constData(), 0755), 0);
        const QString r = env->root();
        drive = std::make_unique<LoopMount>(r + "/drive.img", r + "/drive", QStringLiteral("ext4"), 64);
        QVERIFY2(drive->isValid(), qPrintable(drive->error()));
        // This machine's kernel has no FAT driver: the refused kind of drive is a tmpfs.
        ramDrive = r + QStringLiteral("/ram");
        QVERIFY(QDir().mkpath(ramDrive));
        QVERIFY(::mount("vantrel-test", QFile::encodeName(ramDrive).constData(), "tmpfs", 0, "size=8m") == 0);
        small = std::make_unique<LoopMount>(r + "/small.img", r + "/small", QStringLiteral("ext4"), 4);
        QVERIFY2(small->isValid(), qPrintable(small->error()));
        readOnly = std::make_unique<LoopMount>(r + "/ro.img", r + "/ro", QStringLiteral("ext4"), 4, "ro");
        QVERIFY2(readOnly->isValid(), qPrintable(readOnly->error()));
    }
    void cleanupTestCase() {
        readOnly.reset();
        small.reset();
        if (!ramDrive.isEmpty()) ::umount2(QFile::encodeName(ramDrive).constData(), MNT_DETACH);
        drive.reset();
        env.reset();
    }
    void init() { platform::Defaults::shared().remove(settings::relocationBackups.name); }

    // The copy on the drive takes the folder's place behind a link; the source is kept
    // whole beside it under the backup name, and one record says so.
    void relocatesBehindALink() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        const QString target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        QStringList statuses;
        connect(&reloc, &RelocationVM::changed, this, [&] {
            if (!reloc.status().isEmpty() && (statuses.isEmpty() || statuses.last() != reloc.status()))
                statuses << reloc.status();
        });
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 400);
        QVERIFY(answers.relocatingAfter);
        QVERIFY(answers.changingAfter);
        QVERIFY(settled(reloc));

        QCOMPARE(vm.status().text(), relocated);
        QVERIFY(!vm.status().hasIssues());
        QVERIFY(reloc.status().isEmpty());
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked()[0].title,
                 QStringLiteral("Chuyển “%1” sang ổ ngoài?").arg(QFileInfo(source).fileName()));
        QCOMPARE(answers.asked()[0].button, QStringLiteral("Chọn thư mục đích…"));
        QVERIFY(!answers.asked()[0].destructive);
        QCOMPARE(statuses.value(0), QStringLiteral("Đang sao chép sang ổ ngoài…"));
        // The copy may tell its progress ("… N %") before the verification starts.
        qsizetype next = 1;
        while (next < statuses.size() && statuses[next].startsWith(QStringLiteral("Đang sao chép sang ổ ngoài… ")))
            ++next;
        QCOMPARE(statuses.value(next), QStringLiteral("Đang kiểm tra nội dung bản sao…"));
        QCOMPARE(statuses.last(), QStringLiteral("Đang cập nhật liên kết và giữ backup…"));

        QCOMPARE(QFile::symLinkTarget(source), target);
        QCOMPARE(QFileInfo(source).isSymLink(), true);
        const QStringList backups = backupsOf(source);
        QCOMPARE(backups.size(), 1);
        QCOMPARE(diffOf(backups[0], target), QString());
        QVERIFY(QFileInfo(source + QStringLiteral("/nested/deeper/big.bin")).isFile());  // read through the link
        QCOMPARE(QFile::symLinkTarget(target + QStringLiteral("/broken")), target + QStringLiteral("/gone"));
        QVERIFY(!hasIncoming(chosen));

        const RelocationBackup record{source, target, backups[0], 400};
        QCOMPARE(vm.records().relocationBackups(), QList<RelocationBackup>{record});
        QCOMPARE(storedRecords(), QList<RelocationBackup>{record});
        QVERIFY(isOwnBackupForm(record));
    }

    // A folder chosen through a link is used by its real path: the link left behind, the
    // copy and the record name the place itself.
    void chosenThroughALinkIsUsedByItsRealPath() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        const QString shortcut = env->root() + QLatin1Char('/') + fresh(QStringLiteral("shortcut"));
        QVERIFY(QFile::link(chosen, shortcut));
        Answers answers;
        answers.chosen = shortcut;
        answers.relocate(vm, reloc, source, 400);
        QVERIFY(settled(reloc));
        QCOMPARE(vm.status().text(), relocated);
        const QString target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        QCOMPARE(platform::linkText(source), std::optional<QString>(target));
        QCOMPARE(vm.records().relocationBackups().value(0).destination, target);
    }

    // While the copy goes on, the share of the folder written so far is told from the
    // destination volume's shrinking free space, each share once.
    void copyTellsProgress_data() {
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QList<qint64>>("written");  // bytes taken on the drive at each look
        QTest::addColumn<QStringList>("told");
        const QString copying = QStringLiteral("Đang sao chép sang ổ ngoài… ");
        QTest::newRow("small folder") << qint64(400) << QList<qint64>{0, 0, 204'800, 409'600, 500'000}
                                      << QStringList{copying + "0 %", copying + "50 %", copying + "99 %"};
        QTest::newRow("a terabyte") << qint64(1'000'000'000) << QList<qint64>{10'240'000'000, 1'024'000'000'000}
                                    << QStringList{copying + "1 %", copying + "99 %"};
        QTest::newRow("free space growing meanwhile") << qint64(400) << QList<qint64>{-5'000, 102'400}
                                                      << QStringList{copying + "0 %", copying + "25 %"};
    }
    void copyTellsProgress() {
        QFETCH(qint64, kb);
        QFETCH(QList<qint64>, written);
        QFETCH(QStringList, told);
        const QString chosen = makeChosen();
        constexpr qint64 startFree = 2'000'000'000'000;
        qint64 taken = 0;
        env->capacity([&](const QString& path) -> std::optional<platform::Capacity> {
            if (path != chosen) return std::nullopt;
            return platform::Capacity{4'000'000'000'000, startFree - taken, 0};
        });
        RelocationJob job;
        job.source = home() + QStringLiteral("/Projects");
        job.incoming = chosen + QStringLiteral("/.vantrel-incoming-X");
        job.kb = kb;
        QStringList statuses;
        const auto tell = copyProgress(job, [&](const QString& s) { statuses << s; });
        QVERIFY(tell);
        for (qint64 w : written) {
            taken = w;
            tell();
        }
        env->capacity({});
        QCOMPARE(statuses, told);
    }

    // The copy's progress is one text with the share in it: a language that writes the
    // percent sign elsewhere, or without the space, shows it so ("" is the source language).
    void copyProgressText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("source") << "" << "Đang sao chép sang ổ ngoài… 50 %";
        QTest::newRow("English") << "en" << "Copying to the external drive… 50%";
        QTest::newRow("German") << "de" << "Wird auf das externe Laufwerk kopiert … 50 %";
        QTest::newRow("Japanese") << "ja" << "外部ドライブにコピー中… 50%";
        QTest::newRow("Turkish") << "tr" << "Harici sürücüye kopyalanıyor… %50";
    }
    void copyProgressText() {
        QFETCH(QString, language);
        std::optional<InterfaceLanguageScope> chosenLanguage;
        if (!language.isEmpty()) {
            chosenLanguage.emplace(language);
            QCOMPARE(chosenLanguage->loaded(), language);
        }
        const QString chosen = makeChosen();
        qint64 taken = 0;
        env->capacity([&](const QString& path) -> std::optional<platform::Capacity> {
            if (path != chosen) return std::nullopt;
            return platform::Capacity{4'000'000'000'000, 2'000'000'000'000 - taken, 0};
        });
        RelocationJob job;
        job.source = home() + QStringLiteral("/Projects");
        job.incoming = chosen + QStringLiteral("/.vantrel-incoming-X");
        job.kb = 400;
        QStringList statuses;
        const auto tell = copyProgress(job, [&](const QString& s) { statuses << s; });
        QVERIFY(tell);
        taken = 204'800;
        tell();
        env->capacity({});
        QFETCH(QString, told);
        QCOMPARE(statuses, QStringList{told});
    }

    // So is the verification's: 8 MiB of a 16 MiB folder compared tells half.
    void verificationProgressText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("told");
        QTest::newRow("source") << "" << "Đang kiểm tra nội dung bản sao… 50 %";
        QTest::newRow("German") << "de" << "Inhalt der Kopie wird geprüft … 50 %";
        QTest::newRow("Japanese") << "ja" << "コピーの内容を確認中… 50%";
        QTest::newRow("Turkish") << "tr" << "Kopyanın içeriği denetleniyor… %50";
    }
    void verificationProgressText() {
        QFETCH(QString, language);
        QFETCH(QString, told);
        std::optional<InterfaceLanguageScope> chosenLanguage;
        if (!language.isEmpty()) {
            chosenLanguage.emplace(language);
            QCOMPARE(chosenLanguage->loaded(), language);
        }
        const QString source = env->home() + QLatin1Char('/') + fresh(QStringLiteral("Project"));
        QVERIFY(QDir().mkpath(source));
        QVERIFY(writeFile(source + QStringLiteral("/big.bin"), 8 * 1024 * 1024));
        const QString chosen = makeChosen();
        RelocationJob job;
        job.source = source;
        job.incoming = chosen + QStringLiteral("/.vantrel-incoming-X");
        job.target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        job.backup = source + QStringLiteral(".vantrel-backup-X");
        job.kb = 16 * 1024;
        QStringList statuses;
        QCOMPARE(relocateFolder(job, std::stop_token(), [&](const QString& s) { statuses << s; }), std::nullopt);
        QVERIFY2(statuses.contains(told), qPrintable(statuses.join(QLatin1Char('\n'))));
        // The drive is small and shared with the other cases: the copy and the backup go.
        QVERIFY(QFile::remove(source));
        QVERIFY(QDir(job.target).removeRecursively());
        QVERIFY(QDir(job.backup).removeRecursively());
    }

    // Each refused destination is named in the message; nothing on disk changes.
    void refusesDestination_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("message");
        QTest::newRow("home volume") << "home" << qint64(400)
                                     << "Hãy chọn ổ ngoài; chuyển trong cùng ổ không giải phóng dung lượng.";
        QTest::newRow("inside the source")
            << "inside" << qint64(400) << "Không thể chuyển thư mục vào bên trong chính nó.";
        QTest::newRow("tmpfs") << "ram" << qint64(400)
                               << "Chỉ hỗ trợ ổ ext4, XFS, Btrfs hoặc F2FS (ext2, ext3 cũng được) để giữ quyền truy "
                                  "cập và liên kết; ổ FAT, exFAT, NTFS, ổ mạng và ổ FUSE không dùng được.";
        QTest::newRow("read-only") << "ro" << qint64(400) << "Không xác minh được quyền ghi hoặc dung lượng ổ đích.";
        QTest::newRow("top folder of a fresh drive, as another user")
            << "top as nobody" << qint64(400)
            << "Bạn không có quyền ghi vào thư mục đã chọn; hãy chọn một thư mục của bạn trên ổ ngoài.";
        QTest::newRow("capacity unreadable")
            << "no capacity" << qint64(400) << "Không xác minh được quyền ghi hoặc dung lượng ổ đích.";
        QTest::newRow("too small") << "small" << qint64(8 * 1024) << "Ổ đích không đủ chỗ.";
        QTest::newRow("name taken by a folder")
            << "taken" << qint64(400) << "Đích đã có thư mục cùng tên; hãy chọn vị trí khác.";
        QTest::newRow("name taken by a dangling link")
            << "dangling" << qint64(400) << "Đích đã có thư mục cùng tên; hãy chọn vị trí khác.";
        QTest::newRow("chosen folder gone before the answer")
            << "gone" << qint64(400) << "Không đọc được thông tin ổ đích.";
        QTest::newRow("source holds a mount point")
            << "mount inside" << qint64(400)
            << "Thư mục này chứa một ổ đang được gắn bên trong; hãy tháo ổ đó trước khi chuyển.";
    }
    void refusesDestination() {
        QFETCH(QString, where);
        QFETCH(qint64, kb);
        QFETCH(QString, message);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString name = QFileInfo(source).fileName();
        QString chosen;
        std::unique_ptr<AsNobody> asNobody;
        QString innerMount;
        auto unmountInner = qScopeGuard([&] {
            if (!innerMount.isEmpty()) ::umount2(QFile::encodeName(innerMount).constData(), MNT_DETACH);
        });
        if (where == "home") {
            chosen = env->mkdir(fresh(QStringLiteral("Elsewhere")));
        } else if (where == "inside") {
            chosen = source + QStringLiteral("/nested");
        } else if (where == "ram") {
            chosen = ramDrive;
        } else if (where == "ro") {
            chosen = readOnly->path();
        } else if (where == "top as nobody") {
            chosen = drive->path();
        } else if (where == "small") {
            chosen = small->path();
        } else if (where == "no capacity") {
            // The drive's mount is read; its free space is not.
            chosen = makeChosen();
            env->capacity([](const QString&) -> std::optional<platform::Capacity> { return std::nullopt; });
        } else if (where == "taken") {
            chosen = makeChosen();
            QVERIFY(QDir().mkdir(chosen + QLatin1Char('/') + name));
        } else if (where == "dangling") {
            chosen = makeChosen();
            QVERIFY(QFile::link(QStringLiteral("nowhere"), chosen + QLatin1Char('/') + name));
        } else if (where == "gone") {
            chosen = drive->path() + QLatin1Char('/') + fresh(QStringLiteral("gone"));
        } else if (where == "mount inside") {
            chosen = makeChosen();
            innerMount = source + QStringLiteral("/nested");
            QVERIFY(::mount("vantrel-test", QFile::encodeName(innerMount).constData(), "tmpfs", 0, "size=1m") == 0);
        }
        const QStringList before = namesIn(chosen);
        Answers answers;
        answers.chosen = chosen;
        QSignalSpy relocationSpy(&reloc, &RelocationVM::changed);
        if (where == "top as nobody") {
            // Another user's file-system identity is the calling thread's own, and the
            // model examines the destination on the pool: the examination is made here.
            asNobody = std::make_unique<AsNobody>();
            QVERIFY(asNobody->isValid());
            QCOMPARE(destinationRefusal(source, chosen, kb), std::optional<QString>(message));
            return;
        }
        answers.relocate(vm, reloc, source, kb);
        asNobody.reset();
        env->capacity({});

        QCOMPARE(vm.status().text(), message);
        QVERIFY(vm.status().hasIssues());
        QCOMPARE(relocationSpy.count(), 0);  // relocating was never set
        QVERIFY(!vm.fileJobs().changingFiles());
        QCOMPARE(namesIn(chosen), before);
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(backupsOf(source).isEmpty());
        QVERIFY(vm.records().relocationBackups().isEmpty());
        QVERIFY(storedRecords().isEmpty());
    }

    // Nothing happens, and nothing is said, when the user declines or cancels, or when the
    // folder or the engine changed while a dialog was open.
    void refusesWithoutAWord_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("choosers");
        QTest::newRow("declined") << "declined" << 1 << 0;
        QTest::newRow("chooser cancelled") << "cancelled" << 1 << 1;
        QTest::newRow("files changing before") << "changing before" << 0 << 0;
        QTest::newRow("folder became a link while the chooser was open") << "link during" << 1 << 1;
        QTest::newRow("a file") << "file" << 0 << 0;
        QTest::newRow("a protected folder") << "protected" << 0 << 0;
    }
    void refusesWithoutAWord() {
        QFETCH(QString, situation);
        QFETCH(int, questions);
        QFETCH(int, choosers);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        QString source = makeSource();
        const QString chosen = makeChosen();
        Answers answers;
        answers.chosen = chosen;
        const QString moved = source + QStringLiteral("-moved");
        if (situation == "declined") answers.confirm = false;
        if (situation == "cancelled") answers.chosen = std::nullopt;
        FileWork::Lease other;  // another change to files
        if (situation == "changing before") other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::removal);
        if (situation == "link during")
            answers.whileOpen = [&] {
                QVERIFY(QDir().rename(source, moved));
                QVERIFY(QFile::link(moved, source));
            };
        if (situation == "file") source = env->write(fresh(QStringLiteral("file")), 10);
        if (situation == "protected") source = env->mkdir(QStringLiteral(".cache"));
        QSignalSpy relocationSpy(&reloc, &RelocationVM::changed);

        answers.relocate(vm, reloc, source, 400);
        QCOMPARE(answers.asked().size(), questions);
        QCOMPARE(answers.chooserOpened, choosers);
        QCOMPARE(relocationSpy.count(), 0);
        QVERIFY(vm.status().text().isEmpty());
        QVERIFY(namesIn(chosen).isEmpty());
        QVERIFY(backupsOf(source).isEmpty());
        QVERIFY(vm.records().relocationBackups().isEmpty());
    }

    // Another change to files begun while a question was open: the confirmed relocation is
    // refused aloud, nothing is copied and the other change goes on.
    void refusedAloudWhenFilesStartChanging_data() {
        QTest::addColumn<bool>("duringChooser");
        QTest::addColumn<int>("choosers");
        QTest::newRow("while the confirmation was open") << false << 0;
        QTest::newRow("while the chooser was open") << true << 1;
    }
    void refusedAloudWhenFilesStartChanging() {
        QFETCH(bool, duringChooser);
        QFETCH(int, choosers);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        Answers answers;
        answers.chosen = chosen;
        FileWork::Lease other;
        const auto begin = [&] { other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::removal); };
        if (duringChooser) {
            answers.whileOpen = begin;
        } else {
            answers.recorder.onConfirm = [&](const AskedQuestion&) {
                begin();
                return true;
            };
        }
        QSignalSpy relocationSpy(&reloc, &RelocationVM::changed);
        answers.relocate(vm, reloc, source, 400);
        QCOMPARE(answers.chooserOpened, choosers);
        QCOMPARE(vm.status().text(), FileJobs::refusal());
        QVERIFY(vm.status().hasIssues());
        QCOMPARE(relocationSpy.count(), 0);
        QVERIFY(namesIn(chosen).isEmpty());
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(other.held());
    }

    // A stop as the copy ends (the program's end) leaves what was copied so far where it
    // is, instead of holding up the end for its removal, and the outcome names that place;
    // the source stays as it was.
    void stoppedCopyLeavesWhatWasCopied() {
        const QString source = makeSource();
        const QString chosen = makeChosen();
        RelocationJob job;
        job.source = source;
        job.incoming = chosen + QStringLiteral("/.vantrel-incoming-X");
        job.target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        job.backup = source + QStringLiteral(".vantrel-backup-X");
        job.kb = 400;
        std::stop_source stop;
        // The program ends right after the copy.
        const auto failure = relocateFolder(job, stop.get_token(), [](const QString&) {}, [&stop](RelocationStep step) {
            if (step == RelocationStep::copied) stop.request_stop();
        });
        QCOMPARE(failure, std::optional<QString>(copyStopped.arg(displayPath(job.incoming))));
        QVERIFY(sameTrees(source, job.incoming));
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(!QFileInfo::exists(job.target));
        QVERIFY(backupsOf(source).isEmpty());
    }

    // A folder deeper than the descriptors the program may hold, and than any path a call
    // accepts, is relocated whole: copied to its deepest file, verified and linked.
    void deepFolderIsRelocatedWhole() {
        const QString r = env->root();
        const QString stem = fresh(QStringLiteral("deep"));
        LoopMount deepDrive(r + QLatin1Char('/') + stem + QStringLiteral(".img"), r + QLatin1Char('/') + stem,
                            QStringLiteral("ext4"), 64);
        QVERIFY2(deepDrive.isValid(), qPrintable(deepDrive.error()));
        const QString source = env->home() + QLatin1Char('/') + fresh(QStringLiteral("Deep"));
        QVERIFY(QDir().mkdir(source));
        RelocationJob job;
        job.source = source;
        job.incoming = deepDrive.path() + QStringLiteral("/.vantrel-incoming-X");
        job.target = deepDrive.path() + QLatin1Char('/') + QFileInfo(source).fileName();
        job.backup = source + QStringLiteral(".vantrel-backup-X");
        job.kb = 400;
        const auto leftovers = qScopeGuard([&] {
            removeFolderChain(job.backup, "d");
            if (!QFileInfo(source).isSymLink()) removeFolderChain(source, "d");
        });
        constexpr int depth = 6000;
        QVERIFY(makeFolderChain(source, depth, "d", "leaf", 5));
        std::optional<QString> failure;
        {
            LowerOpenFileLimit limit(128);
            QVERIFY(limit.isValid());
            failure = relocateFolder(job, std::stop_token(), [](const QString&) {});
        }
        QCOMPARE(failure, std::optional<QString>());
        QCOMPARE(QFile::symLinkTarget(source), job.target);
        QCOMPARE(folderChainDepth(job.target, "d"), depth);
        QVERIFY(sameTrees(job.backup, job.target));
    }

    // The incoming name already taken on the drive (a folder of other data, or a link to
    // one): the copy never starts, and what holds the name, and what it leads to, stays.
    void takenIncomingNameIsLeftAlone_data() {
        QTest::addColumn<bool>("link");
        QTest::newRow("a folder") << false;
        QTest::newRow("a link to a folder") << true;
    }
    void takenIncomingNameIsLeftAlone() {
        QFETCH(bool, link);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        RelocationJob job;
        job.source = source;
        job.incoming = chosen + QStringLiteral("/.vantrel-incoming-X");
        job.target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        job.backup = source + QStringLiteral(".vantrel-backup-X");
        job.kb = 400;
        const QString other = link ? chosen + QStringLiteral("/other") : job.incoming;
        QVERIFY(QDir().mkdir(other));
        writeFile(other + QStringLiteral("/keep.txt"), 10);
        if (link) QVERIFY(QFile::link(other, job.incoming));
        const auto failure = relocateFolder(job, std::stop_token(), [](const QString&) {});
        QCOMPARE(failure, std::optional<QString>(copyFailed));
        QCOMPARE(namesIn(other), QStringList{QStringLiteral("keep.txt")});
        QCOMPARE(QFileInfo(other + QStringLiteral("/keep.txt")).size(), qint64(10));
        QCOMPARE(QFileInfo(job.incoming).isSymLink(), link);
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(!QFileInfo::exists(job.target));
        QVERIFY(backupsOf(source).isEmpty());
    }

    // Quitting while a large folder is being copied: the pool's shutdown ends the copy
    // within its exit bound, whatever the copy holds so far, which stays on the drive; the
    // source, the records and the lock are as before.
    void quittingDuringALargeCopyEndsWithinTheExitBound() {
        const QString r = env->root();
        LoopMount large(r + QStringLiteral("/large.img"), r + QStringLiteral("/large"), QStringLiteral("ext4"), 256);
        QVERIFY2(large.isValid(), qPrintable(large.error()));
        const QString chosen = large.path();
        const QString source = env->home() + QLatin1Char('/') + fresh(QStringLiteral("Large"));
        constexpr int folders = 200;
        for (int d = 0; d < folders; ++d) {
            const QString folder = source + QStringLiteral("/d%1").arg(d);
            QVERIFY(QDir().mkpath(folder));
            for (int f = 0; f < 50; ++f) {
                QFile file(folder + QStringLiteral("/f%1").arg(f));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("x");
            }
        }
        platform::TaskPool pool;
        FileJobs jobs;
        VM vm(pool, jobs);
        RelocationVM reloc(pool, vm);
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 40'000);
        QVERIFY(reloc.relocating());
        // A good part of the folder is on the drive, and the copy goes on.
        QString incoming;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QString& n : namesIn(chosen))
                    if (n.startsWith(QStringLiteral(".vantrel-incoming-"))) incoming = chosen + QLatin1Char('/') + n;
                return !incoming.isEmpty() && namesIn(incoming).size() >= folders / 10;
            },
            60000));
        const qsizetype copied = namesIn(incoming).size();
        QVERIFY(copied < folders);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(pool.shutdown(platform::TaskPool::exitBound));
        QVERIFY(clock.elapsed() < std::chrono::milliseconds(platform::TaskPool::exitBound).count());
        QTRY_VERIFY(!jobs.changingFiles());
        // What was copied stays (a stop is obeyed between two entries of the removal).
        QVERIFY2(namesIn(incoming).size() >= copied - 1, qPrintable(QString::number(namesIn(incoming).size())));
        QVERIFY(!QFileInfo::exists(chosen + QLatin1Char('/') + QFileInfo(source).fileName()));
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QCOMPARE(namesIn(source).size(), folders);
        QVERIFY(backupsOf(source).isEmpty());
        QVERIFY(storedRecords().isEmpty());
    }

    // A copy that cannot be made (a file the user may not read) removes the incoming
    // folder and leaves the source as it was.
    void unreadableSourceFileFailsTheCopy() {
        const QString source = makeSource();
        const QString chosen = makeChosen();
        const QString secret = source + QStringLiteral("/secret");
        writeFile(secret, 100);
        QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        RelocationJob job;
        job.source = source;
        job.incoming = chosen + QStringLiteral("/.vantrel-incoming-X");
        job.target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        job.backup = source + QStringLiteral(".vantrel-backup-X");
        job.kb = 400;
        std::optional<QString> failure;
        {
            // The copy runs as another user than root, who would read anything; everything
            // else is within that user's reach.
            AsNobody nobody;
            QVERIFY(nobody.isValid());
            QVERIFY(QFile(source + QStringLiteral("/nested/deeper/big.bin")).open(QIODevice::ReadOnly));
            QVERIFY(!QFile(secret).open(QIODevice::ReadOnly));
            failure = relocateFolder(job, std::stop_token(), [](const QString&) {});
        }
        QCOMPARE(failure, std::optional<QString>(copyFailed));
        QVERIFY(namesIn(chosen).isEmpty());  // no incoming folder, no copy
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(QFileInfo(secret).isFile());
        QVERIFY(backupsOf(source).isEmpty());
    }

    // A source that changed while it was copied fails the verification.
    void writerDuringTheCopyFailsTheVerification() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        const QString appended = source + QStringLiteral("/a.txt");
        reloc.setStepHookForTesting([appended](RelocationStep step) {
            if (step != RelocationStep::copied) return;
            QFile f(appended);
            if (f.open(QIODevice::Append)) f.write("x");
        });
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 400);
        QVERIFY(settled(reloc));
        QVERIFY(vm.status().text().startsWith(copyDiffers + QLatin1Char(' ')));
        QVERIFY(vm.status().hasIssues());
        QVERIFY(namesIn(chosen).isEmpty());
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QCOMPARE(QFileInfo(appended).size(), 1001);
        QVERIFY(backupsOf(source).isEmpty());
        QVERIFY(storedRecords().isEmpty());
    }

    // A named pipe or a socket in the folder can never be carried by a copy: the failure
    // names it instead of blaming data that changed, and the source stays.
    void specialFileIsNamed_data() {
        QTest::addColumn<uint>("type");
        QTest::newRow("named pipe") << uint(S_IFIFO);
        QTest::newRow("socket") << uint(S_IFSOCK);
    }
    void specialFileIsNamed() {
        QFETCH(uint, type);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        const QString special = source + QStringLiteral("/nested/endpoint");
        QVERIFY2(::mknod(QFile::encodeName(special).constData(), type | 0644, 0) == 0, strerror(errno));
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 400);
        QVERIFY(settled(reloc));
        const QString text = vm.status().text();
        QVERIFY2(text.startsWith(QStringLiteral("Thư mục chứa tệp đặc biệt (FIFO/socket) không sao chép được: “")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("nested/endpoint”. Bản gốc được giữ nguyên.")), qPrintable(text));
        QVERIFY(vm.status().hasIssues());
        QVERIFY(namesIn(chosen).isEmpty());
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(backupsOf(source).isEmpty());
        QVERIFY(storedRecords().isEmpty());
    }

    // The source cannot move aside: the copy stays on the drive, the source where it was.
    void immutableParentKeepsTheSource() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString parent = env->mkdir(fresh(QStringLiteral("fixed")));
        const QString source = parent + QStringLiteral("/Data");
        fillFolder(source);
        const QString chosen = makeChosen();
        QVERIFY(setImmutable(parent, true));
        auto release = qScopeGuard([&] { setImmutable(parent, false); });
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 400);
        QVERIFY(settled(reloc));
        const QString target = chosen + QStringLiteral("/Data");
        QVERIFY2(vm.status().text().startsWith(QStringLiteral("Không chuyển được “%1”").arg(displayPath(source))),
                 qPrintable(vm.status().text()));
        QVERIFY(vm.status().text().contains(target));
        QVERIFY(vm.status().hasIssues());
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(sameTrees(source, target));
        QVERIFY(!hasIncoming(chosen));
        QVERIFY(backupsOf(source).isEmpty());
        QVERIFY(storedRecords().isEmpty());
    }

    // A folder made at the source path after the source moved aside blocks the link and
    // the way back: the data stays whole at the backup path, and the message names both.
    void folderRecreatedAtTheSourceKeepsTheBackup() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const QString source = makeSource();
        const QString chosen = makeChosen();
        reloc.setStepHookForTesting([source](RelocationStep step) {
            if (step == RelocationStep::sourceKept) QDir().mkdir(source);
        });
        Answers answers;
        answers.chosen = chosen;
        answers.relocate(vm, reloc, source, 400);
        QVERIFY(settled(reloc));
        const QString target = chosen + QLatin1Char('/') + QFileInfo(source).fileName();
        const QStringList backups = backupsOf(source);
        QCOMPARE(backups.size(), 1);
        QVERIFY(sameTrees(backups[0], target));
        QVERIFY(QFileInfo(backups[0] + QStringLiteral("/nested/deeper/big.bin")).isFile());
        QVERIFY(QFileInfo(source).isDir() && !QFileInfo(source).isSymLink());
        QVERIFY(namesIn(source).isEmpty());
        QVERIFY(vm.status().hasIssues());
        QVERIFY2(vm.status().text().contains(displayPath(source)) && vm.status().text().contains(displayPath(backups[0])),
                 qPrintable(vm.status().text()));
        QVERIFY(vm.status().text().contains(target));
        QVERIFY(storedRecords().isEmpty());
    }

    // Cleaning an intact backup moves it to the Trash and drops its record; the link and
    // the copy stay.
    void cleansAnIntactBackup() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const auto record = relocateOne(vm, reloc);
        QVERIFY(record);
        Answers answers;
        answers.clean(vm, reloc, *record);
        QVERIFY(answers.relocatingAfter);
        QVERIFY(settled(reloc));
        QCOMPARE(vm.status().text(), backupTrashed);
        QVERIFY(!vm.status().hasIssues());
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked()[0].destructive);
        QCOMPARE(answers.asked()[0].button, QStringLiteral("Chuyển backup vào Thùng rác"));
        QVERIFY(!QFileInfo::exists(record->backup));
        QVERIFY(QFileInfo(env->dataHome() + QStringLiteral("/Trash/files/") + QFileInfo(record->backup).fileName())
                    .isDir());
        QCOMPARE(QFile::symLinkTarget(record->source), record->destination);
        QVERIFY(QFileInfo(record->destination + QStringLiteral("/a.txt")).isFile());
        QVERIFY(vm.records().relocationBackups().isEmpty());
        QVERIFY(storedRecords().isEmpty());
    }

    // A backup whose link or copy is no longer what the relocation left is kept, with
    // its record.
    void keepsABackupThatNoLongerMatches_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");  // the message's start
        QTest::newRow("changed copy") << "changed" << backupChanged;
        QTest::newRow("link points elsewhere") << "elsewhere" << backupChanged;
        QTest::newRow("link replaced by a folder") << "folder"
                                                   << "Không đọc được liên kết";
        QTest::newRow("drive unmounted") << "unmounted"
                                         << "Không đọc được “";
    }
    void keepsABackupThatNoLongerMatches() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        std::unique_ptr<LoopMount> pulled;
        if (change == "unmounted") {
            const QString r = env->root();
            pulled = std::make_unique<LoopMount>(r + "/" + fresh("pulled") + ".img", r + "/" + fresh("pulled"),
                                                 QStringLiteral("ext4"), 8);
            QVERIFY2(pulled->isValid(), qPrintable(pulled->error()));
        }
        const auto record = relocateOne(vm, reloc, pulled.get());
        QVERIFY(record);
        if (change == "changed") {
            QFile f(record->destination + QStringLiteral("/nested/deeper/big.bin"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(200 * 1024);
            f.write("changed");
        } else if (change == "elsewhere") {
            QVERIFY(QFile::remove(record->source));
            QVERIFY(QFile::link(record->backup, record->source));
        } else if (change == "folder") {
            QVERIFY(QFile::remove(record->source));
            QVERIFY(QDir().mkdir(record->source));
        } else if (change == "unmounted") {
            QVERIFY(pulled->unmount());
        }
        Answers answers;
        answers.clean(vm, reloc, *record);
        QVERIFY(settled(reloc));
        QVERIFY2(vm.status().text().startsWith(message), qPrintable(vm.status().text()));
        QVERIFY(vm.status().hasIssues());
        QVERIFY(QFileInfo(record->backup + QStringLiteral("/a.txt")).isFile());
        QCOMPARE(vm.records().relocationBackups(), QList<RelocationBackup>{*record});
        QCOMPARE(storedRecords(), QList<RelocationBackup>{*record});
    }

    // A stored record is outside input: only a backup of the relocation's own form, beside
    // its source, is ever acted on; nothing is asked for any other.
    void refusesARecordOfAnotherForm_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("backup in another folder") << "other folder";
        QTest::newRow("identifier holding a slash") << "slash";
        QTest::newRow("no identifier") << "empty";
        QTest::newRow("source not clean") << "unclean";
    }
    void refusesARecordOfAnotherForm() {
        QFETCH(QString, form);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const auto made = relocateOne(vm, reloc);
        QVERIFY(made);
        RelocationBackup record = *made;
        const QString parent = QFileInfo(record.source).path();
        if (form == "other folder") {
            const QString other =
                env->mkdir(fresh(QStringLiteral("other"))) + QLatin1Char('/') + QFileInfo(record.backup).fileName();
            QVERIFY(QDir().rename(record.backup, other));
            record.backup = other;
        } else if (form == "slash") {
            record.backup =
                record.source + QStringLiteral(".vantrel-backup-x/../") + QFileInfo(record.backup).fileName();
        } else if (form == "empty") {
            record.backup = record.source + QStringLiteral(".vantrel-backup-");
            QVERIFY(QDir().mkdir(record.backup));
        } else if (form == "unclean") {
            record.source = parent + QStringLiteral("/./") + QFileInfo(record.source).fileName();
        }
        QVERIFY(!isOwnBackupForm(record));
        vm.records().setRelocationBackups({record});
        Answers answers;
        answers.clean(vm, reloc, record);
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(!reloc.relocating());
        QVERIFY(QFileInfo::exists(record.backup) || form == "slash");
        QCOMPARE(vm.records().relocationBackups(), QList<RelocationBackup>{record});
    }

    // Declining the cleaning changes nothing: the backup, its link and its record stay,
    // and nothing is said.
    void cleaningDeclinedKeepsTheBackup() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const auto record = relocateOne(vm, reloc);
        QVERIFY(record);
        const QString said = vm.status().text();
        Answers answers;
        answers.confirm = false;
        QSignalSpy relocationSpy(&reloc, &RelocationVM::changed);
        answers.clean(vm, reloc, *record);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(relocationSpy.count(), 0);
        QVERIFY(!vm.fileJobs().changingFiles());
        QCOMPARE(vm.status().text(), said);
        QVERIFY(sameTrees(record->backup, record->destination));
        QCOMPARE(QFile::symLinkTarget(record->source), record->destination);
        QCOMPARE(vm.records().relocationBackups(), QList<RelocationBackup>{*record});
        QCOMPARE(storedRecords(), QList<RelocationBackup>{*record});
    }

    // The question may stay open while another change starts: the cleaning then stays
    // out of its way and says so.
    void cleaningRefusedAloudWhenAChangeStartedMeanwhile() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const auto record = relocateOne(vm, reloc);
        QVERIFY(record);
        Answers answers;
        FileWork::Lease other;
        answers.recorder.onConfirm = [&](const AskedQuestion&) {
            other = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::removal);
            return true;
        };
        QSignalSpy relocationSpy(&reloc, &RelocationVM::changed);
        answers.clean(vm, reloc, *record);
        QCOMPARE(relocationSpy.count(), 0);
        QCOMPARE(vm.status().text(), FileJobs::refusal());
        QVERIFY(QFileInfo(record->backup).isDir());
    }

    // Cleaning drops every record of the same backup.
    void cleaningDropsEveryRecordOfTheBackup() {
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        const auto record = relocateOne(vm, reloc);
        QVERIFY(record);
        RelocationBackup other = *record;
        other.backup += QStringLiteral("1");
        vm.records().setRelocationBackups({*record, other, *record});
        Answers answers;
        answers.clean(vm, reloc, *record);
        QVERIFY(settled(reloc));
        QCOMPARE(vm.status().text(), backupTrashed);
        QCOMPARE(vm.records().relocationBackups(), QList<RelocationBackup>{other});
        QCOMPARE(storedRecords(), QList<RelocationBackup>{other});
    }
};

QTEST_GUILESS_MAIN(RelocationTest)
#include "tst_relocation.moc"

/*
 * Moves a folder to an external drive, and later trashes the backup that move left on the main
 * drive. relocateToExternal asks for a yes and then for a folder; startRelocation checks the
 * destination, takes a lease and runs relocateFolder through fileChanges_, and success adds a
 * RelocationBackup to records_. trashRelocationBackup and startBackupCleaning take such a record
 * through a question and cleanBackup, and success drops it from records_. Both runs use the same
 * lease kind and the same busy state in relocation_, which the final callback clears before it
 * reports the outcome.
 */
#include "core/Home.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "engine/RelocationQuestions.h"
#include "engine/RelocationRules.h"
#include "engine/RelocationWork.h"
#include "engine/Rule.h"
#include "engine/VM.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace vantrel {

void VM::relocateToExternal(const QString& path, qint64 kb) {
    // A trailing slash must go first: for "/a/Foo/" QFileInfo::fileName() is empty, which would
    // leave the question and job.target without a name, and the backup suffix would be appended
    // after the slash.
    const QString source = QDir::cleanPath(path);
    // Captures copies, because the check runs up to three times: now, after the yes and after the
    // folder choice, when the caller's path may be gone.
    const auto admissible = [this, source] { return !changingFiles() && canRelocate(source, true); };
    if (!admissible()) return;
    const QString name = QFileInfo(source).fileName();

    const ConfirmQuestion question = relocationQuestion(name);
    Questions::confirm(this, question, [this, source, kb, admissible](bool confirmed) {
        // Each question may stay open for minutes while other work goes on: the engine
        // and the folder are examined again after each answer.
        if (!confirmed || !admissible()) return;
        const FolderQuestion where = relocationDestinationQuestion();
        Questions::chooseFolder(this, where, [this, source, kb, admissible](const std::optional<QString>& picked) {
            if (!picked || picked->isEmpty() || !admissible()) return;
            startRelocation(source, *picked, kb);
        });
    });
}

void VM::startRelocation(const QString& source, const QString& picked, qint64 kb) {
    const QString name = QFileInfo(source).fileName();
    // The chosen folder by its real path, links resolved: the copy, the link's text and
    // the record then name the place itself, which is reached later without following
    // any link.
    const QString chosen = QFileInfo(picked).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, such as a drive unplugged since
    // the choice.
    if (chosen.isEmpty()) {
        status_.set(Vantrel::tr("Không đọc được thông tin ổ đích."), true);
        return;
    }
    if (const auto refusal = destinationRefusal(source, chosen, kb)) {
        status_.set(*refusal, true);
        return;
    }
    // Taken only after the destination is accepted, so neither refusal above leaves a lease to
    // finish. The final callback holds a copy and ends it there.
    FileWork::Lease lease = work_.begin(FileWorker::relocation);
    if (!lease) return;

    // One id goes into both temporary names of this run. With source /Users/me/Foo and chosen
    // /Volumes/Disk, the target is /Volumes/Disk/Foo, the incoming copy is /Volumes/Disk/ plus
    // incomingPrefix and the id, and the backup is /Users/me/Foo plus backupPrefix and the id.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    RelocationJob job;
    job.source = source;
    job.incoming = chosen + QLatin1Char('/') + QLatin1String(incomingPrefix) + id;
    job.target = chosen + QLatin1Char('/') + name;
    job.backup = source + QLatin1String(backupPrefix) + id;
    job.kb = kb;
    relocation_.setRelocating(true);
    relocation_.setStatus(Vantrel::tr("Đang sao chép sang ổ ngoài…"));

    // The work gets copies of the job and of the hook, read here as the lambda is made, so it does
    // not reach into the model while it runs.
    fileChanges_.start(
        [job, hook = relocation_.stepHook()](std::stop_token stop, const std::function<void(QString)>& report) {
            return relocateFolder(job, stop, report, hook);
        },
        [this](const QString& status) { relocation_.setStatus(status); },
        [this, job, lease](const std::optional<QString>& failure) mutable {
            relocation_.setRelocating(false);
            relocation_.setStatus(QString());
            // Whatever the outcome, the source's place and the drive may have changed.
            lease.finish({job.source, job.backup, job.target});
            if (failure) {
                // arg() applies to the translated sentence alone, before the two are joined, so a
                // "%1" inside the failure text is left as it is.
                status_.set(*failure + Vantrel::tr(" Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel "
                                                   "không tự xoá bản sao đó.")
                                           .arg(job.target),
                            true);
            } else {
                // The list is read at the end of the run, not at its start, so records changed
                // meanwhile are kept. It must be set before the save, which takes no list of its
                // own.
                QList<RelocationBackup> list = records_.relocationBackups();
                list << RelocationBackup{job.source, job.target, job.backup, job.kb};
                records_.setRelocationBackups(list);
                records_.saveRelocationBackups();
                status_.set(Vantrel::tr("Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm "
                                        "tra ứng dụng trước khi dọn backup bên dưới."),
                            false);
            }
        });
}

void VM::trashRelocationBackup(const RelocationBackup& record) {
    // The record is copied: the question outlives this call, and the caller's reference may not.
    const auto admissible = [this, record] {
        return !changingFiles() && isOwnBackupForm(record) && canBasket(record.backup);
    };
    if (!admissible()) return;
    const ConfirmQuestion question = backupCleaningQuestion(record.backup);
    Questions::confirm(this, question, [this, record, admissible](bool confirmed) {
        // Examined again: the question may have stayed open while other work started.
        if (confirmed && admissible()) startBackupCleaning(record);
    });
}

void VM::startBackupCleaning(const RelocationBackup& record) {
    FileWork::Lease lease = work_.begin(FileWorker::relocation);
    if (!lease) return;
    relocation_.setRelocating(true);
    relocation_.setStatus(Vantrel::tr("Đang kiểm tra backup và bản sao…"));
    fileChanges_.start(
        [record](std::stop_token stop, const std::function<void(QString)>& report) {
            return cleanBackup(record, stop, report);
        },
        [this](const QString& status) { relocation_.setStatus(status); },
        [this, record, lease](const std::optional<QString>& failure) mutable {
            relocation_.setRelocating(false);
            relocation_.setStatus(QString());
            lease.finish({record.backup});
            if (failure) {
                status_.set(*failure, true);
            } else {
                QList<RelocationBackup> kept;
                // Matches by the backup path, which carries the run's unique id, so another backup
                // of the same source keeps its record.
                for (const RelocationBackup& r : records_.relocationBackups())
                    if (r.backup != record.backup) kept << r;
                records_.setRelocationBackups(kept);
                records_.saveRelocationBackups();
                status_.set(
                    Vantrel::tr("Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng."),
                    false);
            }
        });
}

}  // namespace vantrel

#include "cleanup/RelocationVM.h"

#include "cleanup/RelocationDestination.h"
#include "cleanup/RelocationNames.h"
#include "cleanup/RelocationQuestions.h"
#include "cleanup/RelocationWork.h"
#include "core/Assign.h"
#include "core/FileJobs.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "engine/RelocationRules.h"
#include "engine/Rule.h"
#include "engine/SavedRecords.h"
#include "engine/StatusMessage.h"
#include "engine/VM.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace vantrel {

RelocationVM::RelocationVM(platform::TaskPool& pool, VM& vm, QObject* parent)
    : QObject(parent), jobs_(vm.fileJobs()), message_(vm.status()), records_(vm.records()), work_(pool, this), examining_(pool, this) {}

void RelocationVM::setRelocating(bool on) {
    if (assign(relocating_, on)) Q_EMIT changed();
}

void RelocationVM::setStatus(const QString& text) {
    if (assign(status_, text)) Q_EMIT changed();
}

void RelocationVM::sayRefused() { message_.set(FileJobs::refusal(), true); }

void RelocationVM::finished() {
    setRelocating(false);
    setStatus(QString());
}

void RelocationVM::relocateToExternal(const QString& path, qint64 kb) {
    const QString source = QDir::cleanPath(path);
    if (jobs_.changingFiles()) return;
    // The folder is examined on the pool, before the question and again after each answer:
    // each question may stay open for minutes while other work goes on, and a change to
    // files begun meanwhile refuses the relocation aloud.
    examine(source, [this, source, kb] {
        const ConfirmQuestion question = relocationQuestion(QFileInfo(source).fileName());
        Questions::confirm(this, question, [this, source, kb](bool confirmed) {
            if (!confirmed) return;
            if (jobs_.changingFiles()) return sayRefused();
            examine(source, [this, source, kb] {
                if (jobs_.changingFiles()) return sayRefused();
                const FolderQuestion where = relocationDestinationQuestion();
                Questions::chooseFolder(this, where, [this, source, kb](const std::optional<QString>& picked) {
                    if (!picked || picked->isEmpty()) return;
                    startRelocation(source, *picked, kb);
                });
            });
        });
    });
}

void RelocationVM::examine(const QString& source, std::function<void()> then) {
    examining_.start([source](std::stop_token) { return canRelocate(source, true); },
                     [then = std::move(then)](bool relocatable) {
                         if (relocatable) then();
                     });
}

namespace {

// What the last examination before a relocation found: whether the folder may still be
// moved, the chosen folder by its real path, and why the destination is refused.
struct DestinationCheck {
    bool relocatable = false;
    QString chosen;
    std::optional<QString> refusal;
};

DestinationCheck checkDestination(const QString& source, const QString& picked, qint64 kb) {
    DestinationCheck check;
    check.relocatable = canRelocate(source, true);
    if (!check.relocatable) return check;
    // The chosen folder by its real path, links resolved: the copy, the link's text and
    // the record then name the place itself, which is reached later without following
    // any link.
    check.chosen = QFileInfo(picked).canonicalFilePath();
    if (check.chosen.isEmpty()) {
        check.refusal = Vantrel::tr("Không đọc được thông tin ổ đích.");
        return check;
    }
    check.refusal = destinationRefusal(source, check.chosen, kb);
    return check;
}

}  // namespace

void RelocationVM::startRelocation(const QString& source, const QString& picked, qint64 kb) {
    // The folder and the destination are examined on the pool; the job starts when the
    // examination comes back, unless another change to files began meanwhile.
    examining_.start([source, picked, kb](std::stop_token) { return checkDestination(source, picked, kb); },
                     [this, source, kb](const DestinationCheck& check) {
                         if (!check.relocatable) return;
                         if (jobs_.changingFiles()) return sayRefused();
                         if (check.refusal) {
                             message_.set(*check.refusal, true);
                             return;
                         }
                         startJob(source, check.chosen, kb);
                     });
}

void RelocationVM::startJob(const QString& source, const QString& chosen, qint64 kb) {
    const QString name = QFileInfo(source).fileName();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    RelocationJob job;
    job.source = source;
    job.incoming = chosen + QLatin1Char('/') + QLatin1String(incomingPrefix) + id;
    job.target = chosen + QLatin1Char('/') + name;
    job.backup = source + QLatin1String(backupPrefix) + id;
    job.kb = kb;

    const bool started = jobs_.start(
        FileWorker::relocation, work_,
        [job, hook = stepHook_](std::stop_token stop, const std::function<void(QString)>& report) {
            return relocateFolder(job, stop, report, hook);
        },
        [this](const QString& status) { setStatus(status); },
        [this, job](const std::optional<QString>& failure) {
            finished();
            if (failure) {
                message_.set(*failure + Vantrel::tr(" Nếu bản sao đã được tạo ở %1, hãy kiểm tra trong Finder; Vantrel "
                                                   "không tự xoá bản sao đó.")
                                           .arg(job.target),
                            true);
            } else {
                QList<RelocationBackup> list = records_.relocationBackups();
                list << RelocationBackup{job.source, job.target, job.backup, job.kb};
                records_.setRelocationBackups(list);
                records_.saveRelocationBackups();
                message_.set(Vantrel::tr("Đã chuyển. Backup còn trên ổ chính nên chưa giải phóng dung lượng. Hãy kiểm "
                                        "tra ứng dụng trước khi dọn backup bên dưới."),
                            false);
            }
            // Whatever the outcome, the source's place and the drive may have changed.
            return QStringList{job.source, job.backup, job.target};
        });
    if (!started) return sayRefused();
    setRelocating(true);
    setStatus(Vantrel::tr("Đang sao chép sang ổ ngoài…"));
}

void RelocationVM::trashRelocationBackup(const RelocationBackup& record) {
    if (jobs_.changingFiles() || !isOwnBackupForm(record)) return;
    // The backup's place is examined on the pool, before the question and again after it:
    // the question may have stayed open while other work started, which refuses the
    // cleaning aloud.
    const auto admissible = [record](std::stop_token) { return canBasket(record.backup); };
    examining_.start(admissible, [this, record, admissible](bool allowed) {
        if (!allowed) return;
        const ConfirmQuestion question = backupCleaningQuestion(record.backup);
        Questions::confirm(this, question, [this, record, admissible](bool confirmed) {
            if (!confirmed) return;
            examining_.start(admissible, [this, record](bool stillAllowed) {
                if (stillAllowed) startBackupCleaning(record);
            });
        });
    });
}

void RelocationVM::startBackupCleaning(const RelocationBackup& record) {
    const bool started = jobs_.start(
        FileWorker::relocation, work_,
        [record](std::stop_token stop, const std::function<void(QString)>& report) {
            return cleanBackup(record, stop, report);
        },
        [this](const QString& status) { setStatus(status); },
        [this, record](const std::optional<QString>& failure) {
            finished();
            if (failure) {
                message_.set(*failure, true);
            } else {
                QList<RelocationBackup> kept;
                for (const RelocationBackup& r : records_.relocationBackups())
                    if (r.backup != record.backup) kept << r;
                records_.setRelocationBackups(kept);
                records_.saveRelocationBackups();
                message_.set(
                    Vantrel::tr("Đã chuyển backup vào Thùng rác. Dọn Thùng rác khi bạn muốn giải phóng dung lượng."),
                    false);
            }
            return QStringList{record.backup};
        });
    if (!started) return sayRefused();
    setRelocating(true);
    setStatus(Vantrel::tr("Đang kiểm tra backup và bản sao…"));
}

}  // namespace vantrel

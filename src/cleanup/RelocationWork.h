#pragma once
#include "engine/RelocationBackup.h"

#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

// The points of a relocation's work where tests may step in (on the worker thread).
enum class RelocationStep {
    copied,      // the copy into the incoming folder has ended
    placed,      // the copy has its final name on the drive
    sourceKept,  // the source folder has its backup name
};
using RelocationStepHook = std::function<void(RelocationStep)>;

// One relocation's places on disk, fixed before its work starts.
struct RelocationJob {
    QString source;    // the folder moved, on the home volume
    QString incoming;  // chosen + "/.vantrel-incoming-" + id: receives the copy
    QString target;    // chosen + "/" + the source's name: the copy's final place
    QString backup;    // source + ".vantrel-backup-" + id: the source folder's new name
    qint64 kb = 0;     // the source's size as listed, for the progress of the verification
};

using StatusReport = std::function<void(const QString& status)>;

// The relocation's work, off the main thread: copies the source into the incoming folder
// (copyTree: owners, modes and times kept, links copied as links, no other mount entered),
// compares the copy with the source, then renames the copy to the target, the source to
// the backup, and leaves a symbolic link to the target at the source path;
// every rename refuses to replace anything. Each step runs only after the previous one
// succeeded; the data is always whole at the source path, or (when the link cannot be
// made and the source cannot be moved back) at the backup path. The incoming folder is
// removed when a step before its rename fails; a stop ends that removal too, between two
// entries, and what it has not removed stays, which the failure's text then names. Returns
// the text of the failure, nothing on success. `status` receives each new progress text.
std::optional<QString> relocateFolder(const RelocationJob& job, std::stop_token stop, const StatusReport& status,
                                      const RelocationStepHook& hook = {});

// The cleaning of a kept backup, off the main thread: the link at the record's source
// must still hold exactly the record's destination, and the backup must still match the
// copy there; then the backup (a real folder, never a link) moves to the Trash. Returns
// the text of the failure, nothing on success; on failure nothing was changed.
std::optional<QString> cleanBackup(const RelocationBackup& record, std::stop_token stop, const StatusReport& status);

// How the copy tells its progress: the function returned, called while the copy goes on,
// has `status` receive "Đang sao chép sang ổ ngoài… N %" whenever N changes, N being the
// share of the folder's size by which the destination volume's free space has dropped, at
// most 99. Empty when the volume's free space cannot be read: no progress is told then.
std::function<void()> copyProgress(const RelocationJob& job, const StatusReport& status);

}  // namespace vantrel

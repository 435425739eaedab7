#pragma once
#include "storage/CleanResult.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

namespace vantrel {

// The removal of findings or of basket entries in progress (the paths still waiting and
// the one being removed now), the report of the last clean, and whether any change to
// files has removed something since the program started. Whether files are changing
// at all is the runner of file jobs' to say (FileJobs).
class RemovalRun : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QSet<QString>& deleting() const { return deleting_; }
    const std::optional<QString>& deletingPath() const { return deletingPath_; }
    const std::optional<CleanReport>& lastReport() const { return lastReport_; }
    // True once any file change of this run of the program (a clean, a move to the Trash,
    // an emptying, a relocation, an uninstall) has announced a path it changed.
    bool removedSinceStart() const { return removedSinceStart_; }
    void noteRemoved();

    // A run's course: every path queued at the start, the current one as it is reached,
    // each path leaving the queue when done, and everything cleared at the end.
    void begin(const QSet<QString>& paths);
    void setCurrent(const QString& path);
    void done(const QString& path);
    void finish();

    void setLastReport(const std::optional<CleanReport>& report);

    // Fixtures mark paths as being removed directly.
    void setDeletingForTesting(const QSet<QString>& paths);

Q_SIGNALS:
    void changed();

private:
    QSet<QString> deleting_;
    std::optional<QString> deletingPath_;
    std::optional<CleanReport> lastReport_;
    bool removedSinceStart_ = false;
};

}  // namespace vantrel

#pragma once
#include "engine/CleanResult.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

namespace vantrel {

// Files being changed: the removal of findings or of basket entries in progress (the
// paths still waiting and the one being removed now), the report of the last clean, and
// the changes other parts of the program make (external processing). In the model, a
// relocation's changes are announced by changed() too: views that follow changingFiles()
// listen here.
class RemovalRun : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QSet<QString>& deleting() const { return deleting_; }
    const std::optional<QString>& deletingPath() const { return deletingPath_; }
    const std::optional<CleanReport>& lastReport() const { return lastReport_; }
    bool externalProcessing() const { return externalProcessing_; }

    // A run's course: every path queued at the start, the current one as it is reached,
    // each path leaving the queue when done, and everything cleared at the end.
    void begin(const QSet<QString>& paths);
    void setCurrent(const QString& path);
    void done(const QString& path);
    void finish();

    void setLastReport(const std::optional<CleanReport>& report);
    void setExternalProcessing(bool on);

    // Fixtures mark paths as being removed directly.
    void setDeletingForTesting(const QSet<QString>& paths);

Q_SIGNALS:
    void changed();

private:
    QSet<QString> deleting_;
    std::optional<QString> deletingPath_;
    std::optional<CleanReport> lastReport_;
    bool externalProcessing_ = false;
};

}  // namespace vantrel

#pragma once
#include <QObject>
#include <QString>

namespace vantrel {

// Tells the views that a new free-space sample was written to "history.json", and the
// engine model that a history file which did not decode was moved aside.
class HistoryNotifier : public QObject {
    Q_OBJECT
public:
    static HistoryNotifier& shared();

Q_SIGNALS:
    void diskHistoryUpdated();
    // Emitted once for each file set aside, from the thread that was writing the history
    // (the scan's task for "scans.json"): receivers on the main thread get it queued.
    void storedFileSetAside(const QString& file, const QString& keptAs);

private:
    HistoryNotifier() = default;
};

}  // namespace vantrel

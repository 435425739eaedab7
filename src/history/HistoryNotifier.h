#pragma once
#include <QObject>

namespace vantrel {

// Tells the views that a new free-space sample was written to "history.json".
class HistoryNotifier : public QObject {
    Q_OBJECT
public:
    static HistoryNotifier& shared();

Q_SIGNALS:
    void diskHistoryUpdated();

private:
    HistoryNotifier() = default;
};

}  // namespace vantrel

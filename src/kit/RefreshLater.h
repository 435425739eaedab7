#pragma once
#include <QObject>
#include <functional>

namespace vantrel {

// Calls a view's refresh once at the next turn of the event loop, however often it was
// asked for meanwhile: the engine model's parts may signal several times in one turn.
class RefreshLater : public QObject {
    Q_OBJECT
public:
    RefreshLater(std::function<void()> refresh, QObject* parent);
    void request();
    // Drops a refresh asked for and not yet made: the view has just refreshed on its own.
    void cancel();

private:
    std::function<void()> refresh_;
    bool pending_ = false;  // a refresh is asked for
    bool queued_ = false;   // a call is on its way through the event loop
};

}  // namespace vantrel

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

private:
    std::function<void()> refresh_;
    bool pending_ = false;
};

}  // namespace vantrel

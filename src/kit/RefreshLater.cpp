#include "cleanup/ui/RefreshLater.h"

namespace vantrel {

RefreshLater::RefreshLater(std::function<void()> refresh, QObject* parent)
    : QObject(parent), refresh_(std::move(refresh)) {}

void RefreshLater::request() {
    if (pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            refresh_();
        },
        Qt::QueuedConnection);
}

}  // namespace vantrel

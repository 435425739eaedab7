/*
 * Keeps the wish for a refresh apart from the queued call, so a request() after cancel() reuses
 * the call already on its way.
 */
#include "kit/RefreshLater.h"

namespace vantrel {

RefreshLater::RefreshLater(std::function<void()> refresh, QObject* parent)
    : QObject(parent), refresh_(std::move(refresh)) {}

void RefreshLater::request() {
    pending_ = true;
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Both flags are cleared before refresh_() runs, so a request() made inside it queues
            // another turn.
            queued_ = false;
            if (!pending_) return;
            pending_ = false;
            refresh_();
        },
        Qt::QueuedConnection);
}

void RefreshLater::cancel() { pending_ = false; }

}  // namespace vantrel

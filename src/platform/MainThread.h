#pragma once
#include <QMetaObject>
#include <QObject>
#include <utility>

namespace vantrel::platform {

// Hands a result back to the thread of `context` (the main thread for models). When the
// context object is destroyed before the call runs, the call is dropped.
template <typename F>
void onMain(QObject* context, F&& f) {
    QMetaObject::invokeMethod(context, std::forward<F>(f), Qt::QueuedConnection);
}

}  // namespace vantrel::platform

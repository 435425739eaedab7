/*
 * A repeating timer looks at the watched processes until all have ended or the time is up, and the
 * watch then ends with one signal.
 */
#include "processes/QuitWatch.h"

#include "platform/tasks/MonotonicClock.h"

#include <algorithm>

namespace vantrel {

QuitWatch::QuitWatch(QObject* parent) : QObject(parent) {
    timer_.setInterval(std::chrono::milliseconds(250));
    connect(&timer_, &QTimer::timeout, this, &QuitWatch::look);
}

void QuitWatch::setPolling(std::chrono::milliseconds interval, std::chrono::milliseconds timeout) {
    timer_.setInterval(interval);
    timeout_ = timeout;
}

void QuitWatch::watch(const QList<platform::ProcessIdentity>& processes) {
    processes_ = processes;
    since_ = platform::monotonicNow();
    timer_.start();
}

void QuitWatch::stop() {
    timer_.stop();
    processes_.clear();
}

void QuitWatch::look() {
    // An empty list counts as all gone, so watching nothing ends in quit() at the first look.
    const bool allGone = std::none_of(processes_.begin(), processes_.end(),
                                      [](const platform::ProcessIdentity& p) { return platform::isAlive(p); });
    // Tested before the time limit, so a late look that finds them ended still reports quit().
    if (allGone) {
        // Stopped before the signal, so that a slot may call watch() again without losing its new
        // watch.
        stop();
        Q_EMIT quit();
    } else if (platform::monotonicNow() - since_ >= timeout_) {
        stop();
        Q_EMIT timedOut();
    }
}

}  // namespace vantrel

#pragma once
#include "platform/processes/ProcessIdentity.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace vantrel {

// Watches processes asked to quit until they all have, by looking at them on a timer of the
// owner's (main) thread: a process has quit once its pid no longer holds its start time
// or it is a zombie. The time allowed is measured on the monotonic clock from watch(), so
// a busy machine that delays the timer does not stretch it.
class QuitWatch : public QObject {
    Q_OBJECT
public:
    explicit QuitWatch(QObject* parent = nullptr);

    // How often to look and how long to wait in all (tests shorten them).
    void setPolling(std::chrono::milliseconds interval, std::chrono::milliseconds timeout);

    // Starts watching these processes, in place of any watched before; the first look is one
    // interval later.
    void watch(const QList<platform::ProcessIdentity>& processes);
    // Stops watching without a signal.
    void stop();
    bool watching() const { return timer_.isActive(); }

Q_SIGNALS:
    void quit();      // every watched process has ended
    void timedOut();  // the time ran out with at least one still running

private:
    void look();

    QTimer timer_;
    std::chrono::milliseconds timeout_{std::chrono::seconds(30)};
    std::chrono::nanoseconds since_{};
    QList<platform::ProcessIdentity> processes_;
};

}  // namespace vantrel

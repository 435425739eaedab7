/*
 * Repeats a measurement callback on a timer between shown() and hidden(), with the timer's own
 * activity as the only state.
 */
#include "monitor/TrashRemeasure.h"

namespace vantrel {

TrashRemeasure::TrashRemeasure(std::function<void()> measure, std::chrono::milliseconds every, QObject* parent)
    : QObject(parent), measure_(std::move(measure)) {
    timer_.setInterval(every);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { measure_(); });
}

void TrashRemeasure::shown() {
    if (timer_.isActive()) return;
    // The timer first fires after a whole period.
    measure_();
    timer_.start();
}

void TrashRemeasure::hidden() { timer_.stop(); }

}  // namespace vantrel

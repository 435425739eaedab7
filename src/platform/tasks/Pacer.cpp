#include "platform/tasks/Pacer.h"

namespace vantrel::platform {

Pacer::Pacer(std::chrono::milliseconds first, std::chrono::milliseconds every, std::function<void()> show)
    : first_(first), every_(every), show_(std::move(show)), thread_([this](std::stop_token stop) { run(stop); }) {}

// The thread, the last member, is asked to stop and joined before the others go.
Pacer::~Pacer() = default;

void Pacer::changed() {
    {
        std::lock_guard<std::mutex> guard(lock_);
        changed_ = true;
    }
    wake_.notify_one();
}

void Pacer::finish() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
    bool waiting = false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        waiting = changed_ && !finished_;
        changed_ = false;
        finished_ = true;
    }
    if (waiting) show_();
}

void Pacer::run(std::stop_token stop) {
    auto due = std::chrono::steady_clock::now() + first_;  // the earliest time of the next call
    std::unique_lock<std::mutex> guard(lock_);
    while (!stop.stop_requested()) {
        // Sleep until there is a change and it may be shown, or the pacer stops.
        if (!wake_.wait(guard, stop, [this] { return changed_; })) break;
        wake_.wait_until(guard, stop, due, [] { return false; });
        if (stop.stop_requested()) break;
        changed_ = false;
        guard.unlock();
        show_();
        due = std::chrono::steady_clock::now() + every_;
        guard.lock();
    }
}

}  // namespace vantrel::platform

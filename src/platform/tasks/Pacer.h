#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vantrel::platform {

// Shows the progress of work done on other threads at a steady pace: after `changed()`,
// `show` is called from a thread of the pacer's own, `first` after the pacer started at the
// earliest and then at most once per `every`; the last change is always shown within
// `every`, even when the work then runs long without another. The threads that do the work
// never wait for a call of `show`, which reads their progress under their own lock.
class Pacer {
public:
    Pacer(std::chrono::milliseconds first, std::chrono::milliseconds every, std::function<void()> show);
    // Stops without showing a change still waiting: `show` is not called after this.
    ~Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    // Any thread.
    void changed();
    // Stops the pacer's thread, then shows a change still waiting on the caller's thread:
    // the progress shown is then the work's last. `show` is not called after this.
    void finish();

private:
    void run(std::stop_token stop);

    const std::chrono::milliseconds first_;
    const std::chrono::milliseconds every_;
    const std::function<void()> show_;
    std::mutex lock_;
    std::condition_variable_any wake_;
    bool changed_ = false;
    bool finished_ = false;
    std::jthread thread_;  // last: started after the members it uses, and joined before they go
};

}  // namespace vantrel::platform

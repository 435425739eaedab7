#pragma once
#include <mutex>
#include <utility>

namespace vantrel::platform {

// The replacement a test installs for one of the platform's facilities. Any thread reads
// it (a copy, so the call itself runs outside the lock); the test's thread sets or clears it.
template <typename F>
class TestHook {
public:
    F get() const {
        std::lock_guard lock(mutex_);
        return f_;
    }
    void set(F f) {
        std::lock_guard lock(mutex_);
        f_ = std::move(f);
    }

private:
    mutable std::mutex mutex_;
    F f_;
};

}  // namespace vantrel::platform

#include "platform/tasks/ParallelFor.h"

#include "platform/tasks/Tasks.h"

#include <sys/resource.h>
#include <unistd.h>
#include <QRunnable>
#include <QSemaphore>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace vantrel::platform {

namespace {

// The nice value of the background loops' helper threads.
constexpr int backgroundNice = 10;

// The pool's threads that background loops borrow: their own set, since a thread once
// lowered cannot be raised again without privileges.
constexpr QThread::Priority backgroundPriority = QThread::LowestPriority;

class Helper : public QRunnable {
public:
    Helper(std::function<void()> fn, std::shared_ptr<detail::Workers> workers, QThread::Priority priority,
           bool background)
        : fn_(std::move(fn)), workers_(std::move(workers)), priority_(priority), background_(background) {
        setAutoDelete(false);
    }
    void run() override {
        // Started after the pool's shutdown began: the caller runs the iterations left.
        if (!workers_->closed()) {
            if (background_) {
                // Each thread of the background set is lowered once, on its first helper.
                thread_local bool lowered = false;
                if (!lowered) {
                    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), backgroundNice);
                    lowered = true;
                }
            }
            // Loops nested in the body borrow from the same pool.
            const TaskPool::ThreadScope scope(workers_, priority_);
            fn_();
        }
        done_.release();
    }
    void wait() { done_.acquire(); }

private:
    std::function<void()> fn_;
    std::shared_ptr<detail::Workers> workers_;
    QThread::Priority priority_;
    bool background_;
    QSemaphore done_;
};

void runLoop(bool background, int n, const std::function<void(int)>& body) {
    if (n <= 0) return;
    std::atomic<int> next{0};
    // The first exception of any thread ends the loop's handing out of iterations and is
    // thrown again on the caller's thread once every helper has ended.
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto work = [&] {
        try {
            for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1)) body(i);
        } catch (...) {
            {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
            next.store(n);
        }
    };
    const std::shared_ptr<detail::Workers> workers = TaskPool::currentWorkers();
    const QThread::Priority priority = background ? backgroundPriority : TaskPool::currentPriority();
    // The caller is one of the loop's threads: one helper fewer than a set's width.
    const int helpers = workers ? std::min(n - 1, TaskPool::threadsPerPriority() - 1) : 0;
    std::vector<std::unique_ptr<Helper>> started;
    started.reserve(static_cast<size_t>(std::max(helpers, 0)));
    for (int h = 0; h < helpers; ++h) {
        auto helper = std::make_unique<Helper>(work, workers, priority, background);
        if (!workers->start(helper.get(), priority)) break;  // shut down: the caller alone
        started.push_back(std::move(helper));
    }
    work();
    for (auto& h : started) {
        if (!workers->takeBack(h.get(), priority)) h->wait();  // taken back: it never ran
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void parallelFor(int n, const std::function<void(int)>& body) { runLoop(false, n, body); }

void parallelForInBackground(int n, const std::function<void(int)>& body) { runLoop(true, n, body); }

}  // namespace vantrel::platform

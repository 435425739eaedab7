/*
 * Spreads the calls body(0) to body(n - 1) over the calling thread and pooled helpers. All of them
 * draw the next index from one shared counter, so a slow call does not hold up the rest, and the
 * function returns once no helper can still be running.
 */
#include "platform/ParallelFor.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace vantrel::platform {

namespace {

QThreadPool& pool() {
    static QThreadPool* p = [] {
        auto* tp = new QThreadPool();  // lives for the process
        // At least two, so a single-core machine still gets one helper.
        tp->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        tp->setExpiryTimeout(30000);
        return tp;
    }();
    return *p;
}

class Helper : public QRunnable {
public:
    // The unique_ptr in parallelFor owns the helper, so the pool must not delete it.
    explicit Helper(std::function<void()> fn) : fn_(std::move(fn)) { setAutoDelete(false); }
    void run() override {
        fn_();
        done_.release();
    }
    void wait() { done_.acquire(); }

private:
    std::function<void()> fn_;
    QSemaphore done_;
};

}  // namespace

void parallelFor(int n, const std::function<void(int)>& body) {
    if (n <= 0) return;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1)) body(i);
    };
    // With n = 3 and a width of 8, min(2, 7) gives two helpers beside the caller; n = 1 gives
    // none.
    QThreadPool& tp = pool();
    // The caller is one of the loop's threads: one helper fewer than the pool's width.
    const int helpers = std::min(n - 1, tp.maxThreadCount() - 1);
    std::vector<std::unique_ptr<Helper>> started;
    started.reserve(static_cast<size_t>(std::max(helpers, 0)));
    for (int h = 0; h < helpers; ++h) {
        started.push_back(std::make_unique<Helper>(work));
        tp.start(started.back().get());
    }
    work();
    for (auto& h : started) {
        // Helpers use this call's locals, so none may outlive it. Taking back a queued one avoids
        // waiting for a free thread, which could deadlock when loops are nested.
        if (!tp.tryTake(h.get())) h->wait();  // taken back: it never ran
    }
}

}  // namespace vantrel::platform

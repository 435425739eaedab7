#include "platform/tasks/ParallelFor.h"

#include <sys/resource.h>
#include <unistd.h>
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

// The nice value of the background loops' helper threads.
constexpr int backgroundNice = 10;

QThreadPool* makePool() {
    auto* tp = new QThreadPool();  // lives for the process
    tp->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    tp->setExpiryTimeout(30000);
    return tp;
}

QThreadPool& pool() {
    static QThreadPool* p = makePool();
    return *p;
}

// Threads of their own: a thread once lowered cannot be raised again without privileges.
QThreadPool& backgroundPool() {
    static QThreadPool* p = makePool();
    return *p;
}

class Helper : public QRunnable {
public:
    Helper(std::function<void()> fn, bool background) : fn_(std::move(fn)), background_(background) {
        setAutoDelete(false);
    }
    void run() override {
        if (background_) {
            // Each thread of the background pool is lowered once, on its first helper.
            thread_local bool lowered = false;
            if (!lowered) {
                ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), backgroundNice);
                lowered = true;
            }
        }
        fn_();
        done_.release();
    }
    void wait() { done_.acquire(); }

private:
    std::function<void()> fn_;
    bool background_;
    QSemaphore done_;
};

void runLoop(QThreadPool& tp, bool background, int n, const std::function<void(int)>& body) {
    if (n <= 0) return;
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next.fetch_add(1); i < n; i = next.fetch_add(1)) body(i);
    };
    // The caller is one of the loop's threads: one helper fewer than the pool's width.
    const int helpers = std::min(n - 1, tp.maxThreadCount() - 1);
    std::vector<std::unique_ptr<Helper>> started;
    started.reserve(static_cast<size_t>(std::max(helpers, 0)));
    for (int h = 0; h < helpers; ++h) {
        started.push_back(std::make_unique<Helper>(work, background));
        tp.start(started.back().get());
    }
    work();
    for (auto& h : started) {
        if (!tp.tryTake(h.get())) h->wait();  // taken back: it never ran
    }
}

}  // namespace

void parallelFor(int n, const std::function<void(int)>& body) { runLoop(pool(), false, n, body); }

void parallelForInBackground(int n, const std::function<void(int)>& body) { runLoop(backgroundPool(), true, n, body); }

}  // namespace vantrel::platform

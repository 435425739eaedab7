#include "platform/tasks/Tasks.h"

#include <QDeadlineTimer>
#include <QThreadPool>
#include <QtDebug>
#include <algorithm>
#include <climits>
#include <vector>

namespace vantrel::platform {

// The stop sources of the tasks started and not ended; shared with the tasks, which
// remove themselves when they end, so that a task may outlive the pool.
struct TaskPool::Running {
    std::mutex mutex;
    std::map<quint64, std::stop_source> tasks;
    quint64 next = 0;
    bool closed = false;
};

namespace detail {

Workers::~Workers() {
    // Only sets with nothing to run are left: a busy one was abandoned to its threads.
    for (auto& [priority, threads] : threads_) threads->waitForDone();
}

QThreadPool& Workers::threadsFor(QThread::Priority priority) {
    std::unique_ptr<QThreadPool>& threads = threads_[priority];
    if (!threads) {
        threads = std::make_unique<QThreadPool>();
        threads->setMaxThreadCount(TaskPool::threadsPerPriority());
        threads->setThreadPriority(priority);
    }
    return *threads;
}

bool Workers::start(QRunnable* runnable, QThread::Priority priority) {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    threadsFor(priority).start(runnable);
    return true;
}

bool Workers::start(std::function<void()> job, QThread::Priority priority) {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    threadsFor(priority).start(std::move(job));
    return true;
}

bool Workers::takeBack(QRunnable* runnable, QThread::Priority priority) {
    std::lock_guard lock(mutex_);
    const auto it = threads_.find(priority);
    return it != threads_.end() && it->second->tryTake(runnable);
}

bool Workers::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

std::vector<QThreadPool*> Workers::close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    std::vector<QThreadPool*> out;
    for (auto& [priority, threads] : threads_) out.push_back(threads.get());
    return out;
}

void Workers::abandonBusy() {
    std::lock_guard lock(mutex_);
    // Destroying a QThreadPool waits for its tasks without a bound: the sets still busy
    // are left in place.
    for (auto it = threads_.begin(); it != threads_.end();) {
        if (it->second->waitForDone(0)) {
            ++it;
        } else {
            static_cast<void>(it->second.release());
            it = threads_.erase(it);
        }
    }
}

}  // namespace detail

namespace {
// The worker threads and priority of the calling thread (TaskPool::currentWorkers).
thread_local std::shared_ptr<detail::Workers> currentPoolWorkers;
thread_local QThread::Priority currentPoolPriority = QThread::NormalPriority;
}  // namespace

std::shared_ptr<detail::Workers> TaskPool::currentWorkers() { return currentPoolWorkers; }

QThread::Priority TaskPool::currentPriority() { return currentPoolPriority; }

TaskPool::ThreadScope::ThreadScope(TaskPool& pool, QThread::Priority priority) : ThreadScope(pool.workers_, priority) {}

TaskPool::ThreadScope::ThreadScope(std::shared_ptr<detail::Workers> workers, QThread::Priority priority)
    : previous_(std::exchange(currentPoolWorkers, std::move(workers))),
      previousPriority_(std::exchange(currentPoolPriority, priority)) {}

TaskPool::ThreadScope::~ThreadScope() {
    currentPoolWorkers = std::move(previous_);
    currentPoolPriority = previousPriority_;
}

TaskPool::TaskPool(QObject* parent)
    : QObject(parent), running_(std::make_shared<Running>()), workers_(std::make_shared<detail::Workers>()) {}

TaskPool::~TaskPool() {
    // After a shutdown its bound was the exit's one: stop anything left, wait no more.
    if (shutdown(shutDown_ ? std::chrono::milliseconds(0) : exitBound)) return;
    qWarning("TaskPool: tasks ignored their stop within the exit's bound; leaving them to end on their own");
    workers_->abandonBusy();
}

int TaskPool::threadsPerPriority() { return std::max(1, QThread::idealThreadCount()); }

bool TaskPool::start(std::stop_source stop, std::function<void(std::stop_token)> work, QThread::Priority priority) {
    std::optional<quint64> id;
    {
        std::lock_guard lock(running_->mutex);
        if (!running_->closed) {
            id = running_->next++;
            running_->tasks.emplace(*id, stop);
        }
    }
    if (!id) {
        stop.request_stop();
        return false;
    }
    const auto job = [workers = std::weak_ptr<detail::Workers>(workers_), priority, running = running_, id = *id, stop,
                      work = std::move(work)] {
        struct Leave {
            Running& running;
            quint64 id;
            ~Leave() {
                std::lock_guard lock(running.mutex);
                running.tasks.erase(id);
            }
        } leave{*running, id};
        // The task's parallel loops borrow this pool's threads.
        const ThreadScope scope(workers.lock(), priority);
        try {
            work(stop.get_token());
        } catch (const std::exception& e) {
            qWarning("TaskPool: a task failed: %s", e.what());
        } catch (...) {
            qWarning("TaskPool: a task failed with an unknown exception");
        }
    };
    if (workers_->start(job, priority)) return true;
    // Shut down meanwhile: the task never runs.
    {
        std::lock_guard lock(running_->mutex);
        running_->tasks.erase(*id);
    }
    stop.request_stop();
    return false;
}

bool TaskPool::shutdown(std::chrono::milliseconds bound) {
    // From here on nothing starts: a task or loop helper still queued runs, and leaves its
    // work undone as its stop or the closed set tells it.
    const std::vector<QThreadPool*> pools = workers_->close();
    std::vector<std::stop_source> stops;
    {
        std::lock_guard lock(running_->mutex);
        running_->closed = true;
        for (const auto& [id, stop] : running_->tasks) stops.push_back(stop);
    }
    // Outside the lock: stop callbacks run here, and may take their time. Every task is
    // asked to stop before any is waited for.
    for (std::stop_source& stop : stops) stop.request_stop();

    shutDown_ = true;
    const QDeadlineTimer deadline(std::clamp(bound, std::chrono::milliseconds(0), std::chrono::milliseconds(INT_MAX)),
                                  Qt::PreciseTimer);
    bool all = true;
    for (QThreadPool* threads : pools) all = threads->waitForDone(static_cast<int>(deadline.remainingTime())) && all;
    return all;
}

namespace detail {

bool finish(SlotState& state, quint64 generation, const std::stop_token& stop) {
    if (state.generation != generation) return false;  // superseded or cancelled
    state.running = false;
    return !stop.stop_requested();  // stopped by the pool's shutdown
}

void reportFailure(SlotState& state, const QString& what) {
    if (state.failed) state.failed(what);
    else qWarning("TaskSlot: a task failed: %s", qUtf8Printable(what));
}

namespace {
// Ends the current request: stop, and a new generation that no task belongs to.
void supersede(SlotState& state) {
    state.stop.request_stop();
    state.stop = std::stop_source(std::nostopstate);
    ++state.generation;
    state.running = false;
}
}  // namespace

}  // namespace detail

TaskSlot::TaskSlot(TaskPool& pool, QObject* owner, QThread::Priority priority)
    : pool_(pool), priority_(priority), state_(std::make_shared<detail::SlotState>()) {
    Q_ASSERT(owner);
    state_->owner = owner;
    // Runs in the owner's destructor, before its pending queued calls are discarded.
    ownerGone_ = QObject::connect(owner, &QObject::destroyed, [state = state_] {
        detail::supersede(*state);
        std::lock_guard lock(state->mutex);
        state->owner = nullptr;
    });
}

TaskSlot::~TaskSlot() {
    QObject::disconnect(ownerGone_);
    cancel();
    std::lock_guard lock(state_->mutex);
    state_->owner = nullptr;
}

void TaskSlot::cancel() { detail::supersede(*state_); }

void TaskSlot::onFailure(std::function<void(const QString&)> failed) { state_->failed = std::move(failed); }

TaskSlot::Request TaskSlot::begin() {
    detail::supersede(*state_);
    state_->stop = std::stop_source();
    state_->running = true;
    return {state_->generation, state_->stop};
}

void TaskSlot::launch(const Request& request, std::function<void(std::stop_token)> job) {
    if (!pool_.start(request.stop, std::move(job), priority_)) state_->running = false;
}

}  // namespace vantrel::platform

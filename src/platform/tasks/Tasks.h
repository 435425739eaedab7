#pragma once
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <vector>

class QRunnable;
class QThreadPool;

namespace vantrel::platform {

// Background work for the models.
//
// A TaskPool runs tasks on worker threads and can stop them all: every task carries a
// std::stop_source, which shutdown() requests before it waits, with a bound, for the tasks
// to end. A TaskSlot stands for one kind of request of one model ("measure the trash bins",
// "list this folder of the space map"): starting a request supersedes the slot's previous
// one.
//
// The program has one pool, created by its entry before the models and shut down by it at
// exit; every model binds its slots to that pool, which the model is given when it is
// built (a test gives it a pool of its own or of the test program). Many slots of many
// owners share the pool; for each priority it runs at most as many tasks at once as the
// machine has cores, and queues the rest.
//
// A slot guarantees:
// - a superseded or cancelled request has its stop requested, and its result and progress
//   are never delivered, not even those already on their way to the owner;
// - `done` and `progress` run on the owner's thread, through queued calls, in the order the
//   task produced them (every progress before the result);
// - once the owner is destroyed nothing is delivered and no task touches it, so nothing can
//   crash: the owner is reached only through the slot, under a lock the owner's destruction
//   takes, and each queued call is guarded by a QPointer;
// - destroying the slot or its owner stops the slot's request and never waits for it, so a
//   model (or a page) goes at once, before the pool, while its tasks end on their own; the
//   other slots of the pool are not touched;
// - a request stopped by the pool's shutdown delivers nothing either;
// - a request stopped while still queued does not run its work at all;
// - a work that ends by an exception (std::bad_alloc from one outside file, say) ends its
//   request only: the exception is caught on the worker, nothing of the request is
//   delivered but the failure, which reaches the owner's thread under the rule of `done`
//   (see TaskSlot::onFailure). Nothing a task throws ends the program.
//
// Shutting the pool down requests the stop of every task, of every slot and priority,
// before it waits for any of them; then it waits for all of them within one bound. At the
// program's exit that is the only wait: the pool's destruction after a shutdown waits no
// more.
//
// The work runs on another thread: it captures values only, never the owner's `this`, and
// watches its stop token in long loops and waits. `done` and `progress` may use the owner.
//
// Parallel loops (ParallelFor.h) borrow the pool's threads: the helpers of a task's loop
// run on the pool's worker threads, so the pool's shutdown waits for them too, and a loop
// that starts after it runs on its caller's thread alone.

namespace detail {

// The pool's worker threads, one set per priority, shared with the tasks and the parallel
// loops that run on them (a task may outlive the pool). Any thread may use it.
class Workers {
public:
    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    // Queues `runnable` for a thread of `priority`; false once the pool has shut down.
    bool start(QRunnable* runnable, QThread::Priority priority);
    bool start(std::function<void()> job, QThread::Priority priority);
    // Takes a queued runnable back before it starts.
    bool takeBack(QRunnable* runnable, QThread::Priority priority);
    bool closed() const;
    // Starts nothing from now on; the thread sets to wait for.
    std::vector<QThreadPool*> close();
    // After a shutdown that timed out: the sets still busy are left to their threads.
    void abandonBusy();

private:
    QThreadPool& threadsFor(QThread::Priority priority);  // mutex_ held

    mutable std::mutex mutex_;
    bool closed_ = false;
    // Each thread started with its priority and never changed: on Linux a thread lowered
    // to idle priority cannot be raised again without privileges, so lowering a shared
    // thread for one task would slow every later one.
    std::map<QThread::Priority, std::unique_ptr<QThreadPool>> threads_;
};

}  // namespace detail
//
// Both classes are used from the thread they were created on (the main thread, for models);
// only the work runs elsewhere. The pool outlives its slots (create it before the models).

class TaskPool : public QObject {
    Q_OBJECT
public:
    explicit TaskPool(QObject* parent = nullptr);
    // Shuts down with exitBound, unless a shutdown came first: its bound was the exit's,
    // and the destruction waits no more. Tasks still running are left to end on their own
    // threads instead of holding up the exit; they hold nothing of the pool.
    ~TaskPool() override;

    static constexpr std::chrono::milliseconds exitBound = std::chrono::seconds(5);

    // Runs work(stop.get_token()) on a worker thread of the given priority; shutdown()
    // requests `stop`. Once the pool has shut down, runs nothing, requests `stop` and
    // returns false. An exception that leaves the work is caught and logged.
    bool start(std::stop_source stop, std::function<void(std::stop_token)> work,
               QThread::Priority priority = QThread::NormalPriority);

    // Requests stop on every task started and not finished (queued ones included), starts
    // nothing from then on, and only then waits at most `bound`, in all, for the tasks to
    // end. Returns whether they all ended.
    bool shutdown(std::chrono::milliseconds bound);

    // The most tasks of one priority that run at once: the number of cores.
    static int threadsPerPriority();

    // The worker threads of the calling thread's pool, for its parallel loops: the pool
    // whose worker runs it, or the one a ThreadScope on it names; none on any other thread.
    // With the priority of the calling thread's set.
    static std::shared_ptr<detail::Workers> currentWorkers();
    static QThread::Priority currentPriority();

    // While alive, the calling thread counts as one of the pool's threads of `priority`
    // for the parallel loops it runs: work done outside any task (a benchmark, a test)
    // borrows the pool's threads as a task does. Scopes nest; each restores the one before.
    class ThreadScope {
    public:
        explicit ThreadScope(TaskPool& pool, QThread::Priority priority = QThread::NormalPriority);
        ThreadScope(std::shared_ptr<detail::Workers> workers, QThread::Priority priority);
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;

    private:
        std::shared_ptr<detail::Workers> previous_;
        QThread::Priority previousPriority_;
    };

private:
    struct Running;

    std::shared_ptr<Running> running_;
    bool shutDown_ = false;
    std::shared_ptr<detail::Workers> workers_;
};

namespace detail {

// What a slot shares with its tasks. `generation`, `running` and `stop` belong to the
// owner's thread; tasks use `owner` only, under `mutex`.
struct SlotState {
    quint64 generation = 0;
    bool running = false;
    std::stop_source stop{std::nostopstate};
    std::function<void(const QString&)> failed;  // owner's thread
    std::mutex mutex;
    QObject* owner = nullptr;  // cleared when the slot or the owner goes
};

// Queues `call` to run on the owner's thread; dropped when the owner is gone.
template <typename F>
void post(SlotState& state, F&& call) {
    std::lock_guard lock(state.mutex);
    if (!state.owner) return;
    QMetaObject::invokeMethod(
        state.owner,
        [guard = QPointer<QObject>(state.owner), call = std::forward<F>(call)]() mutable {
            if (guard) call();
        },
        Qt::QueuedConnection);
}

// On the owner's thread, when a task has ended: whether its result is to be delivered.
bool finish(SlotState& state, quint64 generation, const std::stop_token& stop);

// On the owner's thread: a delivered request whose work threw `what`.
void reportFailure(SlotState& state, const QString& what);

// Runs `job`, catching what it throws: the text of the exception, or nothing when it
// returned (its result then in `result`).
template <typename R, typename Job>
std::optional<QString> runCaught(Job& job, std::stop_token stop, std::optional<R>& result) {
    try {
        result.emplace(job(stop));
        return std::nullopt;
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

// The type of the single parameter of a non-generic callable.
template <typename F>
struct SoleParameter : SoleParameter<decltype(&F::operator())> {};
template <typename R, typename A>
struct SoleParameter<R (*)(A)> {
    using type = std::decay_t<A>;
};
template <typename C, typename R, typename A>
struct SoleParameter<R (C::*)(A)> {
    using type = std::decay_t<A>;
};
template <typename C, typename R, typename A>
struct SoleParameter<R (C::*)(A) const> {
    using type = std::decay_t<A>;
};
template <typename C, typename R, typename A>
struct SoleParameter<R (C::*)(A) noexcept> {
    using type = std::decay_t<A>;
};
template <typename C, typename R, typename A>
struct SoleParameter<R (C::*)(A) const noexcept> {
    using type = std::decay_t<A>;
};

}  // namespace detail

class TaskSlot {
public:
    // Tasks run at `priority`; results go to `owner`, which lives on this thread.
    TaskSlot(TaskPool& pool, QObject* owner, QThread::Priority priority = QThread::NormalPriority);
    ~TaskSlot();  // cancels
    TaskSlot(const TaskSlot&) = delete;
    TaskSlot& operator=(const TaskSlot&) = delete;

    // Supersedes the current request and runs work(std::stop_token) -> R on a worker; then
    // done(R) on the owner's thread, unless the request was superseded or stopped by then.
    // Work and done are copyable; R is movable.
    template <typename Work, typename Done>
    void start(Work work, Done done) {
        const Request request = begin();
        launch(
            request, [work = std::move(work)](std::stop_token stop) mutable { return work(stop); }, std::move(done));
    }

    // The same, with progress: the work is work(std::stop_token, const std::function<void(P)>&
    // report) -> R, and each report(p) becomes progress(p) on the owner's thread under the
    // same rule. P is the type of progress's single parameter.
    template <typename Work, typename Progress, typename Done>
    void start(Work work, Progress progress, Done done) {
        using P = typename detail::SoleParameter<std::decay_t<Progress>>::type;
        const Request request = begin();
        const std::function<void(P)> report = [state = state_, generation = request.generation,
                                               stop = request.stop.get_token(),
                                               shown = std::make_shared<Progress>(std::move(progress))](P p) {
            if (stop.stop_requested()) return;
            detail::post(*state, [state, generation, stop, shown, p = std::move(p)]() mutable {
                if (state->generation == generation && !stop.stop_requested()) (*shown)(std::move(p));
            });
        };
        launch(
            request, [work = std::move(work), report](std::stop_token stop) mutable { return work(stop, report); },
            std::move(done));
    }

    // Supersedes the current request without starting another.
    void cancel();

    // What the owner does when the work of a request ends by an exception instead of a
    // result: failed(what) on the owner's thread, under the rule of `done` (never for a
    // superseded or stopped request), in its place; the slot is then no longer running.
    // Without it, the failure is logged. Owner's thread.
    void onFailure(std::function<void(const QString& what)> failed);

    // Whether a request is current and its end has not yet reached the owner. Owner's thread.
    bool running() const { return state_->running; }
    // Increased by every start and cancel. Owner's thread.
    quint64 generation() const { return state_->generation; }

private:
    struct Request {
        quint64 generation;
        std::stop_source stop;
    };
    Request begin();
    void launch(const Request& request, std::function<void(std::stop_token)> job);

    template <typename Job, typename Done>
    void launch(const Request& request, Job job, Done done) {
        using R = std::invoke_result_t<Job&, std::stop_token>;
        static_assert(!std::is_void_v<R>, "the work returns its result");
        launch(request, [state = state_, generation = request.generation, job = std::move(job),
                         done = std::move(done)](std::stop_token stop) mutable {
            std::optional<R> result;
            std::optional<QString> failure;
            if (!stop.stop_requested()) failure = detail::runCaught<R>(job, stop, result);  // stopped while queued: skip it
            detail::post(*state, [state, generation, stop, done = std::move(done), result = std::move(result),
                                  failure = std::move(failure)]() mutable {
                if (!detail::finish(*state, generation, stop)) return;
                if (result) done(std::move(*result));
                else if (failure) detail::reportFailure(*state, *failure);
            });
        });
    }

    TaskPool& pool_;
    QThread::Priority priority_;
    std::shared_ptr<detail::SlotState> state_;
    QMetaObject::Connection ownerGone_;
};

}  // namespace vantrel::platform

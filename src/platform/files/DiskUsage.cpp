#include "platform/files/DiskUsage.h"

#include "platform/files/FolderReader.h"
#include "platform/files/MountBoundary.h"
#include "platform/files/PathInside.h"
#include "platform/tasks/ParallelFor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace vantrel::platform {

namespace {

std::atomic<bool> foundFilesByLength{false};

// Where in find's order an entry comes: the position of each folder on the way in its
// parent's listing. Comparing two keys as sequences gives the depth-first order, each
// folder before its contents.
using Order = std::vector<quint32>;

struct LinkKey {
    dev_t dev;
    ino_t ino;
    bool operator==(const LinkKey&) const = default;
};
struct LinkKeyHash {
    size_t operator()(const LinkKey& k) const noexcept {
        return std::hash<quint64>()(static_cast<quint64>(k.ino) * 1000003u ^ static_cast<quint64>(k.dev));
    }
};

// One measurement under way: a path whose tree is being added up.
struct Accumulator {
    QByteArray path;
    bool wantBlockers = false;
    bool reportable = false;        // an inside path or a child, handed to partDone
    std::atomic<qint64> blocks{0};  // of 512 bytes
    std::atomic<bool> incomplete{false};
    std::atomic<int> pending{0};  // folders of its tree waiting or being read
    // Guarded by the walk's `detail` mutex.
    std::unique_ptr<std::unordered_set<LinkKey, LinkKeyHash>> links;
    std::vector<std::pair<Order, Accumulator*>> foreign;
    std::optional<std::pair<Order, QByteArray>> readOnly;
};

struct Active {
    Accumulator* acc;
    bool pruned;  // inside another user's folder: no more blockers for this measurement
};

// The most folder descriptors the walks of the process keep open at once for the
// sub-folders waiting in their queues; past it, a sub-folder is opened by its path when its
// turn comes, so that walks side by side stay well below the limit of open descriptors.
constexpr int heldFolders = 256;
std::atomic<int> foldersHeld{0};

// A folder's descriptor, shared by the pieces of its listing and by its sub-folders waiting
// in the queue, which are opened through it (at any depth, whatever the length of their
// path). Counted in foldersHeld.
struct SharedFolder {
    explicit SharedFolder(FolderHandle h) : handle(std::move(h)) {
        foldersHeld.fetch_add(1, std::memory_order_relaxed);
    }
    ~SharedFolder() { foldersHeld.fetch_sub(1, std::memory_order_relaxed); }
    SharedFolder(const SharedFolder&) = delete;
    SharedFolder& operator=(const SharedFolder&) = delete;
    FolderHandle handle;
};

// A folder whose names have been read, shared by the threads that examine its entries.
struct OpenFolder {
    std::shared_ptr<SharedFolder> folder;
    QByteArray path;
    std::vector<Active> active;
    Order order;
    bool partsBelow = false;
    bool isRoot = false;
    std::string names;            // each name followed by a NUL
    std::vector<quint32> starts;  // where each name begins
    int fd() const { return folder->handle.fd(); }
};

class TreeWalk;

struct Task {
    TreeWalk* walk;
    QByteArray path;
    dev_t dev;
    ino_t ino;
    std::vector<Active> active;
    Order order;
    bool partsBelow;  // an inside path lies below this folder
    bool isRoot;
    // Set for a piece of a large folder already read: its entries [begin, end).
    std::shared_ptr<OpenFolder> folder = {};
    size_t begin = 0;
    size_t end = 0;
    // The folder this one lies in, held open to open this one through; none for the root
    // and when the walks hold enough descriptors already.
    std::shared_ptr<SharedFolder> parent = {};
};

// Entries examined by one thread at a time; a larger folder is shared out in pieces.
constexpr size_t piece = 256;

qint64 kbOf(qint64 blocks) { return (blocks + 1) / 2; }

QByteArray join(const QByteArray& folder, const char* name) {
    QByteArray out = folder;
    if (!out.endsWith('/')) out += '/';
    out += name;
    return out;
}

// A stopped measurement: incomplete, without a size or parts.
UsageResult stopped(const QByteArray& path, bool isDirectory = false) {
    return {{path, {}, isDirectory, false, {}}, {}};
}

// The threads that walk one or several trees together: one queue of folders, taken depth
// first, so that no thread waits while any walk has a folder left. The caller walks, and
// borrows helpers from the task pool's background threads, which give way to the threads
// people wait on (the window's above all): a walk keeps every core busy, and painting must
// not wait behind it.
class Crew {
public:
    // `maxThreads` is asked for only when helpers are wanted.
    explicit Crew(std::function<int()> maxThreads) : maxThreads_(std::move(maxThreads)) {}
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    void push(std::vector<Task>& tasks);

    // Returns when every folder queued is done and no helper is still in the crew. The
    // caller reads the first folders alone: a small tree is walked without a helper, and
    // helpers are borrowed only while folders are still waiting after that. A helper that
    // starts after the last folder finds nothing to do and leaves at once.
    void run() {
        if (walkAlone()) return;
        parallelForInBackground(maxThreads_(), [this](int) { work(); });
    }

private:
    void work();
    bool walkAlone();

    std::function<int()> maxThreads_;
    std::mutex queueMutex_;  // queue_, busy_
    std::condition_variable ready_;
    std::vector<Task> queue_;
    int busy_ = 0;
};

// One request's walk, its folders read by a crew.
class TreeWalk {
public:
    using Finished = std::function<void(const UsageResult&)>;

    TreeWalk(const UsageRequest& request, std::stop_token stop, Crew& crew, Finished finished)
        : request_(request), stop_(std::move(stop)), crew_(crew), finished_(std::move(finished)) {
        needOrder_ = request.root.blockers;
        const QByteArray rootPrefix = request.root.path.endsWith('/') ? request.root.path : request.root.path + '/';
        for (const UsageTarget& t : request.inside) {
            if (!isInside(t.path, request.root.path)) continue;
            inside_.insert(t.path, t.blockers);
            needOrder_ = needOrder_ || t.blockers;
            // Every folder on the way, the root included, has an inside path below it.
            for (qsizetype slash = t.path.lastIndexOf('/'); slash >= rootPrefix.size() - 1;
                 slash = t.path.lastIndexOf('/', slash - 1)) {
                ancestors_.insert(slash == 0 ? QByteArray("/") : t.path.left(slash));
                if (slash == 0) break;
            }
        }
        ancestors_.insert(request.root.path);
        for (const QByteArray& skipped : request.skipFolders) skip_.insert(skipped);
    }

    // Examines the root and queues it; a root that is no folder is measured at once.
    void start() {
        struct stat st {};
        if (::fstatat(AT_FDCWD, request_.root.path.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            UsageResult out;
            out.root.path = request_.root.path;
            finish(std::move(out));
            return;
        }
        rootDev_ = st.st_dev;
        rootIsDirectory_ = S_ISDIR(st.st_mode);
        rootIsLink_ = S_ISLNK(st.st_mode);
        root_ = newAccumulator(request_.root.path, request_.root.blockers, false);
        root_->blocks = st.st_blocks;
        if (!rootIsDirectory_) {
            finish(result());
            return;
        }
        rootMount_ = mountPlaceAt(AT_FDCWD, request_.root.path.constData());
        me_ = ::getuid();
        Task t{this, request_.root.path, st.st_dev, st.st_ino, {}, {}, !inside_.isEmpty(), true};
        t.active.push_back({root_, false});
        addBlockers(t.active, t.active.size() - 1, st, t.path, t.order);
        std::vector<Task> first;
        first.push_back(std::move(t));
        push(first);
    }

    void read(Task& t);

    UsageResult takeResult() { return std::move(result_); }

private:
    // The walk's figures once its last folder is done.
    UsageResult result() {
        if (stop_.stop_requested()) return stopped(request_.root.path, rootIsDirectory_);
        UsageResult out;
        out.root = measured(*root_, rootIsDirectory_);
        out.root.isLink = rootIsLink_;
        std::lock_guard lock(detail_);
        out.parts = parts_;
        return out;
    }

    void finish(UsageResult out) {
        result_ = std::move(out);
        if (finished_) finished_(result_);
    }

    void push(std::vector<Task>& tasks) {
        for (const Task& t : tasks)
            for (const Active& a : t.active) a.acc->pending.fetch_add(1);
        crew_.push(tasks);
    }

    Accumulator* newAccumulator(const QByteArray& path, bool blockers, bool reportable) {
        std::lock_guard lock(detail_);
        Accumulator& a = accumulators_.emplace_back();
        a.path = path;
        a.wantBlockers = blockers;
        a.reportable = reportable;
        return &a;
    }

    MeasuredUsage measured(Accumulator& a, bool isDirectory) {
        MeasuredUsage m;
        m.path = a.path;
        m.usage = {kbOf(a.blocks), !a.incomplete};
        m.isDirectory = isDirectory;
        if (a.wantBlockers) {
            std::lock_guard lock(detail_);
            std::sort(a.foreign.begin(), a.foreign.end(),
                      [](const auto& x, const auto& y) { return x.first < y.first; });
            for (const auto& [order, f] : a.foreign) {
                m.blockers.foreign << f->path;
                m.blockers.foreignUsage << DiskUsage{kbOf(f->blocks), !f->incomplete};
            }
            if (a.readOnly) m.blockers.readOnly = a.readOnly->second;
        }
        return m;
    }

    void report(MeasuredUsage m) {
        if (stop_.stop_requested()) return;
        {
            std::lock_guard lock(detail_);
            parts_ << m;
        }
        if (request_.partDone) request_.partDone(m);
    }

    // A folder of the tree is done with: measurements whose last folder it was are complete.
    // The root is in every folder's list, first; it is released last, so that when its last
    // folder is done every other measurement of the walk has been reported, by whichever
    // thread finished it, and the walk is complete.
    void release(const std::vector<Active>& active) {
        for (auto a = active.rbegin(); a != active.rend(); ++a) {
            if (a->acc->pending.fetch_sub(1) != 1) continue;
            if (a->acc == root_)
                finish(result());
            else if (a->acc->reportable)
                report(measured(*a->acc, true));
        }
    }

    void failed(const QByteArray& path, const std::vector<Active>& active) {
        if (!request_.toleratedErrorPart.isEmpty() && path.contains(request_.toleratedErrorPart)) return;
        for (const Active& a : active) a.acc->incomplete = true;
    }

    // Adds a file's blocks to a measurement; a file with several links counts once in it.
    void add(Accumulator& acc, const struct stat& st, qint64& sum) {
        if (!S_ISDIR(st.st_mode) && st.st_nlink > 1) {
            std::lock_guard lock(detail_);
            if (!acc.links) acc.links = std::make_unique<std::unordered_set<LinkKey, LinkKeyHash>>();
            if (!acc.links->insert({st.st_dev, st.st_ino}).second) return;
        }
        sum += st.st_blocks;
    }

    // The folder `st` at `path` for the measurements from `from` on in `active`: another
    // user's folder is a blocker that is not looked into further for them, the first
    // read-only one of the user's own is noted. A blocker is measured on its own.
    void addBlockers(std::vector<Active>& active, size_t from, const struct stat& st, const QByteArray& path,
                     const Order& order) {
        Accumulator* foreign = nullptr;
        const size_t n = active.size();
        for (size_t i = from; i < n; ++i) {
            Active& a = active[i];
            if (!a.acc->wantBlockers || a.pruned) continue;
            if (st.st_uid != me_) {
                if (!foreign) {
                    foreign = newAccumulator(path, false, false);
                    foreign->blocks = st.st_blocks;
                }
                std::lock_guard lock(detail_);
                a.acc->foreign.emplace_back(order, foreign);
                a.pruned = true;
            } else if ((st.st_mode & S_IWUSR) == 0) {
                std::lock_guard lock(detail_);
                if (!a.acc->readOnly || order < a.acc->readOnly->first) a.acc->readOnly.emplace(order, path);
            }
        }
        if (foreign) active.push_back({foreign, true});
    }

    // Examines the entries [begin, end) of a folder read: adds them up and queues the
    // folders among them.
    void examine(const OpenFolder& f, size_t begin, size_t end);

    const UsageRequest& request_;
    std::stop_token stop_;
    Crew& crew_;
    Finished finished_;
    bool needOrder_ = false;
    dev_t rootDev_ = 0;
    std::optional<MountPlace> rootMount_;
    bool rootIsDirectory_ = false;
    bool rootIsLink_ = false;
    uid_t me_ = 0;
    Accumulator* root_ = nullptr;
    QHash<QByteArray, bool> inside_;  // path → blockers asked for
    QSet<QByteArray> ancestors_;
    QSet<QByteArray> skip_;  // folders neither counted nor entered
    UsageResult result_;

    std::mutex detail_;  // accumulators_, link sets, blockers, parts_
    std::deque<Accumulator> accumulators_;
    QList<MeasuredUsage> parts_;
};

void Crew::push(std::vector<Task>& tasks) {
    if (tasks.empty()) return;
    std::lock_guard lock(queueMutex_);
    for (Task& t : tasks) queue_.push_back(std::move(t));
    tasks.clear();
    ready_.notify_all();
}

// Folders (or pieces of large ones) the caller reads before it borrows helpers.
constexpr int readsAlone = 64;

// Reads folders on the caller's thread alone, up to readsAlone of them; whether none is left.
bool Crew::walkAlone() {
    for (int n = 0; n < readsAlone; ++n) {
        std::unique_lock lock(queueMutex_);
        if (queue_.empty()) return true;
        Task t = std::move(queue_.back());
        queue_.pop_back();
        lock.unlock();
        t.walk->read(t);
    }
    std::lock_guard lock(queueMutex_);
    return queue_.empty();
}

void Crew::work() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        ready_.wait(lock, [this] { return !queue_.empty() || busy_ == 0; });
        if (queue_.empty()) return;
        Task t = std::move(queue_.back());  // depth first: fewer folders wait at once
        queue_.pop_back();
        ++busy_;
        lock.unlock();
        t.walk->read(t);
        lock.lock();
        --busy_;
        if (busy_ == 0 && queue_.empty()) ready_.notify_all();
    }
}

void TreeWalk::read(Task& t) {
    if (t.folder) {
        examine(*t.folder, t.begin, t.end);
        return;
    }
    if (stop_.stop_requested()) {
        release(t.active);
        return;
    }
    // Opened through the folder it lies in when that is held, else by its path.
    // A mount that came in its place since it was examined is not entered either.
    const Mounts mounts = request_.crossFileSystems ? Mounts::cross : Mounts::stay;
    FolderHandle opened = t.parent ? openChildFolder(t.parent->handle.fd(),
                                                     t.path.constData() + t.path.lastIndexOf('/') + 1,
                                                     FolderUse::list, mounts)
                                   : openFolderPath(t.path);
    t.parent.reset();
    struct stat self {};
    std::optional<FolderReader> reader;
    if (opened.isOpen() && ::fstat(opened.fd(), &self) == 0 && self.st_dev == t.dev && self.st_ino == t.ino)
        reader.emplace(opened.fd());
    if (!reader || !reader->isOpen()) {
        // Not readable, or no longer the folder that was examined: its own blocks are
        // counted, its contents are not.
        failed(t.path, t.active);
        release(t.active);
        return;
    }
    auto f = std::make_shared<OpenFolder>();
    f->folder = std::make_shared<SharedFolder>(std::move(opened));
    f->path = std::move(t.path);
    f->active = std::move(t.active);
    f->order = std::move(t.order);
    f->partsBelow = t.partsBelow;
    f->isRoot = t.isRoot;
    while (const char* name = reader->next()) {
        if (stop_.stop_requested()) break;
        f->starts.push_back(static_cast<quint32>(f->names.size()));
        f->names.append(name);
        f->names.push_back('\0');
    }
    const int readError = reader->error();
    reader.reset();
    if (readError != 0) failed(f->path, f->active);
    const size_t n = f->starts.size();
    if (n <= piece) {
        examine(*f, 0, n);
        return;
    }
    std::vector<Task> pieces;
    for (size_t begin = 0; begin < n; begin += piece)
        pieces.push_back(
            {this, f->path, t.dev, t.ino, f->active, {}, false, false, f, begin, std::min(n, begin + piece)});
    push(pieces);
    release(f->active);
}

void TreeWalk::examine(const OpenFolder& f, size_t begin, size_t end) {
    std::vector<qint64> sums(f.active.size(), 0);
    std::vector<Task> children;
    for (size_t position = begin; position < end; ++position) {
        if (stop_.stop_requested()) break;
        const char* name = f.names.data() + f.starts[position];
        struct stat st {};
        if (::fstatat(f.fd(), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            failed(join(f.path, name), f.active);
            continue;
        }
        // Another file system: not entered, not counted, unless the request crosses them.
        if (st.st_dev != rootDev_ && !request_.crossFileSystems) continue;
        const bool isDir = S_ISDIR(st.st_mode);
        // Nor is another mount of any kind, a bind mount of this file system included.
        if (isDir && !request_.crossFileSystems) {
            const auto mount = mountPlaceAt(f.fd(), name);
            if (!mount) {
                failed(join(f.path, name), f.active);
                continue;
            }
            if (rootMount_ && entersOtherMount(*rootMount_, *mount)) continue;
        }
        QByteArray path;
        if (isDir && !skip_.isEmpty()) {
            path = join(f.path, name);
            if (skip_.contains(path)) continue;
        }
        for (size_t i = 0; i < f.active.size(); ++i) add(*f.active[i].acc, st, sums[i]);
        if (request_.fileFound && S_ISREG(st.st_mode)) {
            qint64 occupied = qint64(st.st_blocks) * 512;
            if (foundFilesByLength.load(std::memory_order_relaxed)) occupied = std::max(occupied, qint64(st.st_size));
            if (occupied > request_.filesAbove)
                request_.fileFound({join(f.path, name), occupied, qint64(st.st_atim.tv_sec)});
        }
        bool own = f.isRoot && request_.eachChild;
        bool ownBlockers = false;
        if (!own && f.partsBelow) {
            if (path.isEmpty()) path = join(f.path, name);
            if (const auto it = inside_.constFind(path); it != inside_.constEnd()) {
                own = true;
                ownBlockers = it.value();
            }
        }
        if (own && !isDir) {
            // A file measured on its own: its blocks, once.
            if (path.isEmpty()) path = join(f.path, name);
            report({path, {kbOf(st.st_blocks), true}, false, S_ISLNK(st.st_mode), {}});
            continue;
        }
        if (!isDir) continue;
        if (path.isEmpty()) path = join(f.path, name);
        Task child{this, path, st.st_dev, st.st_ino, {}, {}, false, false};
        if (foldersHeld.load(std::memory_order_relaxed) < heldFolders) child.parent = f.folder;
        child.active.reserve(f.active.size() + 2);
        for (const Active& a : f.active) child.active.push_back(a);
        if (needOrder_) {
            child.order = f.order;
            child.order.push_back(static_cast<quint32>(position));
        }
        if (own) {
            Accumulator* acc = newAccumulator(path, ownBlockers, true);
            acc->blocks = st.st_blocks;
            child.active.push_back({acc, false});
        }
        if (needOrder_) addBlockers(child.active, 0, st, path, child.order);
        child.partsBelow = f.partsBelow && ancestors_.contains(path);
        children.push_back(std::move(child));
        if (children.size() >= 32) push(children);
    }
    if (stop_.stop_requested()) {
        for (const Active& a : f.active) a.acc->incomplete = true;
    }
    for (size_t i = 0; i < f.active.size(); ++i) f.active[i].acc->blocks.fetch_add(sums[i]);
    push(children);
    release(f.active);
}

// The threads a set of requests may use: the most any of them allows, at most one per core.
int crewSize(const QList<UsageRequest>& requests) {
    const int cores = std::max(1, QThread::idealThreadCount());
    int size = 1;
    for (const UsageRequest& r : requests)
        size = std::max(size, r.maxThreads > 0 ? std::min(r.maxThreads, cores) : cores);
    return size;
}

QMutex measurerMutex;
UsageMeasurer& measurerForTesting() {
    static UsageMeasurer m;
    return m;
}

// The walker a test put in place of the real one, if any.
UsageMeasurer fakeMeasurer() {
    QMutexLocker lock(&measurerMutex);
    return measurerForTesting();
}

}  // namespace

QList<UsageResult> measureUsageTogetherDirect(const QList<UsageRequest>& requests, std::stop_token stop,
                                              const WalkFinished& finished) {
    Crew crew([&requests] { return crewSize(requests); });
    std::vector<std::unique_ptr<TreeWalk>> walks;
    walks.reserve(static_cast<size_t>(requests.size()));
    for (qsizetype i = 0; i < requests.size(); ++i) {
        TreeWalk::Finished done;
        if (finished) done = [&finished, i](const UsageResult& r) { finished(i, r); };
        walks.push_back(std::make_unique<TreeWalk>(requests[i], stop, crew, std::move(done)));
    }
    for (const auto& w : walks) w->start();
    crew.run();
    QList<UsageResult> out;
    out.reserve(requests.size());
    for (const auto& w : walks) out << w->takeResult();
    return out;
}

UsageResult measureUsageDirect(const UsageRequest& request, std::stop_token stop) {
    if (stop.stop_requested()) return stopped(request.root.path);
    // A path that is no folder is measured by its own examination, without setting up a walk.
    struct stat st {};
    if (::fstatat(AT_FDCWD, request.root.path.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
        UsageResult out;
        out.root = {request.root.path, {kbOf(st.st_blocks), true}, false, S_ISLNK(st.st_mode), {}};
        return out;
    }
    return measureUsageTogetherDirect({request}, std::move(stop), {}).constFirst();
}

UsageResult measureUsage(const UsageRequest& request, std::stop_token stop) {
    if (stop.stop_requested()) return stopped(request.root.path);
    const UsageMeasurer fake = fakeMeasurer();
    if (fake) return fake(request, std::move(stop));
    return measureUsageDirect(request, std::move(stop));
}

QList<UsageResult> measureUsageTogether(const QList<UsageRequest>& requests, std::stop_token stop,
                                        const WalkFinished& finished) {
    const UsageMeasurer fake = fakeMeasurer();
    if (!fake) return measureUsageTogetherDirect(requests, std::move(stop), finished);
    QList<UsageResult> out;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        out << (stop.stop_requested() ? stopped(requests[i].root.path) : fake(requests[i], stop));
        if (finished) finished(i, out.constLast());
    }
    return out;
}

DiskUsage diskUsage(const QByteArray& path, std::stop_token stop) {
    UsageRequest request;
    request.root.path = path;
    return measureUsage(request, std::move(stop)).root.usage;
}

qint64 kbOfBlocks(qint64 blocks) { return kbOf(blocks); }

void setFoundFilesByLengthForTesting(bool byLength) { foundFilesByLength.store(byLength); }

void setUsageMeasurerForTesting(UsageMeasurer measurer) {
    QMutexLocker lock(&measurerMutex);
    measurerForTesting() = std::move(measurer);
}

}  // namespace vantrel::platform

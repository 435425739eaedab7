#pragma once
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace vantrel {

// Who is changing files.
enum class FileWorker {
    removal,        // the selected findings emptied or moved to the Trash
    trashMove,      // basket entries or large files moved to the Trash
    trashEmptying,  // the trash bins emptied
    relocation,     // a folder moved to an external drive, or a kept backup cleaned
    duplicates,     // duplicate copies moved to the Trash
    uninstaller,    // an application and its leftovers moved to the Trash
    optimizer,      // the optimizer's own file work
    report,         // the storage report written to the file the user chose
};

// The program's one lock "files are changing, and by whom", and the announcement of the
// paths a change touched. At most one change runs at a time: begin() refuses while another
// holds the lock. When a change ends, its lease names the paths it changed (removed, moved
// away, emptied or created) and every part that shows them refreshes itself from
// pathsChanged(); the work that changed them lists no refreshes of its own.
//
// Lives on one thread (the main thread, for the program's instance); a lease may be
// dropped on any thread, and its release then reaches the lock through a queued call.
// Only the runner of file jobs (FileJobs) takes the lock: every change goes through it.
class FileWork : public QObject {
    Q_OBJECT
public:
    // The lock held by one change. Copies share it; it is released, once, by finish() or
    // when the last copy goes (a task dropped on failure, cancel or shutdown releases it
    // with no announcement). An empty lease holds nothing.
    class Lease {
    public:
        Lease() = default;
        bool held() const;
        explicit operator bool() const { return held(); }
        // Releases the lock and, when `changed` is not empty, announces those paths.
        // Does nothing once released.
        void finish(const QStringList& changed = {});

    private:
        friend class FileWork;
        struct Ticket;
        explicit Lease(std::shared_ptr<Ticket> ticket) : ticket_(std::move(ticket)) {}
        std::shared_ptr<Ticket> ticket_;
    };

    using QObject::QObject;
    ~FileWork() override;

    bool busy() const { return owner_.has_value(); }
    const std::optional<FileWorker>& owner() const { return owner_; }

Q_SIGNALS:
    // The lock was taken or released.
    void changed();
    // A change has ended (the lock is already free): the paths it changed.
    void pathsChanged(const QStringList& paths);

private:
    friend class FileJobs;
    friend struct FileWorkTestAccess;

    // Takes the lock for `who`; an empty lease while another change holds it.
    [[nodiscard]] Lease begin(FileWorker who);
    void release(quint64 serial, const QStringList& changed);

    std::optional<FileWorker> owner_;
    quint64 serial_ = 0;  // the lease that holds the lock
};

}  // namespace vantrel

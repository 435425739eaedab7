#pragma once
#include "core/FileJobs.h"
#include "core/MessageLine.h"
#include "duplicates/DupFile.h"
#include "platform/tasks/Tasks.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

// The duplicate finder's model: the folder and minimum size of the search, the groups the
// last search found, the copies the user marked for the Trash, and the one message line.
// It searches and trashes in the background and publishes on the main thread; every
// change is told by changed(). It starts no work when created.
//
// It asks the user through the question port (the confirmation before trashing, the
// folder chooser), and trashes as one of the program's file jobs, whose announcement lets
// the other models' lists and figures follow; a trashing refused because another change
// runs says so in the message line.
class DupVM : public QObject {
    Q_OBJECT
public:
    // `jobs` runs the program's file changes: other changes and trashing exclude each
    // other. The work runs on `pool`, which outlives the model.
    DupVM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent = nullptr);
    ~DupVM() override;

    // ---- state ----
    const QString& root() const { return root_; }
    int minMB() const { return minMB_; }
    const QList<DupGroup>& groups() const { return groups_; }
    bool scanning() const { return scanning_; }
    // The page's one message line: the search's or the trashing's progress, or the newest
    // outcome, which replaces whatever it said before. A search that could not walk every
    // folder, copies left alone, a refused trashing and a reveal that no file manager
    // answered (which the page says there) are warnings. Its changes are the model's too.
    MessageLine& messageLine() { return messageLine_; }
    const MessageLine& messageLine() const { return messageLine_; }
    const QSet<QString>& selected() const { return selected_; }
    bool scanned() const { return scanned_; }
    // The program's file changes: trashing copies is FileWorker::duplicates's, from the
    // confirmed request until it has finished.
    const FileJobs& fileJobs() const { return jobs_; }
    // Whether this model's trashing is that change.
    bool trashing() const { return jobs_.owner() == FileWorker::duplicates; }
    // A search or this model's trashing runs: the folder and the minimum stay as they are.
    bool busy() const { return scanning_ || trashing(); }
    // Whether a search runs that stopScan() can stop.
    bool hasScanTask() const { return scanning_; }

    // The minimum size of the next search, kept within 1 to 1000 MB.
    void setMinMB(int mb);
    // The folder of the next search (what chooseFolder() sets once the user picked one).
    void setRoot(const QString& path);

    // ---- derived figures ----
    qint64 selectedBytes() const;  // the sizes of the selected files
    qint64 totalWasted() const;    // the space the copies beyond each group's first take

    // ---- operations ----
    void chooseFolder();
    void scan();
    // Asks the running search to stop; it ends on its own and publishes its stop.
    void stopScan();
    void selectAllButNewest();
    void toggle(const DupFile& file, const DupGroup& group);
    void trashSelected();

Q_SIGNALS:
    void changed();

private:
    // Moves the selection to the Trash once the user has confirmed.
    void startTrashing();

    FileJobs& jobs_;

    QString root_;
    int minMB_ = 1;
    QList<DupGroup> groups_;
    bool scanning_ = false;
    MessageLine messageLine_;
    QSet<QString> selected_;
    bool scanned_ = false;
    std::stop_source scanStop_{std::nostopstate};

    platform::TaskPool& pool_;
    platform::TaskSlot searching_{pool_, this};
    platform::TaskSlot trashing_{pool_, this};
};

}  // namespace vantrel

#pragma once
#include "duplicates/DupFile.h"
#include "platform/Tasks.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

class VM;

// The duplicate finder's model: the folder and minimum size of the search, the groups the
// last search found, the copies the user marked for the Trash, and the one status text.
// It searches and trashes in the background and publishes on the main thread; every
// change is told by changed(). It starts no work when created.
//
// It asks the user through two handlers that the window gives it (a model shows no
// dialog): the confirmation before trashing and the folder chooser. Without them it
// neither trashes nor changes the folder.
class DupVM : public QObject {
    Q_OBJECT
public:
    // Shows the question; true only when the action button was chosen.
    using Confirm =
        std::function<bool(const QString& title, const QString& message, const QString& button, bool destructive)>;
    // Lets the user pick a folder, starting at `start`; nothing when cancelled.
    using ChooseFolder = std::function<std::optional<QString>(const QString& start)>;

    // `vm` is the engine's model, whose file changes and trashing exclude each other; the
    // work runs on `pool`, which outlives the model.
    DupVM(platform::TaskPool& pool, VM& vm, QObject* parent = nullptr);
    ~DupVM() override;

    void setConfirm(Confirm confirm) { confirm_ = std::move(confirm); }
    void setChooseFolder(ChooseFolder choose) { choose_ = std::move(choose); }

    // ---- state ----
    const QString& root() const { return root_; }
    int minMB() const { return minMB_; }
    const QList<DupGroup>& groups() const { return groups_; }
    bool scanning() const { return scanning_; }
    const QString& progress() const { return progress_; }
    const QSet<QString>& selected() const { return selected_; }
    bool scanned() const { return scanned_; }
    // True from a confirmed request to trash copies until the trashing has finished.
    bool processing() const { return processing_; }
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

protected:
    bool processing_ = false;

private:
    VM& vm_;
    Confirm confirm_;
    ChooseFolder choose_;

    QString root_;
    int minMB_ = 1;
    QList<DupGroup> groups_;
    bool scanning_ = false;
    QString progress_;
    QSet<QString> selected_;
    bool scanned_ = false;
    std::stop_source scanStop_{std::nostopstate};

    platform::TaskPool& pool_;
    platform::TaskSlot searching_{pool_, this};
    platform::TaskSlot trashing_{pool_, this};
};

}  // namespace vantrel

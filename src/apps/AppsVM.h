#pragma once
#include "apps/AppInfo.h"
#include "apps/AppTab.h"
#include "apps/KeyOwners.h"
#include "apps/Leftover.h"
#include "core/FileJobs.h"
#include "core/MessageLine.h"
#include "platform/tasks/Tasks.h"
#include "platform/processes/UserProcesses.h"
#include "processes/QuitWatch.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

struct UninstallOutcome;

// One volume of the application list with its applications' count and size.
struct VolumeStat {
    QString name;
    bool external = false;
    int count = 0;
    qint64 kb = 0;
    bool operator==(const VolumeStat&) const = default;
};

// The uninstaller's model: the installed applications, the page's tab, search and volume
// filter, the selected application with its related files, the leftover search, and the
// outcome of quitting, uninstalling and moving leftovers. It starts no work when created;
// every change is told by changed(). Lists load on the task pool and publish on the main
// thread. Questions go through the question port; files move as the program's file jobs
// (whose announcement refreshes the other models' figures), and a move refused because
// another change runs says so in the message line.
class AppsVM : public QObject {
    Q_OBJECT
public:
    AppsVM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent = nullptr);
    ~AppsVM() override;

    // ---- state ----
    const QList<AppInfo>& apps() const { return apps_; }  // system applications left out
    const std::optional<QDateTime>& loadedAt() const { return loadedAt_; }
    bool loading() const { return loading_; }
    AppTab tab() const { return tab_; }
    const QString& query() const { return query_; }
    const std::optional<QString>& selectedID() const { return selectedID_; }
    const QList<Leftover>& related() const { return related_; }
    bool relatedLoading() const { return relatedLoading_; }
    const QList<Leftover>& leftovers() const { return leftovers_; }
    bool leftLoading() const { return leftLoading_; }
    // The last leftover search could not read the installed packages, so it left out
    // every folder a package may own (the leftovers tab says so).
    bool packagesUnknown() const { return packagesUnknown_; }
    bool showSmall() const { return showSmall_; }
    const std::optional<QString>& volumeFilter() const { return volumeFilter_; }
    // The page's one message line: the outcome of quitting, uninstalling and moving
    // leftovers, the work under way, or a reveal that no file manager answered (which the
    // page says there as a warning). Its changes are the model's too.
    MessageLine& messageLine() { return messageLine_; }
    const MessageLine& messageLine() const { return messageLine_; }
    // The AppStream metadata files the last load left out to keep its read bounded: their
    // applications may lack a publisher.
    int metadataLeftOut() const { return metadataLeftOut_; }
    // What the last load could not read from the package managers (a tool that failed or
    // did not answer within the load's bound), as the applications tab says it; "" when
    // everything was read.
    QString unreadNote() const;
    // The program's file changes: the uninstaller's own (FileWorker::uninstaller) removes
    // an application or leftovers.
    const FileJobs& fileJobs() const { return jobs_; }
    const std::optional<QString>& waitingForQuit() const { return waitingForQuit_; }

    void setTab(AppTab tab);
    void setQuery(const QString& query);
    void setShowSmall(bool on);
    void setVolumeFilter(const std::optional<QString>& volume);
    void setRelatedSelected(const QUuid& id, bool on);
    void setLeftoverSelected(const QUuid& id, bool on);

    // ---- derived ----
    QList<AppInfo> visible() const;
    QList<VolumeStat> volumeStats() const;
    std::optional<AppInfo> selected() const;
    // The selection while the filters show it in the list; nothing once they hide it.
    std::optional<AppInfo> selectedVisible() const;
    QList<Leftover> visibleLeftovers() const;
    int hiddenSelectedCount() const;

    // ---- loading ----
    void load();
    void select(const AppInfo& app);
    void loadLeftovers();
    void clearLeftoverSelection();

    // ---- quitting and uninstalling ----
    // This user's processes that are shown to be the application (see isProcessOf). Reads
    // every process of the user: the model itself reads them on the pool.
    QList<platform::UserProcess> running(const AppInfo& app) const;
    // Asks the processes to quit (their windows through the window manager, else SIGTERM;
    // never SIGKILL), each as `processes` identified it and checked again at the act, and
    // waits, polling; runs `then` once they have all ended.
    void waitToUninstall(const QList<platform::UserProcess>& processes, const AppInfo& info,
                         std::function<void()> then);
    void cancelWaiting();
    // Removes the application as its kind allows, with its selected related files and, of
    // the launcher files the question named (`stated`), those still found at the move. When
    // it runs at the move (read on the pool), nothing moves and the message line says so.
    void uninstall(const AppInfo& info, const QStringList& stated);
    // Moves the selected visible leftovers to the Trash.
    void trashLeftovers();
    // The confirmation before uninstalling (first asking to quit a running application).
    // What it says (the processes that are the application, its launcher files) is read on
    // the pool; the question follows while the application is still the one selected, and
    // each answer acts only while it still is.
    void askUninstall(const AppInfo& info);
    // The confirmation before moving the selected visible leftovers.
    void confirmLeftovers();
    // The command that removes a package or a snap, its name shell-quoted; "" for the
    // other kinds and for a name that fails its grammar (validPackageName).
    static QString removalCommand(const AppInfo& info);
    // What is said of an application whose package name fails its grammar.
    static QString invalidNameText(const AppInfo& info);

    // How often a quitting application is checked and how long it is waited for (tests
    // shorten them).
    void setQuitPolling(std::chrono::milliseconds interval, std::chrono::milliseconds timeout);
    // How long each question of a load to a package manager may take (catalogToolLimit;
    // tests shorten it).
    void setToolLimit(std::chrono::milliseconds limit) { toolLimit_ = limit; }

Q_SIGNALS:
    void changed();

private:
    friend struct AppsVMTestAccess;
    struct UninstallFacts;
    // Reads the facts on the pool, then runs `then` with them while `info` is still the
    // application selected.
    void gatherFacts(const AppInfo& info, std::function<void(const UninstallFacts&)> then);
    // Whether `info` is still the application selected (the same entry, not another one
    // listed at its path since).
    bool sameSelection(const AppInfo& info) const;
    void askWithFacts(const AppInfo& info, const UninstallFacts& facts);
    void endWaiting(bool quit);
    // Publishes an uninstall's outcome; returns the paths it changed.
    QStringList finishUninstall(const AppInfo& info, const UninstallOutcome& out);

    FileJobs& jobs_;
    QList<AppInfo> installed_;  // every application of the last load, system ones included
    QList<AppInfo> apps_;
    std::optional<QDateTime> loadedAt_;
    bool loading_ = false;
    AppTab tab_ = AppTab::all;
    QString query_;
    std::optional<QString> selectedID_;
    QList<Leftover> related_;
    bool relatedLoading_ = false;
    QList<Leftover> leftovers_;
    bool leftLoading_ = false;
    bool packagesUnknown_ = false;
    bool showSmall_ = false;
    std::optional<QString> volumeFilter_;
    MessageLine messageLine_;
    int metadataLeftOut_ = 0;
    bool packagesUnread_ = false;
    bool flatpaksUnread_ = false;
    // Who else goes by the names of the applications' files, read with the last load and
    // shared by every selection's search (nobody's until a load has read them).
    std::shared_ptr<const KeyOwners> owners_ = std::make_shared<const KeyOwners>(KeyOwners::unknown());
    std::chrono::milliseconds toolLimit_;
    std::optional<QString> waitingForQuit_;

    // The quit being awaited: the application's path and what follows it.
    struct Waiting {
        QString path;
        std::function<void()> then;
    };
    std::optional<Waiting> waiting_;
    QuitWatch quitWatch_;

    platform::TaskPool& pool_;
    platform::TaskSlot loadSlot_{pool_, this, QThread::LowPriority};
    platform::TaskSlot relatedSlot_{pool_, this};
    platform::TaskSlot leftSlot_{pool_, this, QThread::LowPriority};
    platform::TaskSlot askSlot_{pool_, this};
    platform::TaskSlot quitSlot_{pool_, this};
    platform::TaskSlot removeSlot_{pool_, this};
};

}  // namespace vantrel

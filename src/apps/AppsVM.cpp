/*
 * Holds the state behind the applications page and carries a removal from question to result. Slow
 * reads run as tasks in slots, and their results are stored by a second callback, which then emits
 * changed(). A removal passes through askUninstall, gatherFacts, askWithFacts, uninstall and
 * finishUninstall; a running application first goes through waitToUninstall and endWaiting, after
 * which the questions start over. The selection may change while a question or read is open, so it
 * is compared again before going on. apps_ is what the page lists, while installed_ also keeps the
 * system applications.
 */
#include "apps/AppsVM.h"

#include "apps/AppCatalog.h"
#include "apps/GenericLaunchers.h"
#include "apps/KeyOwners.h"
#include "apps/LauncherFiles.h"
#include "apps/LeftoverSearch.h"
#include "apps/PackageNames.h"
#include "apps/RelatedFiles.h"
#include "apps/RunningApp.h"
#include "apps/Uninstall.h"
#include "core/Format.h"
#include "core/Home.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "storage/TrashItems.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"
#include "platform/desktop/PackageQueries.h"
#include "platform/files/PathInside.h"
#include "processes/QuitProcess.h"
#include "processes/QuitTexts.h"

#include <QSet>
#include <algorithm>

namespace vantrel {

namespace {

// An application is unused when it was last used more than this long ago.
constexpr qint64 unusedSecs = 15'552'000;  // 180 days

// Whether two entries start the same program of their own (not a launcher or an
// interpreter, which start anything).
bool sameProgram(const AppInfo& a, const AppInfo& b) {
    // Limited to packages and unclassified entries because those are identified by their launcher
    // file, so several records can stand for one program. An empty executable proves nothing and
    // never matches, even against another empty one.
    return !a.executable.isEmpty() && a.executable == b.executable && a.kind == b.kind &&
           (a.kind == AppKind::package || a.kind == AppKind::other) && !isGenericLauncher(a.executable);
}

// Reduces the ticked items to the path and size a removal needs, in list order. The result is a
// copy, so later ticks do not reach a job that has already started.
QList<BasketItem> chosen(const QList<Leftover>& list) {
    QList<BasketItem> items;
    for (const Leftover& l : list)
        if (l.selected) items << BasketItem{l.path, l.kb};
    return items;
}

}  // namespace

AppsVM::AppsVM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent)
    : QObject(parent), jobs_(jobs), toolLimit_(catalogToolLimit), pool_(pool) {
    // The job's and the message line's changes are passed on as this object's own signal, so a
    // view has one signal to follow.
    connect(&jobs_, &FileJobs::changed, this, &AppsVM::changed);
    connect(&messageLine_, &MessageLine::changed, this, &AppsVM::changed);
    // Both ways the watch can end lead to endWaiting, so either one clears the waiting state.
    connect(&quitWatch_, &QuitWatch::quit, this, [this] { endWaiting(true); });
    connect(&quitWatch_, &QuitWatch::timedOut, this, [this] { endWaiting(false); });
    // A reading that failed (an outside file the reader could not cope with) ends its own
    // loading, keeps what was shown, and says so.
    const auto failed = [this](bool AppsVM::* loading) {
        // The member pointer lets one handler serve three slots, each resetting its own flag. Left
        // set, loading_ and leftLoading_ would turn away the next read, and relatedLoading_ would
        // block uninstall.
        return [this, loading](const QString& what) {
            this->*loading = false;
            messageLine_.set(Vantrel::tr("Không đọc xong dữ liệu ứng dụng (%1).").arg(what), true);
            Q_EMIT changed();
        };
    };
    loadSlot_.onFailure(failed(&AppsVM::loading_));
    relatedSlot_.onFailure(failed(&AppsVM::relatedLoading_));
    leftSlot_.onFailure(failed(&AppsVM::leftLoading_));
}

AppsVM::~AppsVM() = default;

// ---- simple setters ----

void AppsVM::setTab(AppTab tab) {
    // An unchanged value returns early here and in the setters below, so a view that writes its
    // value back on changed() cannot loop.
    if (tab_ == tab) return;
    tab_ = tab;
    Q_EMIT changed();
}

void AppsVM::setQuery(const QString& query) {
    if (query_ == query) return;
    query_ = query;
    Q_EMIT changed();
}

void AppsVM::setShowSmall(bool on) {
    if (showSmall_ == on) return;
    showSmall_ = on;
    Q_EMIT changed();
}

void AppsVM::setVolumeFilter(const std::optional<QString>& volume) {
    if (volumeFilter_ == volume) return;
    volumeFilter_ = volume;
    Q_EMIT changed();
}

// An unknown id, or a value the item already has, emits nothing.
void AppsVM::setRelatedSelected(const QUuid& id, bool on) {
    for (Leftover& l : related_)
        if (l.id == id && l.selected != on) {
            l.selected = on;
            Q_EMIT changed();
        }
}

void AppsVM::setLeftoverSelected(const QUuid& id, bool on) {
    for (Leftover& l : leftovers_)
        if (l.id == id && l.selected != on) {
            l.selected = on;
            Q_EMIT changed();
        }
}

// ---- derived ----

QList<AppInfo> AppsVM::visible() const {
    // Filters apps_ afresh on each call and keeps its order. The conditions combine, and an empty
    // query or an unset volume lets everything through.
    const QString q = query_.toLower();
    const QDateTime cutoff = platform::now().addSecs(-unusedSecs);
    QList<AppInfo> out;
    for (const AppInfo& a : apps_) {
        if (!q.isEmpty() && !a.name.toLower().contains(q) && !a.bundleID.toLower().contains(q)) continue;
        if (volumeFilter_ && a.volume != *volumeFilter_) continue;
        // An application with no known last use stays out of the unused tab, since missing data is
        // no sign of disuse. The other tabs add no condition here.
        if (tab_ == AppTab::unused && !(a.lastUsed && *a.lastUsed < cutoff)) continue;
        out << a;
    }
    return out;
}

// Works from apps_ and not from visible(), so the figures ignore the query, the tab and the volume
// filter. Two applications of 100 and 300 KB on one volume give a count of 2 and 400 KB.
QList<VolumeStat> AppsVM::volumeStats() const {
    QList<VolumeStat> stats;
    for (const AppInfo& a : apps_) {
        auto it = std::find_if(stats.begin(), stats.end(), [&a](const VolumeStat& s) { return s.name == a.volume; });
        if (it == stats.end()) {
            stats << VolumeStat{a.volume, a.external, 0, 0};
            // Appending may move the list's storage, so the iterator is taken again before it is
            // used.
            it = stats.end() - 1;
        }
        ++it->count;
        it->kb += a.kb;
    }
    std::stable_sort(stats.begin(), stats.end(), [](const VolumeStat& x, const VolumeStat& y) {
        // Internal volumes come first: for an internal x and an external y this returns true.
        if (x.external != y.external) return !x.external;
        return x.name < y.name;
    });
    return stats;
}

// Looks the path up in the current list, so after a reload it gives the fresh record, or nothing
// if the application has gone.
std::optional<AppInfo> AppsVM::selected() const {
    if (!selectedID_) return std::nullopt;
    for (const AppInfo& a : apps_)
        if (a.path == *selectedID_) return a;
    return std::nullopt;
}

// Differs from selected() when the query, the tab or the volume filter hides the application: the
// selection remains, but this returns nothing.
std::optional<AppInfo> AppsVM::selectedVisible() const {
    if (!selectedID_) return std::nullopt;
    for (const AppInfo& a : visible())
        if (a.path == *selectedID_) return a;
    return std::nullopt;
}

QList<Leftover> AppsVM::visibleLeftovers() const {
    const QString q = query_.toLower();
    QList<Leftover> out;
    // Sizes are in KB: an item of 1,023 is hidden until small ones are shown, one of 1,024 is not.
    // The query is matched against the path alone.
    for (const Leftover& l : leftovers_)
        if ((showSmall_ || l.kb >= 1024) && (q.isEmpty() || l.path.toLower().contains(q))) out << l;
    return out;
}

// Counts the items that are ticked but filtered out of view. confirmLeftovers and trashLeftovers
// take visible items only, so this is how many ticked items a move would leave behind.
int AppsVM::hiddenSelectedCount() const {
    QSet<QUuid> shown;
    for (const Leftover& l : visibleLeftovers()) shown.insert(l.id);
    return int(std::count_if(leftovers_.begin(), leftovers_.end(),
                             [&shown](const Leftover& l) { return l.selected && !shown.contains(l.id); }));
}

// ---- loading ----

void AppsVM::load() {
    // Refused while an uninstall may change the lists or a wait depends on its application. A
    // refused call is dropped, not queued.
    if (loading_ || jobs_.owner() == FileWorker::uninstaller || waitingForQuit_) return;
    loading_ = true;
    Q_EMIT changed();
    // The limit is captured by value, so the task reads no member of this object while it runs.
    loadSlot_.start([limit = toolLimit_](std::stop_token stop) { return readCatalog(stop, limit); },
                    [this](Catalog catalog) {
                        metadataLeftOut_ = catalog.metadataLeftOut;
                        packagesUnread_ = catalog.packagesUnread;
                        flatpaksUnread_ = catalog.flatpaksUnread;
                        // Shared and const: a search for related files that holds the earlier
                        // pointer keeps its data alive when a reload replaces this one.
                        owners_ = std::make_shared<const KeyOwners>(std::move(catalog.owners));
                        QList<AppInfo> all = std::move(catalog.apps);
                        // Copied before the system applications are dropped, because select still
                        // needs their keys to keep their files from being offered.
                        installed_ = all;
                        all.removeIf([](const AppInfo& a) { return a.system; });
                        apps_ = std::move(all);
                        loading_ = false;
                        loadedAt_ = platform::now();
                        Q_EMIT changed();
                    });
}

void AppsVM::select(const AppInfo& app) {
    // An uninstall or a wait is tied to the selected path, so the selection is frozen until it
    // ends.
    if (jobs_.owner() == FileWorker::uninstaller || waitingForQuit_) return;
    selectedID_ = app.path;
    // The previous application's files must go at once, or they could be removed along with the
    // new one. relatedLoading_ keeps uninstall from starting until the new list is there.
    related_.clear();
    relatedLoading_ = true;
    Q_EMIT changed();
    // The keys of every other installed application: what they share is never offered.
    // Entries that start the same program are one application (LibreOffice's Writer and
    // Calc both run libreoffice). Read on the pool, since a key asks the file system
    // whether a program is a launcher; the owners of names are the load's.
    relatedSlot_.start(
        [app, installed = installed_, owners = owners_](std::stop_token stop) {
            QList<QStringList> others;
            for (const AppInfo& a : installed)
                if (a.path != app.path && !sameProgram(a, app)) others << relatedKeys(a);
            return relatedFiles(app, others, stop, *owners);
        },
        [this, path = app.path](QList<Leftover> found) {
            // A newer selection supersedes this request in the slot; checked again for a
            // selection changed by other means.
            if (selectedID_ != path) return;
            related_ = std::move(found);
            relatedLoading_ = false;
            Q_EMIT changed();
        });
}

void AppsVM::loadLeftovers() {
    if (leftLoading_ || jobs_.owner() == FileWorker::uninstaller) return;
    leftLoading_ = true;
    Q_EMIT changed();
    // packagesKnown travels with the list because both come from the same InstalledSet.
    struct Found {
        QList<Leftover> leftovers;
        bool packagesKnown = true;
    };
    leftSlot_.start(
        [](std::stop_token stop) {
            // Read afresh instead of taken from installed_, which is only as recent as the last
            // load.
            const InstalledSet installed = InstalledSet::read(stop);
            return Found{findLeftovers(installed, stop), installed.packagesKnown};
        },
        [this](Found found) {
            // Replaces the list whole, so ticks made on the earlier one are gone.
            leftovers_ = std::move(found.leftovers);
            packagesUnknown_ = !found.packagesKnown;
            leftLoading_ = false;
            Q_EMIT changed();
        });
}

void AppsVM::clearLeftoverSelection() {
    bool any = false;
    // Runs to the end and covers hidden items too, since each flag must be cleared; changed()
    // follows only if one of them was set.
    for (Leftover& l : leftovers_) {
        any = any || l.selected;
        l.selected = false;
    }
    if (any) Q_EMIT changed();
}

QString AppsVM::unreadNote() const {
    // Both notes can apply at once and are then joined by a space. The result is empty when
    // neither flag is set.
    QStringList said;
    if (packagesUnread_)
        said << Vantrel::tr("Không đọc được thông tin gói đã cài, nên một số ứng dụng có thể thiếu thông tin và tệp "
                            "liên quan.");
    if (flatpaksUnread_)
        said << Vantrel::tr("Không đọc được danh sách Flatpak đã cài, nên ứng dụng Flatpak có thể thiếu phiên bản.");
    return said.join(QLatin1Char(' '));
}

// ---- quitting ----

QList<platform::UserProcess> AppsVM::running(const AppInfo& app) const {
    // Reads the user's processes in the caller's thread, unlike gatherFacts, which does the same
    // in a task.
    return processesOf(app, platform::userProcesses());
}

void AppsVM::waitToUninstall(const QList<platform::UserProcess>& processes, const AppInfo& info,
                             std::function<void()> then) {
    // One wait at a time: quitSlot_.running() covers the gap between sending the request and
    // setting waitingForQuit_. With no processes there is nothing to wait for, and `then` is not
    // called.
    if (jobs_.owner() == FileWorker::uninstaller || waitingForQuit_ || quitSlot_.running() || processes.isEmpty())
        return;
    QList<platform::ProcessIdentity> ids;
    for (const platform::UserProcess& p : processes) ids << p.identity;
    // The same ids go to the request and to the watch, so the wait is for exactly the processes
    // that were asked.
    quitSlot_.start([ids](std::stop_token) { return askToQuit(ids); },
                    [this, ids, info, then = std::move(then)](QuitOutcome outcome) {
                        const QString text = quitWaitText(outcome, info.name);
                        if (quitTextIsIssue(outcome)) {
                            // No wait begins when the outcome counts as an issue: `then` is
                            // dropped and the uninstall goes no further.
                            messageLine_.set(text, true);
                            return;
                        }
                        // Asked, or ended already (the first look finds them gone): the
                        // wait is work under way until its end says how it went.
                        waitingForQuit_ = info.name;
                        // Must be set before watch() is called, because endWaiting reads waiting_
                        // without testing it.
                        waiting_ = Waiting{info.path, then};
                        messageLine_.setProgress(text);
                        quitWatch_.watch(ids);
                        Q_EMIT changed();
                    });
}

void AppsVM::endWaiting(bool quit) {
    quitWatch_.stop();
    // Moved out and cleared before the continuation runs: it leads back to askUninstall, which may
    // start a new wait, and uninstall refuses to run while waitingForQuit_ is set.
    const Waiting done = std::move(*waiting_);
    waiting_.reset();
    waitingForQuit_.reset();
    // Goes on only after a real quit and for the application still selected; a timeout and a
    // changed selection both end in the message below.
    if (quit && selectedID_ == done.path) {
        messageLine_.clear();
        Q_EMIT changed();
        if (done.then) done.then();
        return;
    }
    messageLine_.set(
        Vantrel::tr("Chưa tiếp tục gỡ. Ứng dụng có thể vẫn đang chờ lưu tài liệu; hãy kiểm tra rồi thử lại."), true);
    Q_EMIT changed();
}

void AppsVM::cancelWaiting() {
    // Stops both stages, the request still being sent and the watch that follows it. The stored
    // continuation is discarded with waiting_, so the uninstall cannot resume by itself.
    quitSlot_.cancel();
    quitWatch_.stop();
    waiting_.reset();
    waitingForQuit_.reset();
    messageLine_.set(Vantrel::tr("Đã dừng chờ. Ứng dụng chưa bị gỡ; yêu cầu thoát đã gửi không thể thu hồi."), false);
    Q_EMIT changed();
}

void AppsVM::setQuitPolling(std::chrono::milliseconds interval, std::chrono::milliseconds timeout) {
    quitWatch_.setPolling(interval, timeout);
}

// ---- uninstalling ----

QString AppsVM::removalCommand(const AppInfo& info) {
    // The name becomes part of a shell command shown to the user, so it is checked first and
    // quoted after. Empty is also the answer for kinds that have no such command.
    if (!validPackageName(info)) return {};
    if (info.kind == AppKind::package) return platform::packageRemovalCommand(shellQuoted(info.package));
    if (info.kind == AppKind::snap) return platform::snapRemovalCommand(shellQuoted(info.package));
    return {};
}

QString AppsVM::invalidNameText(const AppInfo& info) {
    // Both values go in through one arg() call, so a "%2" inside an invalid package name is not
    // taken for a placeholder.
    return Vantrel::tr("Tên gói “%1” của %2 không hợp lệ; Vantrel không gỡ ứng dụng này và không đưa ra lệnh gỡ.")
        .arg(info.package, info.name);
}

// What the uninstall question says of an application, read on the pool: the processes
// that are it (every process of the user is read) and, when none runs, its own launcher
// files (the user's icon folders are walked).
struct AppsVM::UninstallFacts {
    QList<platform::UserProcess> running;
    // Empty beside a non-empty `running` does not mean that there are no launcher files: they were
    // not looked for.
    QStringList launcher;
};

// Starts a removal but moves nothing itself. A finished wait calls it again, so the questions are
// repeated with fresh facts.
void AppsVM::askUninstall(const AppInfo& info) {
    // A name that fails its grammar came from a hostile entry or tool: nothing is built
    // from it, no command is shown.
    if (!validPackageName(info)) {
        messageLine_.set(invalidNameText(info), true);
        return;
    }
    gatherFacts(info, [this, info](const UninstallFacts& facts) { askWithFacts(info, facts); });
}

void AppsVM::gatherFacts(const AppInfo& info, std::function<void(const UninstallFacts&)> then) {
    askSlot_.start(
        [info, others = installed_](std::stop_token stop) {
            UninstallFacts facts;
            facts.running = processesOf(info, platform::userProcesses());
            // Launcher files matter only to the final question, which is not asked while the
            // application runs, so the walk is skipped then.
            if (facts.running.isEmpty() && !stop.stop_requested()) facts.launcher = launcherFiles(info, others);
            return facts;
        },
        [this, info, then = std::move(then)](const UninstallFacts& facts) {
            // The selection may have moved on while the facts were read: the question is
            // about the application still selected, or none.
            if (sameSelection(info)) then(facts);
        });
}

// The path alone is not enough, since a reload may have put another installation under it. Gives
// false when the application has left the list, even if its path is still selected.
bool AppsVM::sameSelection(const AppInfo& info) const {
    if (selectedID_ != info.path) return false;
    const std::optional<AppInfo> now = selected();
    return now && now->kind == info.kind && now->entryPath == info.entryPath && now->package == info.package;
}

void AppsVM::askWithFacts(const AppInfo& info, const UninstallFacts& facts) {
    // A running application gets the quit question in place of the uninstall question, and a
    // refusal ends the matter without a message.
    if (!facts.running.isEmpty()) {
        const ConfirmQuestion q{Vantrel::tr("%1 đang chạy").arg(info.name),
                                Vantrel::tr("Cần thoát ứng dụng trước khi gỡ. Thoát ngay? (dữ liệu chưa lưu trong ứng "
                                            "dụng có thể mất)"),
                                Vantrel::tr("Thoát và tiếp tục…"), false};
        Questions::confirm(this, q, [this, info](bool yes) {
            if (!yes || !sameSelection(info)) return;
            // Read again now: the application may have quit while the question was open.
            gatherFacts(info, [this, info](const UninstallFacts& now) {
                // The application has quit by itself, so the uninstall question follows directly,
                // now with the launcher files gathered. This call goes one level deep, since the
                // branch above needs running processes.
                if (now.running.isEmpty()) return askWithFacts(info, now);
                waitToUninstall(now.running, info, [this, info] { askUninstall(info); });
            });
        });
        return;
    }
    // Counted for the wording only; uninstall takes its own list from related_ after a yes.
    const qsizetype n = std::count_if(related_.begin(), related_.end(), [](const Leftover& l) { return l.selected; });
    ConfirmQuestion q{Vantrel::tr("Gỡ %1?").arg(info.name), QString(), Vantrel::tr("Gỡ"), true};
    switch (info.kind) {
    case AppKind::flatpak:
        q.message = Vantrel::tr("%1 sẽ được gỡ bằng Flatpak (không qua Thùng rác; cài lại được từ kho Flatpak). %n tệp "
                                "liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng rác.",
                                nullptr, int(n))
                        .arg(info.name);
        break;
    case AppKind::package:
    case AppKind::snap:
        q.message = Vantrel::tr("Vantrel không tự gỡ gói của hệ thống. Hãy gỡ bằng lệnh %1 (cần mật khẩu của bạn). %n "
                                "tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn dọn Thùng "
                                "rác.",
                                nullptr, int(n))
                        .arg(removalCommand(info));
        // The button is renamed because a yes moves just the related files and leaves the package
        // installed.
        q.confirmText = Vantrel::tr("Chuyển tệp liên quan");
        break;
    default:
        q.message = Vantrel::tr("App và %n tệp liên quan đã chọn sẽ vào Thùng rác — còn lấy lại được cho tới khi bạn "
                                "dọn Thùng rác.",
                                nullptr, int(n));
        if (info.viaLink)
            q.message += Vantrel::tr(" %1 là một liên kết: chỉ liên kết vào Thùng rác, còn thư mục thật %2 vẫn giữ "
                                     "nguyên và không giải phóng chỗ.")
                             .arg(info.path, info.linkTarget);
        if (!facts.launcher.isEmpty()) {
            QStringList shown;
            for (const QString& f : facts.launcher) shown << displayPath(f);
            q.message += Vantrel::tr(" Lối tắt của app cũng vào Thùng rác: %1.").arg(shown.join(QStringLiteral(", ")));
        }
        break;
    }
    // Its entry starts a shell or an interpreter: no process can be shown to be it, so none
    // is offered to quit, and the user is told that it may still run.
    if (runningUnknowable(info))
        q.message += Vantrel::tr(" Không biết chắc %1 có đang chạy không; hãy tự thoát ứng dụng trước khi tiếp tục.")
                         .arg(info.name);
    // The launcher files just shown are handed on as the limit of what uninstall may move. The
    // selection is compared once more because it may have changed while the question was open.
    Questions::confirm(this, q, [this, info, stated = facts.launcher](bool yes) {
        if (yes && sameSelection(info)) uninstall(info, stated);
    });
}

void AppsVM::uninstall(const AppInfo& info, const QStringList& stated) {
    // relatedLoading_ counts because related_ is still empty then, and the uninstall would pass
    // over files the user has not yet seen.
    if (jobs_.owner() == FileWorker::uninstaller || waitingForQuit_ || relatedLoading_) return;
    if (!selectedID_ || *selectedID_ != info.path) return;
    // Repeated here so that the move does not depend on which path of calls led to it.
    if (info.system || !bundleMayMove(info) || !validPackageName(info)) return;
    // Taken before the job starts, so ticks changed while it runs have no effect on it.
    const QList<BasketItem> related = chosen(related_);
    // Whether it runs is read at the move, on the pool (every process of the user), and so
    // are the launcher files (the icon folders may be large).
    const bool started = jobs_.start(
        FileWorker::uninstaller, removeSlot_,
        [info, related, others = installed_, stated](std::stop_token stop) {
            // The last look before the move, as the application may have been started since the
            // question. The outcome then carries only this flag, and finishUninstall reports it.
            if (!processesOf(info, platform::userProcesses()).isEmpty()) {
                UninstallOutcome running;
                running.running = true;
                return running;
            }
            // Only launcher files the question named go: one found since stays.
            QStringList launcher = launcherFiles(info, others);
            // If the question named a.desktop and the search now finds a.desktop and b.desktop,
            // only a.desktop is passed on. A named file that has since disappeared is not passed
            // on either.
            launcher.removeIf([&stated](const QString& f) { return !stated.contains(f); });
            return uninstallApp(info, related, stop, launcher);
        },
        [this, info](const UninstallOutcome& out) { return finishUninstall(info, out); });
    // Progress is shown only for a job that was accepted; finishUninstall replaces it with the
    // result.
    if (started)
        messageLine_.setProgress(info.kind == AppKind::flatpak
                                     ? Vantrel::tr("Đang gỡ %1…").arg(info.name)
                                     : Vantrel::tr("Đang chuyển %1 vào Thùng rác…").arg(info.name));
    else
        messageLine_.set(FileJobs::refusal(), true);
}

// Turns the outcome into a message and updated lists, and returns the paths that were moved or
// removed. When the application was running or its removal failed, the lists stay as they were and
// nothing is returned.
QStringList AppsVM::finishUninstall(const AppInfo& info, const UninstallOutcome& out) {
    if (out.running) {
        // Started again since the question: nothing was touched.
        messageLine_.set(Vantrel::tr("%1 đang chạy").arg(info.name), true);
        return {};
    }
    if (out.appError) {
        messageLine_.set(info.kind == AppKind::flatpak
                             ? Vantrel::tr("Không gỡ được %1 bằng Flatpak. Dữ liệu liên quan chưa bị "
                                           "thay đổi. %2")
                                   .arg(info.name, *out.appError)
                             : Vantrel::tr("Không gỡ được %1. Dữ liệu liên quan chưa bị thay đổi. Hãy "
                                           "mở ứng dụng trong Finder và kiểm tra quyền truy cập. %2")
                                   .arg(info.name, *out.appError),
                         true);
        return {};
    }
    const qsizetype moved = out.related.moved.size();
    // Launcher files count among the failures but not in `moved`. Three related files moved, one
    // failed and one launcher file failed give 3 in the main text and 2 in the added sentence.
    const qsizetype failed = out.related.result.failed.size() + out.launcher.result.failed.size();
    QString text;
    // Without an error, an application that was not removed is treated as a package the user still
    // has to remove, so the text repeats the command.
    if (!out.appRemoved) {
        text = Vantrel::tr(
                   "Đã chuyển %n mục liên quan của %1 vào Thùng rác. Gói của ứng dụng "
                   "vẫn còn: hãy gỡ bằng lệnh %2 (cần mật khẩu của bạn).",
                   nullptr, int(moved))
                   .arg(info.name, removalCommand(info));
    } else if (info.kind == AppKind::flatpak) {
        text = Vantrel::tr("Đã gỡ %1 và chuyển %n mục liên quan vào Thùng rác.", nullptr, int(moved)).arg(info.name);
    } else if (info.viaLink) {
        text = Vantrel::tr(
                   "Đã chuyển liên kết %1 và %n mục liên quan vào Thùng rác — chỉ liên "
                   "kết được chuyển, thư mục thật %2 vẫn giữ nguyên.",
                   nullptr, int(moved))
                   .arg(info.path, info.linkTarget);
    } else {
        text = Vantrel::tr(
                   "Đã chuyển %1 và %n mục liên quan vào Thùng rác. Chỉ giải phóng chỗ "
                   "sau khi dọn Thùng rác.",
                   nullptr, int(moved))
                   .arg(info.name);
    }
    if (failed > 0) text += Vantrel::tr(" %n mục chưa xử lý được.", nullptr, int(failed));
    QStringList changedPaths(out.related.moved.cbegin(), out.related.moved.cend());
    // The application leaves both lists, so its keys no longer hold back files that others share
    // with it. Related files that could not be moved leave the view as well, and only the message
    // still counts them.
    if (out.appRemoved) {
        changedPaths << info.path;
        for (const QString& p : out.launcher.moved) changedPaths << p;
        apps_.removeIf([&info](const AppInfo& a) { return a.path == info.path; });
        installed_.removeIf([&info](const AppInfo& a) { return a.path == info.path; });
        selectedID_.reset();
        related_.clear();
    } else {
        // The application stays selected, so files that could not be moved stay listed for another
        // try.
        related_.removeIf([&out](const Leftover& l) { return out.related.moved.contains(l.path); });
    }
    messageLine_.set(text, failed > 0);
    Q_EMIT changed();
    return changedPaths;
}

void AppsVM::confirmLeftovers() {
    // Only ticked items in view are asked about: with five ticked and two of them filtered out,
    // the question speaks of three.
    const QList<BasketItem> items = chosen(visibleLeftovers());
    if (items.isEmpty()) return;
    qint64 kb = 0;
    for (const BasketItem& i : items) kb += i.kb;
    const ConfirmQuestion q{
        items.size() == 1 ? Vantrel::tr("Chuyển “%1” (%2) vào Thùng rác?").arg(displayPath(items.first().path), fmt(kb))
                          : Vantrel::tr("Chuyển %n mục (%1) vào Thùng rác?", nullptr, int(items.size())).arg(fmt(kb)),
        Vantrel::tr("Đây là dữ liệu đoán là còn sót — bạn đã xem lý do từng mục chưa? Vẫn lấy lại được từ Thùng rác."),
        Vantrel::tr("Chuyển"), true};
    Questions::confirm(this, q, [this](bool yes) {
        if (yes) trashLeftovers();
    });
}

void AppsVM::trashLeftovers() {
    const QList<BasketItem> items = chosen(visibleLeftovers());
    if (items.isEmpty()) return;
    // Runs as the uninstaller's worker, so load, select and uninstall refuse while it is under
    // way.
    const bool started = jobs_.start(
        FileWorker::uninstaller, removeSlot_,
        [items](std::stop_token stop) { return processTrashItems(items, relatedMayMove, stop); },
        [this](const TrashItemsOutcome& out) {
            // Only what was moved leaves the list; failed items keep their place and their ticks.
            leftovers_.removeIf([&out](const Leftover& l) { return out.moved.contains(l.path); });
            const qsizetype failed = out.result.failed.size();
            QString text = Vantrel::tr(
                "Đã chuyển %n mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn "
                "Thùng rác.",
                nullptr, int(out.moved.size()));
            if (failed > 0) text += Vantrel::tr(" %n mục lỗi, vẫn giữ trong danh sách.", nullptr, int(failed));
            messageLine_.set(text, failed > 0);
            Q_EMIT changed();
            return QStringList(out.moved.cbegin(), out.moved.cend());
        });
    if (started)
        messageLine_.setProgress(Vantrel::tr("Đang chuyển dữ liệu còn sót vào Thùng rác…"));
    else
        messageLine_.set(FileJobs::refusal(), true);
}

}  // namespace vantrel

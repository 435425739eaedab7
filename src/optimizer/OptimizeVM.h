#pragma once
#include "core/FileJobs.h"
#include "core/MessageLine.h"
#include "processes/Consumer.h"
#include "optimizer/HungApps.h"
#include "optimizer/LoginItems.h"
#include "core/OptTab.h"
#include "optimizer/Service.h"
#include "optimizer/ServiceSwitch.h"
#include "optimizer/Services.h"
#include "platform/processes/ProcessCpu.h"
#include "platform/processes/ProcessIdentity.h"
#include "platform/tasks/Tasks.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

namespace vantrel {

// The startup-items and process optimizer's model: the tab shown, the last list of each
// tab, and the report of the last action. Lists load on the task pool, one slot per tab:
// a reload of a tab supersedes the one still running for that tab, so an older list never
// overwrites a newer one, while a reload of another tab goes on and publishes. Actions run
// on the pool too, one at a time, and end with a report in messageLine() and a reload. It
// starts no work when created; every change is told by changed().
//
// The page calls the askTo… operations: the model asks the user through the question port
// and acts on a yes after checking again what the question was about. The actions
// themselves (toggle, removeLogin, quit…) do what they are told.
class OptimizeVM : public QObject {
    Q_OBJECT
public:
    OptimizeVM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent = nullptr);
    ~OptimizeVM() override;

    // ---- state ----
    OptTab tab() const { return tab_; }
    const QList<Service>& services() const { return services_; }
    // Whether the user's service manager listed its units in the last load (none runs
    // outside a session).
    bool userManagerReached() const { return reach_.userListed; }
    // Whether the last load found no systemctl: no service can be listed or switched.
    bool systemctlMissing() const { return reach_.systemctlMissing; }
    // How far the last load reached the service managers.
    // What the services tab says once at its top: why services are missing from the list,
    // what the load left out when systemctl did not answer in time, that no manager can be
    // reached to switch them; one line each, or empty.
    QString servicesNote() const;
    // Whether pkexec was found by the last load: without it no unit outside the user's own
    // can be switched here (the page offers the command to copy instead).
    bool consentAvailable() const { return reach_.consentAvailable; }
    // The last switch that did not complete, shown on its service's row until the next
    // switch starts.
    const std::optional<SwitchFailure>& switchFailure() const { return switchFailure_; }
    const QList<LoginItem>& logins() const { return logins_; }
    const std::optional<QString>& loginError() const { return loginError_; }
    const QList<HungApp>& hung() const { return hung_; }
    bool hungCheckAvailable() const { return hungCheckAvailable_; }
    const QList<Consumer>& consumers() const { return consumers_; }
    bool sortCPU() const { return sortCPU_; }
    bool loading() const { return loading_; }
    // The page's message line: the report of the last action. Its changes are the model's
    // too.
    MessageLine& messageLine() { return messageLine_; }
    const MessageLine& messageLine() const { return messageLine_; }
    const QString& copied() const { return copied_; }
    bool timerActive() const { return timer_.isActive(); }
    // An action is under way (a switch waiting for the administrator's answer, a removal, a
    // quit): the page offers no other action meanwhile, and one asked for is refused aloud.
    bool acting() const { return actionSlot_.running(); }
    // Said when a yes to switching a service comes after the service changed state or left
    // the list while the question was open: nothing was switched.
    static QString changedWhileAskedText(const QString& label);
    // The program's file changes: removing a login item is one of them (the page offers
    // it only while no change runs).
    const FileJobs& fileJobs() const { return jobs_; }

    // At most 15 consumers, heaviest first by processor use (sortCPU) or resident memory;
    // equal ones in the order of consumers().
    QList<Consumer> topConsumers() const;

    // ---- operations (main thread) ----
    void setTab(OptTab tab);
    void setSortCPU(bool byCPU);
    void refresh();  // reloads the current tab
    void start();    // refresh, then reload the unresponsive and heavy tabs every 3 s
    void stop();

    // Ask the user first (the questions of OptQuestions.h), then act on a yes. The lists
    // may have been loaded again while a question was open: the model acts only on the row
    // as it was asked about, still listed (the same unit file in the same state, the same
    // login entry, the same process), and refuses aloud while another action runs. A
    // service that changed meanwhile is not switched, and the message line says so. A
    // service that cannot be switched here asks nothing.
    void askToToggle(const Service& service);
    void askToRemoveLogin(const LoginItem& item);
    void askToQuit(const Consumer& consumer);
    void askToQuit(const HungApp& app);
    void askToForceQuit(const HungApp& app);

    // Switches a service of the user's own folder to the opposite of its state.
    void toggle(const Service& service);
    // Switches a service of the sessions' or the system's folder, through the
    // administrator's consent.
    void togglePrivileged(const Service& service);
    // Stops the login item from starting with the session (its entry file, never its name),
    // as one of the program's file jobs: refused aloud while another change to files runs.
    void removeLogin(const LoginItem& item);
    // Asks the application of a listed process to quit (its windows are asked to close,
    // so it may ask to save; SIGTERM only when none can be reached; never a forced end).
    // Only a process of the last heavy or unresponsive list, as that list identified it
    // (pid and start time), and only while it is still that same process of this user.
    void quit(const platform::ProcessIdentity& process);
    // Ends an unresponsive application at once (SIGKILL; unsaved work is lost): only a
    // process of the last unresponsive list, under the same checks.
    void forceQuit(const platform::ProcessIdentity& process);
    // Keeps the text as the last one copied (the page puts it on the clipboard).
    void copy(const QString& text);
    // Opens the desktop's settings of the programs started at login, else the user's
    // autostart folder in the file manager, found on the pool; says so on the message line
    // when neither can be opened.
    void openLoginSettings();

    static constexpr std::chrono::milliseconds refreshInterval{3000};
    static constexpr std::chrono::milliseconds quitRefreshDelay{1500};

Q_SIGNALS:
    void changed();

private:
    void updateLoading();
    void endProcess(const platform::ProcessIdentity& process, bool force);
    void askToEnd(const platform::ProcessIdentity& process, const QString& name, bool force);
    struct ToggleOutcome {
        int status = -1;
        QString output;
        ServiceReread reread;  // the unit read again after the command
    };
    void startToggle(const Service& service, const ServiceSwitch& change, bool privileged);
    void finishToggle(const Service& service, const ToggleOutcome& outcome, bool privileged);
    bool refusedWhileActing();

    FileJobs& jobs_;
    OptTab tab_ = OptTab::agents;
    QList<Service> services_;
    ServicesReach reach_;
    std::optional<SwitchFailure> switchFailure_;
    QList<LoginItem> logins_;
    std::optional<QString> loginError_;
    QList<HungApp> hung_;
    bool hungCheckAvailable_ = true;
    QList<Consumer> consumers_;
    bool sortCPU_ = false;
    bool loading_ = false;
    MessageLine messageLine_;
    QString copied_;
    QTimer timer_;
    platform::ProcessCpu processCpu_;

    platform::TaskSlot agentsSlot_;
    platform::TaskSlot loginSlot_;
    platform::TaskSlot hungSlot_;
    platform::TaskSlot heavySlot_;
    platform::TaskSlot actionSlot_;
    platform::TaskSlot settingsSlot_;
};

}  // namespace vantrel

#include "optimizer/OptimizeVM.h"

#include "core/Tr.h"
#include "optimizer/Consumers.h"
#include "optimizer/ServiceRules.h"
#include "optimizer/Services.h"
#include "platform/desktop/AutostartItems.h"
#include "platform/files/FileFacts.h"
#include "platform/tasks/MonotonicClock.h"
#include "platform/processes/Process.h"
#include "platform/processes/ProcessTable.h"
#include "processes/ForceQuit.h"
#include "processes/QuitProcess.h"
#include "processes/QuitTexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace vantrel {

namespace {

struct HeavyReading {
    QList<platform::ProcessEntry> table;
    std::chrono::nanoseconds at{};
};

struct ToggleOutcome {
    int status = -1;
    QString output;
    std::optional<QString> stateAfter;  // the unit's state read again after the command
};

// A switch runs within its own limit and ends with its task (a stop, the program's exit).
platform::RunOptions switchOptions(const platform::UnitCommand& command, std::stop_token stop) {
    platform::RunOptions options;
    options.timeLimit = command.timeLimit;
    options.stop = std::move(stop);
    return options;
}

}  // namespace

OptimizeVM::OptimizeVM(platform::TaskPool& pool, FileJobs& jobs, QObject* parent)
    : QObject(parent),
      jobs_(jobs),
      agentsSlot_(pool, this, QThread::LowPriority),
      loginSlot_(pool, this, QThread::LowPriority),
      hungSlot_(pool, this, QThread::LowPriority),
      heavySlot_(pool, this, QThread::LowPriority),
      actionSlot_(pool, this, QThread::NormalPriority) {
    connect(&messageLine_, &MessageLine::changed, this, &OptimizeVM::changed);
    timer_.setInterval(refreshInterval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (tab_ == OptTab::hung || tab_ == OptTab::heavy) refresh();
    });
}

OptimizeVM::~OptimizeVM() = default;

QList<Consumer> OptimizeVM::topConsumers() const {
    QList<Consumer> sorted = consumers_;
    std::stable_sort(sorted.begin(), sorted.end(), [this](const Consumer& a, const Consumer& b) {
        return sortCPU_ ? a.cpu > b.cpu : a.rssKB > b.rssKB;
    });
    if (sorted.size() > 15) sorted.resize(15);
    return sorted;
}

void OptimizeVM::setTab(OptTab tab) {
    if (tab_ == tab) return;
    tab_ = tab;
    Q_EMIT changed();
}

void OptimizeVM::setSortCPU(bool byCPU) {
    if (sortCPU_ == byCPU) return;
    sortCPU_ = byCPU;
    Q_EMIT changed();
}

void OptimizeVM::updateLoading() {
    const bool now = agentsSlot_.running() || loginSlot_.running() || hungSlot_.running() || heavySlot_.running();
    if (now == loading_) return;
    loading_ = now;
}

QString OptimizeVM::servicesNote() const {
    if (systemctlMissing_)
        return Vantrel::tr("Máy chưa cài systemctl (gói systemd): không liệt kê được dịch vụ khởi động.");
    if (!userManagerReached_)
        return Vantrel::tr(
            "Không có trình quản lý dịch vụ của người dùng (systemd --user) đang chạy; chỉ hiện dịch vụ hệ thống.");
    return {};
}

void OptimizeVM::refresh() {
    // The reload serves the tab shown now, even when the user switches tabs meanwhile.
    switch (tab_) {
    case OptTab::agents:
        agentsSlot_.start([](std::stop_token stop) { return loadServices(stop); },
                          [this](ServicesLoad load) {
                              services_ = std::move(load.services);
                              userManagerReached_ = load.userManagerReached;
                              systemctlMissing_ = load.systemctlMissing;
                              consentAvailable_ = load.consentAvailable;
                              updateLoading();
                              Q_EMIT changed();
                          });
        break;
    case OptTab::login:
        loginSlot_.start([](std::stop_token) { return loadLoginItems(); },
                         [this](LoginItemsLoad load) {
                             logins_ = std::move(load.items);
                             loginError_ = std::move(load.error);
                             updateLoading();
                             Q_EMIT changed();
                         });
        break;
    case OptTab::hung:
        // A check waits up to hungAnswerWait for a silent window, longer than the refresh
        // interval: a running one is left to end rather than superseded, or a hung window
        // would never be found.
        if (hungSlot_.running()) break;
        hungSlot_.start([](std::stop_token stop) { return findHungApps(stop); },
                        [this](std::optional<QList<HungApp>> found) {
                            hungCheckAvailable_ = found.has_value();
                            hung_ = found.value_or(QList<HungApp>());
                            updateLoading();
                            Q_EMIT changed();
                        });
        break;
    case OptTab::heavy:
        heavySlot_.start(
            [](std::stop_token) {
                HeavyReading r;
                r.table = platform::readProcessTable();
                r.at = platform::monotonicNow();
                return r;
            },
            [this](HeavyReading r) {
                const QList<double> cpu = processCpu_.update(r.table, r.at);
                consumers_ = groupConsumers(r.table, cpu, qint32(QCoreApplication::applicationPid()),
                                            platform::currentUserId());
                updateLoading();
                Q_EMIT changed();
            });
        break;
    }
    loading_ = true;
    Q_EMIT changed();
}

void OptimizeVM::start() {
    refresh();
    timer_.start();
}

void OptimizeVM::stop() { timer_.stop(); }

void OptimizeVM::toggle(const Service& service) {
    if (service.domain != ServiceDomain::user || actionSlot_.running() || !service.switchable()) return;
    if (serviceRule(service.ruleKey()).level == Level::never) return;
    const platform::UnitCommand command = service.switchCommand();
    const QString label = service.label;
    actionSlot_.start(
        [command, label](std::stop_token stop) {
            ToggleOutcome o;
            const platform::ProcessResult r = platform::run(command.tool, command.args, switchOptions(command, stop));
            o.status = r.status;
            o.output = r.output;
            if (const auto states = platform::unitEnabledStates(true, {label}, stop)) o.stateAfter = states->value(label);
            return o;
        },
        [this, service](ToggleOutcome o) { finishToggle(service, o.status, o.output, false, o.stateAfter); });
    Q_EMIT changed();
}

void OptimizeVM::togglePrivileged(const Service& service) {
    if (service.domain == ServiceDomain::user || actionSlot_.running() || !service.switchable() || !consentAvailable_)
        return;
    if (serviceRule(service.ruleKey()).level == Level::never) return;
    const platform::UnitCommand command = service.switchCommand();
    const QString label = service.label;
    const bool userManager = service.domain == ServiceDomain::agents;
    actionSlot_.start(
        [command, label, userManager](std::stop_token stop) {
            ToggleOutcome o;
            const platform::ProcessResult r = platform::run(command.tool, command.args, switchOptions(command, stop));
            o.status = r.status;
            o.output = r.output;
            if (!platform::pkexecDismissed(r.status))
                if (const auto states = platform::unitEnabledStates(userManager, {label}, stop))
                    o.stateAfter = states->value(label);
            return o;
        },
        [this, service](ToggleOutcome o) { finishToggle(service, o.status, o.output, true, o.stateAfter); });
    Q_EMIT changed();
}

void OptimizeVM::finishToggle(const Service& service, int status, const QString& output, bool privileged,
                              const std::optional<QString>& stateAfter) {
    const bool wasEnabled = service.enabled();
    const QString expected = wasEnabled ? QStringLiteral("disabled") : QStringLiteral("enabled");
    // Done only when the state read again shows the change.
    const bool done = status == 0 && stateAfter == expected;
    if (privileged && platform::pkexecDismissed(status)) {
        messageLine_.set(Vantrel::tr("Đã huỷ — không thay đổi gì."), false);
    } else if (done) {
        messageLine_.set(wasEnabled ? (privileged ? Vantrel::tr("Đã tắt %1 (không tự chạy lại khi khởi động).")
                                                  : Vantrel::tr("Đã tắt %1."))
                                          .arg(service.label)
                                    : Vantrel::tr("Đã bật lại %1.").arg(service.label),
                         false);
    } else if (privileged) {
        messageLine_.set(Vantrel::tr("Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.")
                             .arg(service.label, output.trimmed()),
                         true);
    } else {
        messageLine_.set(Vantrel::tr("Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra "
                                     "trạng thái vừa tải lại.")
                                 .arg(service.label) +
                             QLatin1Char(' ') + output,
                         true);
    }
    refresh();
}

void OptimizeVM::removeLogin(const LoginItem& item) {
    if (actionSlot_.running()) return;
    const QString file = item.file;
    const QString name = item.name;
    const bool started = jobs_.start(
        FileWorker::optimizer, actionSlot_, [file](std::stop_token) { return platform::hideAutostartItem(file); },
        [this, name](const platform::AutostartRemoval& removal) {
            QStringList changed;
            if (removal.error) {
                messageLine_.set(Vantrel::tr("Gỡ lỗi: %1 — dùng System Settings → Login Items.").arg(*removal.error),
                                 true);
            } else {
                changed << removal.path;
                messageLine_.set(Vantrel::tr("Đã gỡ %1 khỏi Login Items (app vẫn còn).").arg(name), false);
            }
            refresh();
            return changed;
        });
    // Files are changing elsewhere: the page offered the action a moment ago, and the
    // user learns why nothing happened.
    if (!started) messageLine_.set(FileJobs::refusal(), true);
    Q_EMIT changed();
}

void OptimizeVM::quit(const platform::ProcessIdentity& process) { endProcess(process, false); }

void OptimizeVM::forceQuit(const platform::ProcessIdentity& process) { endProcess(process, true); }

void OptimizeVM::endProcess(const platform::ProcessIdentity& process, bool force) {
    if (actionSlot_.running()) return;
    std::optional<QString> name;
    for (const HungApp& app : hung_)
        if (app.id == process.pid && app.startTime == process.startTime) name = app.name;
    if (!force)
        for (const Consumer& c : consumers_)
            if (!name && c.pid == process.pid && c.startTime == process.startTime) name = c.name;
    if (!name) return;  // not a process the user was shown (for a forced end: not an unresponsive one)
    if (name->isEmpty()) name = QStringLiteral("app");
    actionSlot_.start(
        [process, force](std::stop_token) { return force ? vantrel::forceQuit(process) : askToQuit(process); },
        [this, name = *name](QuitOutcome outcome) {
            // Nothing to report when it had ended already; the list shows it.
            if (outcome != QuitOutcome::gone) messageLine_.set(quitText(outcome, name), quitTextIsIssue(outcome));
            Q_EMIT changed();
            QTimer::singleShot(quitRefreshDelay, this, [this] { refresh(); });
        });
}

void OptimizeVM::copy(const QString& text) {
    copied_ = text;
    Q_EMIT changed();
}

}  // namespace vantrel

#include "optimizer/OptimizeVM.h"

#include "core/ActionRefusal.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "optimizer/OptQuestions.h"
#include "processes/Consumers.h"
#include "platform/desktop/AutostartItems.h"
#include "platform/desktop/AutostartSettings.h"
#include "platform/files/FileFacts.h"
#include "platform/tasks/MonotonicClock.h"
#include "platform/processes/Process.h"
#include "platform/processes/ProcessTable.h"
#include "processes/ForceQuit.h"
#include "processes/QuitProcess.h"
#include "processes/QuitQuestion.h"
#include "processes/QuitTexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace vantrel {

namespace {

struct HeavyReading {
    QList<platform::ProcessEntry> table;
    std::chrono::nanoseconds at{};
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
      actionSlot_(pool, this, QThread::NormalPriority),
      settingsSlot_(pool, this) {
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

QString OptimizeVM::servicesNote() const { return reach_.notes().join(QLatin1Char('\n')); }

QString OptimizeVM::changedWhileAskedText(const QString& label) {
    return Vantrel::tr("%1 đã thay đổi trong lúc hỏi nên không được chuyển; hãy xem trạng thái hiện tại rồi thử lại.")
        .arg(label);
}

bool OptimizeVM::refusedWhileActing() {
    if (!actionSlot_.running()) return false;
    // The page offered the action a moment ago: the user learns why nothing happens.
    messageLine_.set(actionRefusal(), true);
    return true;
}

void OptimizeVM::refresh() {
    // The reload serves the tab shown now, even when the user switches tabs meanwhile.
    switch (tab_) {
    case OptTab::agents:
        agentsSlot_.start([](std::stop_token stop) { return loadServices(stop); },
                          [this](ServicesLoad load) {
                              services_ = std::move(load.services);
                              reach_ = load.reach;
                              // A failure whose service is no longer listed is told on the
                              // message line instead of its row.
                              if (switchFailure_ && std::none_of(services_.cbegin(), services_.cend(),
                                                                 [this](const Service& s) {
                                                                     return switchFailure_->isFor(s);
                                                                 })) {
                                  messageLine_.set(switchFailure_->text, true);
                                  switchFailure_.reset();
                              }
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

void OptimizeVM::askToToggle(const Service& service) {
    if (!serviceSwitch(service)) return;  // no switch, no question
    // Nor for a unit that needs the administrator when nothing can ask for consent: its
    // command is offered to copy instead.
    if (service.domain != ServiceDomain::user && !reach_.consentAvailable) return;
    Questions::confirm(this, toggleQuestion(service), [this, service](bool yes) {
        if (!yes) return;
        // The question named the unit and the way it switches: the same file, still in the
        // state it was asked about.
        const auto now = std::find_if(services_.cbegin(), services_.cend(), [&service](const Service& s) {
            return s.domain == service.domain && s.label == service.label && s.path == service.path &&
                   s.state == service.state;
        });
        if (now == services_.cend()) {
            // It changed or went while the question was open (a reload shows it as it is
            // now): nothing is switched, and the user learns why the yes did nothing.
            messageLine_.set(changedWhileAskedText(service.label), true);
            return;
        }
        const Service current = *now;
        if (current.domain == ServiceDomain::user)
            toggle(current);
        else
            togglePrivileged(current);
    });
}

void OptimizeVM::askToRemoveLogin(const LoginItem& item) {
    Questions::confirm(this, removeLoginQuestion(item), [this, item](bool yes) {
        if (!yes) return;
        // The entry is what removal acts on: it must still be listed.
        const auto now = std::find_if(logins_.cbegin(), logins_.cend(),
                                      [&item](const LoginItem& l) { return l.file == item.file; });
        if (now == logins_.cend()) return;
        const LoginItem current = *now;
        removeLogin(current);
    });
}

void OptimizeVM::askToQuit(const Consumer& consumer) {
    if (consumer.pid) askToEnd({*consumer.pid, consumer.startTime}, consumer.name, false);
}

void OptimizeVM::askToQuit(const HungApp& app) { askToEnd({app.id, app.startTime}, app.name, false); }

void OptimizeVM::askToForceQuit(const HungApp& app) { askToEnd({app.id, app.startTime}, app.name, true); }

void OptimizeVM::askToEnd(const platform::ProcessIdentity& process, const QString& name, bool force) {
    Questions::confirm(this, quitQuestion(name, force), [this, process, force](bool yes) {
        // endProcess checks again that the process is still listed (for a forced end: as
        // unresponsive) and that no other action runs.
        if (yes) endProcess(process, force);
    });
}

void OptimizeVM::toggle(const Service& service) {
    if (service.domain != ServiceDomain::user) return;
    const std::optional<ServiceSwitch> change = serviceSwitch(service);
    if (!change || refusedWhileActing()) return;
    startToggle(service, *change, false);
}

void OptimizeVM::togglePrivileged(const Service& service) {
    if (service.domain == ServiceDomain::user || !reach_.consentAvailable) return;
    const std::optional<ServiceSwitch> change = serviceSwitch(service);
    if (!change || refusedWhileActing()) return;
    startToggle(service, *change, true);
}

void OptimizeVM::startToggle(const Service& service, const ServiceSwitch& change, bool privileged) {
    switchFailure_.reset();
    const platform::UnitCommand command = change.command;
    actionSlot_.start(
        [command, service, privileged](std::stop_token stop) {
            ToggleOutcome o;
            const platform::ProcessResult r = platform::run(command.tool, command.args, switchOptions(command, stop));
            o.status = r.status;
            o.output = r.output;
            // Dismissed, nothing ran; else the unit is read again, whatever the status says.
            if (!(privileged && platform::pkexecDismissed(r.status))) o.reread = rereadService(service, stop);
            return o;
        },
        [this, service, privileged](ToggleOutcome o) { finishToggle(service, o, privileged); });
    Q_EMIT changed();
}

void OptimizeVM::finishToggle(const Service& service, const ToggleOutcome& o, bool privileged) {
    // The row shows the unit as it is now, read again after the command, until the reload.
    if (o.reread.state)
        for (Service& s : services_)
            if (s.domain == service.domain && s.label == service.label) {
                s.state = o.reread.state;
                if (o.reread.managerAnswered) s.pid = o.reread.pid;
            }
    const bool wasEnabled = service.enabled();
    const QString expected = wasEnabled ? QStringLiteral("disabled") : QStringLiteral("enabled");
    // Done only when the state read again shows the change.
    const bool done = o.status == 0 && o.reread.state == expected;
    // A tool's words, on one line and bounded, beside the row.
    QString output = o.output.simplified();
    if (output.size() > 400) output = output.left(400) + QChar(0x2026);
    if (privileged && platform::pkexecDismissed(o.status)) {
        messageLine_.set(Vantrel::tr("Đã huỷ — không thay đổi gì."), false);
    } else if (done) {
        messageLine_.set(wasEnabled ? (privileged ? Vantrel::tr("Đã tắt %1 (không tự chạy lại khi khởi động).")
                                                  : Vantrel::tr("Đã tắt %1."))
                                          .arg(service.label)
                                    : Vantrel::tr("Đã bật lại %1.").arg(service.label),
                         false);
    } else {
        // Told on the service's row, next to the state it shows now.
        const QString text =
            privileged ? Vantrel::tr("Không thực hiện được %1: %2. Có thể sao chép lệnh và tự chạy trong Terminal.")
                             .arg(service.label, output)
                       : Vantrel::tr("Chưa hoàn tất thay đổi %1. Một phần cài đặt có thể đã được áp dụng; hãy kiểm tra "
                                     "trạng thái vừa tải lại.")
                                 .arg(service.label) +
                             (output.isEmpty() ? QString() : QLatin1Char(' ') + output);
        switchFailure_ = SwitchFailure{service.domain, service.label, text};
    }
    refresh();
}

void OptimizeVM::removeLogin(const LoginItem& item) {
    if (refusedWhileActing()) return;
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
    std::optional<QString> name;
    for (const HungApp& app : hung_)
        if (app.id == process.pid && app.startTime == process.startTime) name = app.name;
    if (!force)
        for (const Consumer& c : consumers_)
            if (!name && c.pid == process.pid && c.startTime == process.startTime) name = c.name;
    if (!name) return;  // not a process the user was shown (for a forced end: not an unresponsive one)
    if (refusedWhileActing()) return;
    if (name->isEmpty()) name = Vantrel::tr("ứng dụng");
    actionSlot_.start(
        [process, force](std::stop_token) { return force ? vantrel::forceQuit(process) : vantrel::askToQuit(process); },
        [this, name = *name](QuitOutcome outcome) {
            // Nothing to report when it had ended already; the list shows it.
            if (outcome != QuitOutcome::gone) messageLine_.set(quitText(outcome, name), quitTextIsIssue(outcome));
            Q_EMIT changed();
            QTimer::singleShot(quitRefreshDelay, this, [this] { refresh(); });
        });
    Q_EMIT changed();
}

void OptimizeVM::copy(const QString& text) {
    copied_ = text;
    Q_EMIT changed();
}

void OptimizeVM::openLoginSettings() {
    const auto cannot = [self = QPointer<OptimizeVM>(this)] {
        if (self)
            self->messageLine_.set(
                Vantrel::tr("Không mở được cài đặt khởi động: không có công cụ cài đặt của môi trường làm việc hay "
                            "trình quản lý tệp nào."),
                true);
    };
    settingsSlot_.start([](std::stop_token) { return platform::findAutostartSettings(); },
                        [cannot](const std::optional<platform::AutostartSettingsPlace>& place) {
                            if (place)
                                platform::openAutostartSettings(*place, cannot);
                            else
                                cannot();
                        });
}

}  // namespace vantrel

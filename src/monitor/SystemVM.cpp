#include "monitor/SystemVM.h"

#include "core/ActionRefusal.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "monitor/EjectableDevices.h"
#include "monitor/MonitorTexts.h"
#include "monitor/SystemQuestions.h"
#include "monitor/SystemReading.h"
#include "processes/Consumers.h"
#include "platform/system/Eject.h"
#include "platform/files/FileFacts.h"
#include "processes/QuitProcess.h"
#include "processes/QuitQuestion.h"
#include "processes/QuitTexts.h"

#include <QCoreApplication>
#include <algorithm>

namespace vantrel {

SystemVM::SystemVM(platform::TaskPool& pool, QObject* parent)
    : QObject(parent),
      reading_(pool, this),
      deviceReading_(pool, this),
      ejecting_(pool, this),
      quitting_(pool, this),
      hardwareReading_(pool, this) {
    timer_.setInterval(interval);
    // Coarse: the system may shift a firing a little to wake the processor less often.
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &SystemVM::sample);
    connect(&messageLine_, &MessageLine::changed, this, &SystemVM::changed);
}

void SystemVM::start() {
    users_ += 1;
    if (timer_.isActive()) return;
    processor_.reset();
    network_.reset();
    processCpu_.reset();
    processBase_ = false;
    tick_ = 0;
    reading_.cancel();  // a reading of the previous run is not compared with this one's
    history_.clear();
    Q_EMIT changed();
    sample();
    timer_.start();
}

void SystemVM::stop() {
    if (users_ == 0) return;
    users_ -= 1;
    if (users_ == 0) timer_.stop();
}

void SystemVM::sample() {
    if (reading_.running()) return;
    tick_ += 1;
    const bool lists = tick_ % 3 == 1;
    reading_.start([lists](std::stop_token) { return readSystem(lists); },
                   [this](const SystemReading& r) { apply(r); });
    if (lists) readDevices();
}

void SystemVM::apply(const SystemReading& r) {
    if (r.memory) mem_ = MemInfo{r.memory->total, r.memory->available, r.pressure};
    if (const auto share = processor_.next(r.ticks)) {
        cpuUser_ = share->user;
        cpuSystem_ = share->system;
        history_ << *share;
        if (history_.size() > historyLength) history_.remove(0, history_.size() - historyLength);
    }
    if (r.uptime) upSeconds_ = *r.uptime;
    if (r.load) load_ = *r.load;
    diskSwap_ = r.diskSwap;
    swapUsed_ = r.swapUsed;
    temp_ = r.heat ? std::optional<double>(r.heat->celsius) : std::nullopt;
    thermal_ = thermalStateOf(r.heat);
    if (const auto rates = network_.next(r.network, r.at)) {
        rx_ = rates->rx;
        tx_ = rates->tx;
    }
    if (r.processes && !r.processes->isEmpty()) applyProcesses(*r.processes, r.at);
    Q_EMIT changed();
    Q_EMIT sampled();
}

void SystemVM::applyProcesses(const QList<platform::ProcessEntry>& table, std::chrono::nanoseconds at) {
    const QList<double> cpu = processCpu_.update(table, at);
    const QList<Consumer> all =
        groupConsumers(table, cpu, qint32(QCoreApplication::applicationPid()), platform::currentUserId());
    auto top = [&all](auto measure) {
        QList<Consumer> sorted = all;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Consumer& a, const Consumer& b) { return measure(a) > measure(b); });
        if (sorted.size() > topCount) sorted.resize(topCount);
        return sorted;
    };
    listedApps_.clear();
    for (const Consumer& c : all)
        if (c.pid) listedApps_ << platform::ProcessIdentity{*c.pid, c.startTime};
    topApps_ = top([](const Consumer& c) { return c.rssKB; });
    // The first table of a run only sets the base of the processor figures: every share
    // would read 0, so the list keeps its last values until the next table.
    if (processBase_) topCPU_ = top([](const Consumer& c) { return c.cpu; });
    processBase_ = true;
}

void SystemVM::readDevices() {
    // One listing at a time: a volume that hangs (a dead network mount) must not tie up
    // a worker at every sample.
    if (deviceReading_.running()) {
        devicesAgain_ = true;
        return;
    }
    deviceReading_.start([](std::stop_token) { return ejectableDevices(); },
                         [this](const QList<Device>& fresh) {
                             devices_ = fresh;
                             Q_EMIT changed();
                             if (!std::exchange(devicesAgain_, false)) return;
                             readDevices();
                         });
}

void SystemVM::refuseWhileBusy() {
    // The user confirmed a moment ago: they learn why nothing happens.
    messageLine_.set(actionRefusal(), true);
    Q_EMIT changed();
}

void SystemVM::askToEject(const Device& device) {
    Questions::confirm(this, ejectQuestion(device.name), [this, device](bool yes) {
        if (!yes) return;
        // The list may have changed while the question was open: the volume taken away
        // (another may be mounted at its folder since), or ejected from elsewhere.
        const bool listed = std::any_of(devices_.cbegin(), devices_.cend(), [&device](const Device& d) {
            return d.url == device.url && d.name == device.name;
        });
        if (listed) eject(device);
    });
}

void SystemVM::eject(const Device& device) {
    if (ejecting_.running()) {
        refuseWhileBusy();
        return;
    }
    messageLine_.clear();  // the outcome of an earlier ejection is no longer news
    Q_EMIT changed();
    ejecting_.start([path = device.url](std::stop_token) { return platform::ejectVolume(path); },
                    [this, name = device.name](const std::optional<platform::EjectFailure>& failure) {
                        if (failure)
                            messageLine_.set(ejectFailedText(name, *failure), true);
                        else
                            messageLine_.set(Vantrel::tr("Đã tháo %1.").arg(name), false);
                        Q_EMIT changed();
                        readDevices();
                    });
}

void SystemVM::askToQuit(const Consumer& consumer) {
    if (!consumer.pid) return;
    Questions::confirm(this, quitQuestion(consumer.name, false), [this, consumer](bool yes) {
        if (!yes) return;
        // The process may have ended while the question was open, its pid perhaps taken
        // by another since: only the one the list showed, while it is still listed.
        if (!listedApps_.contains(platform::ProcessIdentity{*consumer.pid, consumer.startTime})) return;
        quit(consumer);
    });
}

void SystemVM::quit(const Consumer& consumer) {
    if (!consumer.pid) return;
    if (quitting_.running()) {
        refuseWhileBusy();
        return;
    }
    const platform::ProcessIdentity process{*consumer.pid, consumer.startTime};
    quitting_.start([process](std::stop_token) { return vantrel::askToQuit(process); },
                    [this, name = consumer.name](QuitOutcome outcome) {
                        if (outcome != QuitOutcome::gone)
                            messageLine_.set(quitText(outcome, name), quitTextIsIssue(outcome));
                        Q_EMIT changed();
                    });
}

void SystemVM::readHardware(const QList<ScreenFacts>& screens) {
    struct Facts {
        HardwareInfo hardware;
        std::optional<BatteryInfo> battery;
    };
    hardwareReading_.start([screens](std::stop_token) { return Facts{hardwareInfo(screens), batteryInfo()}; },
                           [this](const Facts& facts) {
                               hardware_ = facts.hardware;
                               battery_ = facts.battery;
                               Q_EMIT hardwareRead();
                           });
}

}  // namespace vantrel

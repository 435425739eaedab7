#pragma once
#include "core/MessageLine.h"
#include "monitor/Device.h"
#include "monitor/HardwareInfo.h"
#include "monitor/MemInfo.h"
#include "monitor/NetworkRates.h"
#include "monitor/ProcessorLoad.h"
#include "monitor/ThermalState.h"
#include "processes/Consumer.h"
#include "platform/processes/ProcessCpu.h"
#include "platform/processes/ProcessIdentity.h"
#include "platform/tasks/Tasks.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <optional>

namespace vantrel {

struct SystemReading;

// The live system monitor. While at least one view watches it (start() … stop()), it
// samples the machine every 2 seconds: memory and its pressure, the processor's use with
// a history of the last 90 samples, uptime, load averages, the processor temperature and
// the network rates at every sample; the five heaviest applications by memory and by
// processor and the volumes the user may take away at every third sample (the 1st, 4th,
// 7th… since the start). Each sample is read on the task pool and published on the main
// thread; a figure whose read failed keeps its last good value, and a processor or
// network reading that cannot be compared with the previous one (see ProcessorLoad and
// NetworkRates) leaves the use and rates as they were. Lives on the main thread.
class SystemVM : public QObject {
    Q_OBJECT
public:
    static constexpr int historyLength = 90;  // 3 minutes of samples
    static constexpr std::chrono::milliseconds interval = std::chrono::seconds(2);
    static constexpr int topCount = 5;

    // Its readings run on `pool`, which outlives it.
    explicit SystemVM(platform::TaskPool& pool, QObject* parent = nullptr);

    const MemInfo& mem() const { return mem_; }
    const QList<Consumer>& topApps() const { return topApps_; }  // by resident memory, largest first
    const QList<Consumer>& topCPU() const { return topCPU_; }    // by processor use, largest first
    double cpu() const { return cpuUser_ + cpuSystem_; }         // percent of all processor time
    double cpuUser() const { return cpuUser_; }
    double cpuSystem() const { return cpuSystem_; }
    const QList<CpuShare>& history() const { return history_; }  // oldest first
    double upSeconds() const { return upSeconds_; }
    // The swap in use on disk and in all, in bytes, as the last sample read them: the views
    // show these and read nothing themselves.
    qint64 diskSwap() const { return diskSwap_; }
    qint64 swapUsed() const { return swapUsed_; }
    const std::array<double, 3>& load() const { return load_; }  // over 1, 5 and 15 minutes
    std::optional<double> temp() const { return temp_; }         // °C; nothing when no sensor gives one
    // How hot the processor runs against its sensor's limit, from the same reading.
    ThermalState thermal() const { return thermal_; }
    double rx() const { return rx_; }                            // bytes per second
    double tx() const { return tx_; }
    const QList<Device>& devices() const { return devices_; }
    // The page's message line: the outcome of the last ejection or quit. Its changes are
    // the model's too.
    MessageLine& messageLine() { return messageLine_; }
    const MessageLine& messageLine() const { return messageLine_; }

    // A view begins or stops watching. The first start begins sampling at once with a
    // fresh history (the other figures keep their values until a sample replaces them);
    // the stop of the last watcher ends it. A stop without a start changes nothing.
    void start();
    void stop();
    bool sampling() const { return timer_.isActive(); }
    int watchers() const { return users_; }

    // Takes one sample (start() and the timer call it). While the previous sample is still
    // being read, the call is skipped: samples never overlap.
    void sample();

    // Asks the user whether to eject the volume of a row of devices(), then, after a yes,
    // ejects it: only while the volume is still listed (the same mount folder under the
    // same name) and no other ejection runs, which is refused aloud.
    void askToEject(const Device& device);
    // Unmounts and ejects the volume without asking, then reports the outcome in the message
    // line and lists the volumes again; the line is emptied as the ejection begins. Refused
    // aloud while an ejection runs.
    void eject(const Device& device);
    bool ejecting() const { return ejecting_.running(); }

    // Asks the user whether the application of a row of the heavy lists should quit, then,
    // after a yes, has it quit (quit()): only while the last process table still listed
    // that process (the same pid and start time; it may have left the top five) and no
    // other quit runs, which is refused aloud. A row without a process asks nothing.
    void askToQuit(const Consumer& consumer);

    // Asks the application of a row of the heavy lists to quit, politely: its windows are
    // asked to close (so it may ask to save), SIGTERM only when none can be reached, never
    // a forced end. The process is the one the row's list identified (pid and start time,
    // never looked up again), checked again at the act: still that process, and this
    // user's. The outcome goes to the message line (nothing when it had ended already); a later
    // sample shows whether it went. Refused aloud while a quit runs; ignored for a row
    // without a process.
    void quit(const Consumer& consumer);
    bool quitting() const { return quitting_.running(); }

    // Reads the machine's fixed facts and its battery on the task pool (the hardware card
    // asks each time it comes on screen: the files may be slow, or not files at all), then
    // announces hardwareRead(). The screens come from the caller; a new request
    // supersedes one still running.
    void readHardware(const QList<ScreenFacts>& screens);
    const std::optional<HardwareInfo>& hardware() const { return hardware_; }
    const std::optional<BatteryInfo>& battery() const { return battery_; }

Q_SIGNALS:
    void changed();
    void hardwareRead();
    void sampled();  // after each sample is applied, whether or not a figure changed

private:
    void apply(const SystemReading& reading);
    void applyProcesses(const QList<platform::ProcessEntry>& table, std::chrono::nanoseconds at);
    void readDevices();
    // Says on the message line that the action waits for the one of its kind under way.
    void refuseWhileBusy();

    MemInfo mem_;
    QList<Consumer> topApps_;
    QList<Consumer> topCPU_;
    // Every application process the last process table listed (a row may leave the top
    // five while its question is open; it is still the same process).
    QList<platform::ProcessIdentity> listedApps_;
    double cpuUser_ = 0;
    double cpuSystem_ = 0;
    QList<CpuShare> history_;
    double upSeconds_ = 0;
    qint64 diskSwap_ = 0;
    qint64 swapUsed_ = 0;
    std::array<double, 3> load_{0, 0, 0};
    std::optional<double> temp_;
    ThermalState thermal_ = ThermalState::nominal;
    double rx_ = 0;
    double tx_ = 0;
    QList<Device> devices_;
    MessageLine messageLine_;
    std::optional<HardwareInfo> hardware_;
    std::optional<BatteryInfo> battery_;

    QTimer timer_;
    ProcessorLoad processor_;
    NetworkRates network_;
    platform::ProcessCpu processCpu_;
    bool processBase_ = false;  // the process table was read once since the start
    int tick_ = 0;
    int users_ = 0;
    bool devicesAgain_ = false;

    platform::TaskSlot reading_;
    platform::TaskSlot deviceReading_;
    platform::TaskSlot ejecting_;
    platform::TaskSlot quitting_;
    platform::TaskSlot hardwareReading_;
};

}  // namespace vantrel

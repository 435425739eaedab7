#pragma once
#include "platform/system/MemoryFacts.h"
#include "platform/system/NetworkCounters.h"
#include "platform/processes/ProcessTable.h"
#include "platform/system/ProcessorHeat.h"
#include "platform/system/ProcessorTicks.h"

#include <QList>
#include <QMap>
#include <array>
#include <chrono>
#include <optional>

namespace vantrel {

// One reading of the machine's figures, each as read (nothing where a read failed).
struct SystemReading {
    std::chrono::nanoseconds at{};  // when it was taken, on the monotonic clock
    std::optional<platform::ProcessorTicks> ticks;
    std::optional<platform::MemoryFigures> memory;
    int pressure = 1;
    std::optional<double> uptime;
    std::optional<std::array<double, 3>> load;
    std::optional<platform::ProcessorHeat> heat;
    qint64 diskSwap = 0;  // swap in use on disk, bytes (0 when /proc/swaps cannot be read)
    qint64 swapUsed = 0;  // swap in use in all, bytes
    std::optional<QMap<QString, platform::InterfaceBytes>> network;
    // The process table, when it was asked for (empty when it could not be read).
    std::optional<QList<platform::ProcessEntry>> processes;
};

// Reads every figure, the process table only when asked. Reads files only (no child
// process); runs off the main thread.
SystemReading readSystem(bool withProcesses);

}  // namespace vantrel

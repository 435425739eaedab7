#pragma once
#include "monitor/MemInfo.h"
#include "core/Tone.h"

#include <QString>
#include <array>
#include <optional>

namespace vantrel {

// The figures of the system page's cards as they are shown, computed from the monitor's
// readings; the page lays them out and colours them.

// Memory: the available memory and the total in GB of 10^9 bytes, one unit for both
// ("12.3 GB", "trống / 17.2 GB"), the used share for the bar (available above the total counts
// as nothing used; a total of 0 gives an empty bar) and the pressure badge.
QString memoryAvailableText(const MemInfo& mem);
QString memoryTotalText(const MemInfo& mem);
double memoryUsedFraction(const MemInfo& mem);
QString pressurePillText(const ToneText& pressure);

// The swap line and the advice under it. `onDisk` is the swap in use on a disk (what a
// restart gives back), `used` all swap in use; above 8,000,000,000 bytes on disk the line
// is yellow and the advice is the one about large swap.
struct SwapLine {
    QString text;
    bool large = false;
    QString advice;
};
SwapLine swapLine(qint64 onDisk, qint64 used);

// The processor: its load ("37%"), the legend's three keys, the load averages with the
// number of processors, and the temperature (its text and tone, 80 and 90 °C being the
// steps) or, without one, the thermal state's badge; the note under them.
QString cpuLoadText(double cpu);
QString cpuUserText(double user);
QString cpuSystemText(double system);
QString cpuIdleText(double cpu);
QString loadAverageText(const std::array<double, 3>& load, int processors);
QString temperatureText(double celsius);
Tone temperatureTone(double celsius);
QString thermalPillText(const ToneText& thermal);
QString temperatureNote(std::optional<double> celsius, const ToneText& thermal);

// A heavy process: how many processes it gathers (empty for one), its processor share
// ("12.5"), and whether that share is high (50 or more: yellow).
QString processCountText(qint64 procs);
QString consumerCpuText(double cpu);
bool consumerCpuHigh(double cpu);

// The trash card: the size line and whether the empty button shows.
struct TrashCardState {
    QString size;
    bool canEmpty = false;
};
TrashCardState trashCardState(bool emptying, bool measurementFailed, std::optional<qint64> measuredKB,
                              bool changingFiles);

// A device's usage ("12 GB dùng · 4 GB trống") and the used share; nothing for a device
// whose capacity is unknown.
std::optional<QString> deviceUsageText(qint64 total, qint64 free);
double deviceUsedFraction(qint64 total, qint64 free);

}  // namespace vantrel

#pragma once
#include "storage/HomeDisk.h"
#include "monitor/ProcessorLoad.h"
#include "monitor/ThermalState.h"
#include "core/Tone.h"
#include "processes/Consumer.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The texts and figures of the tray panel, worked out from the models' values so that
// the panel only lays them out.
namespace PanelTexts {

// The disk card: "<free> trống / <total>", the used share of the volume for its bar
// (clamped to 0…1 by the bar; the total counts as at least 1) and the alert level
// (0, 1, 2) that colours it.
QString diskLine(const HomeDisk& disk);
double usedFraction(const HomeDisk& disk);

// "<available, %.1f GB> trống · áp lực <pressure name in lower case>".
QString memoryLine(quint64 availableBytes, int pressure);
// The swap line, only above 8,000,000,000 bytes of swap on disk.
std::optional<QString> swapLine(qint64 diskSwapBytes);

// A consumer's line: memory form "<name> <size>", processor form "<name> <n>% CPU".
QString consumerMemoryLine(const Consumer& c);
QString consumerCpuLine(const Consumer& c);
// The quit button is offered only for a consumer with a process the user may quit.
inline bool canQuit(const Consumer& c) { return c.pid.has_value(); }

// The processor header: "<n>% tải", the temperature (or, without a reading, the thermal
// state's name) with its colour, and the user and system shares of the processor.
QString loadText(double cpu);
ToneText temperatureText(std::optional<double> celsius, ThermalState thermal);
QString userSystemText(double user, double system);
// The last 30 samples of the history, oldest first.
QList<CpuShare> chartPoints(const QList<CpuShare>& history);
inline constexpr int chartCapacity = 30;

// The uptime's name and its text, with the restart advice after more than a week (then
// `advised` is set and the line takes the advice's colour). Nothing for an uptime of 0.
struct UptimeLine {
    QString text;
    bool advised = false;
};
std::optional<UptimeLine> uptimeLine(double seconds);

QString networkLine(double rx, double tx);

// The trash line and whether its button is offered.
QString trashText(bool emptying, bool measurementFailed, std::optional<qint64> measuredKB);
bool canEmptyTrash(std::optional<qint64> measuredKB, bool changingFiles);

// The summary: "Chưa quét rác" before the first finished scan, else the safe findings'
// size without the trash bins'.
QString summaryText(const std::optional<QDateTime>& lastScan, qint64 safeKB, qint64 trashKB);

}  // namespace PanelTexts

}  // namespace vantrel

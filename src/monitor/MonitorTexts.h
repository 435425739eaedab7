#pragma once
#include "monitor/ThermalState.h"
#include "core/Tone.h"
#include "platform/system/Eject.h"

#include <QString>

namespace vantrel {

// The words and colours the system page and the tray panel show for the monitor's figures.

// The thermal state: "Bình thường", "Hơi nóng", "Nóng" or "Rất nóng". Without an
// argument, the machine's state now ("Bình thường" when nothing can be read).
ToneText thermalStateName(ThermalState state);

// A memory-pressure level (MemInfo::pressure): 4 or more critical, 2 and 3 warning,
// below 2 normal.
ToneText pressureName(int level);

// The restart advice for an uptime in seconds: after more than a week, restart; and when
// the swap in use on disk passes 8 GB (8,000,000,000 bytes), that a restart gives it back.
ToneText uptimeAdvice(double seconds, qint64 diskSwapBytes);

// An uptime in whole days and hours, hours and minutes, or minutes (seconds dropped).
QString uptimeText(double seconds);
// The name of the time since boot, as the system page's card and the panel's line show it.
QString uptimeTitle();

// Why a volume was not ejected: the tool or service that is not installed and its
// package, or the system's description with a hint that an application may hold the volume.
QString ejectFailedText(const QString& volumeName, const platform::EjectFailure& failure);

// A rate in bytes per second: "%.1f MB/s" from 1,048,576 B/s, else "%.0f KB/s" (units of
// 1024 and 1,048,576 bytes). Not translated.
QString rate(double bytesPerSecond);

}  // namespace vantrel

/*
 * Words the monitor's figures as translated texts, some with a tone for their severity. The
 * functions keep no state, so a result depends on the arguments and the current translation alone.
 * Numbers are formatted with a decimal dot whatever the locale.
 */
#include "monitor/MonitorTexts.h"

#include "core/Tr.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
constexpr double week = 604'800;
constexpr qint64 largeSwap = 8'000'000'000;

// printf's "%.<precision>f" in the C locale.
QString fixed(double value, int precision) { return QString::number(value, 'f', precision); }
}  // namespace

ToneText thermalStateName(ThermalState state) {
    switch (state) {
    case ThermalState::nominal: return {Vantrel::tr("Bình thường"), Tone::green};
    case ThermalState::fair: return {Vantrel::tr("Hơi nóng"), Tone::yellow};
    case ThermalState::serious: return {Vantrel::tr("Nóng"), Tone::orange};
    // Critical leaves the switch for the return after it, which also answers a value outside the
    // enumeration, so an unknown state reads as the hottest.
    case ThermalState::critical: break;
    }
    return {Vantrel::tr("Rất nóng"), Tone::red};
}

ToneText pressureName(int level) {
    if (level >= 4) return {Vantrel::tr("Nguy cấp"), Tone::red};
    if (level < 2) return {Vantrel::tr("Bình thường"), Tone::green};
    return {Vantrel::tr("Cảnh báo"), Tone::yellow};
}

ToneText uptimeAdvice(double seconds, qint64 diskSwapBytes) {
    const bool overWeek = seconds > week;
    const QString weekText =
        Vantrel::tr("Đã hơn 1 tuần chưa khởi động lại — nên restart để giải phóng bộ nhớ và áp dụng cập nhật.");
    // Both limits are exclusive: exactly 8,000,000,000 bytes of swap goes unmentioned, and exactly
    // 604,800 seconds is not yet over a week.
    if (diskSwapBytes <= largeSwap) {
        if (overWeek) return {weekText, Tone::yellow};
        return {Vantrel::tr("Ổn — không cần khởi động lại."), Tone::green};
    }
    const QString size = fixed(double(diskSwapBytes) / 1e9, 1) + QStringLiteral(" GB");
    // The second sentence brings its own leading space, which a translation has to keep.
    if (overWeek) return {weekText + Vantrel::tr(" Restart cũng giải phóng %1 swap trên ổ.").arg(size), Tone::yellow};
    return {Vantrel::tr("Swap đang chiếm %1 trên ổ — khởi động lại để giải phóng.").arg(size), Tone::yellow};
}

QString uptimeTitle() { return Vantrel::tr("Thời gian hoạt động"); }

QString uptimeText(double seconds) {
    // Past 10^15 seconds no count is meant (and the conversion would overflow).
    const qint64 s = std::isfinite(seconds) && seconds > 0 ? qint64(std::min(seconds, 1e15)) : 0;
    // Units are cut, not rounded: 93,599 s leaves 7,199 s after the day, which gives 1 day 1 hour.
    // A negative or non-finite uptime has become 0 and reads as 0 minutes.
    if (s >= 86'400) return Vantrel::tr("%1 ngày %2 giờ").arg(s / 86'400).arg(s % 86'400 / 3'600);
    if (s >= 3'600) return Vantrel::tr("%1 giờ %2 phút").arg(s / 3'600).arg(s % 3'600 / 60);
    return Vantrel::tr("%1 phút").arg(s % 3'600 / 60);
}

QString rate(double bytesPerSecond) {
    // The limit is tested before rounding, so 1,048,575 B/s shows as "1024 KB/s".
    if (bytesPerSecond >= 1'048'576.0) return fixed(bytesPerSecond / 1'048'576.0, 1) + QStringLiteral(" MB/s");
    return fixed(bytesPerSecond / 1'024.0, 0) + QStringLiteral(" KB/s");
}

QString ejectFailedText(const QString& volumeName, const platform::EjectFailure& failure) {
    // The values go in through a single arg call, which replaces all the markers in one pass, so a
    // volume named "%2" keeps its name.
    if (!failure.missingTool.isEmpty())
        return Vantrel::tr("Không tháo được %1: máy chưa cài %2 (gói %3).")
            .arg(volumeName, failure.missingTool, failure.package);
    return Vantrel::tr("Không tháo được %1: %2 (có app đang dùng ổ?)").arg(volumeName, failure.description);
}

}  // namespace vantrel

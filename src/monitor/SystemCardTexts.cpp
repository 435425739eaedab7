/*
 * Turns the monitor's readings into the strings, bar fractions, tones and flags that the cards
 * show. The functions keep no state, so each result follows from its arguments and the translated
 * texts alone. Most figures are first rounded to text by fixedPoint(), which always writes a
 * decimal point, and are then set into a translated sentence. The trash and device sizes go
 * through fmt() and bytes() instead.
 */
#include "monitor/SystemCardTexts.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/Page.h"
#include "core/OptTab.h"

#include <algorithm>

namespace vantrel {

namespace {
// The test against this is strict: exactly 8,000,000,000 bytes on disk still counts as ordinary
// swap.
constexpr qint64 largeSwapBytes = 8'000'000'000;

// printf's "%.<precision>f" in the C locale.
QString fixedPoint(double value, int precision) { return QString::number(value, 'f', precision); }
}  // namespace

QString memoryAvailableText(const MemInfo& mem) {
    return fixedPoint(double(mem.available) / 1e9, 1) + QStringLiteral(" GB");
}

QString memoryTotalText(const MemInfo& mem) {
    return Vantrel::tr("trống / %1").arg(fixedPoint(double(mem.total) / 1e9, 1) + QStringLiteral(" GB"));
}

double memoryUsedFraction(const MemInfo& mem) {
    // The values are unsigned, so an available figure above the total would wrap to a huge number
    // without the min().
    const quint64 used = mem.total - std::min(mem.available, mem.total);
    // The divisor is at least 1, which makes a total of 0 give 0 / 1 = 0. With a total of 16e9 and
    // 4e9 available the result is 12 / 16 = 0.75.
    return double(used) / double(std::max<quint64>(mem.total, 1));
}

QString pressurePillText(const ToneText& pressure) { return Vantrel::tr("ÁP LỰC: %1").arg(pressure.text.toUpper()); }

// Only `onDisk` decides the size class and the advice; `used` is merely shown.
SwapLine swapLine(qint64 onDisk, qint64 used) {
    SwapLine line;
    line.large = onDisk > largeSwapBytes;
    line.text = Vantrel::tr("Swap: %1 trên ổ · đang dùng %2")
                    .arg(fixedPoint(double(onDisk) / 1e9, 1) + QStringLiteral(" GB"),
                         fixedPoint(double(used) / 1e9, 1) + QStringLiteral(" GB"));
    // The way to the heavy consumers names the page and the tab by the titles they show.
    const QString page = pageTitle(Page::optimize), tab = optTabTitle(OptTab::heavy);
    // Both titles go into one arg() call, which fills the places in a single pass, so a percent
    // sign inside a title is never taken for a place.
    line.advice = line.large ? Vantrel::tr(
                                   "Swap lớn: RAM thiếu nên macOS ghi ra ổ. Không xoá tay được — khởi động lại "
                                   "máy để giải phóng, hoặc thoát ứng dụng nặng ở %1 → %2.")
                                   .arg(page, tab)
                             : Vantrel::tr("Cần giải phóng RAM: thoát ứng dụng ở trang %1 → %2.").arg(page, tab);
    return line;
}

QString cpuLoadText(double cpu) { return fixedPoint(cpu, 0) + QLatin1Char('%'); }
// arg() replaces %1 only; the percent sign after it stays as the unit.
QString cpuUserText(double user) { return Vantrel::tr("Người dùng %1%").arg(fixedPoint(user, 1)); }
QString cpuSystemText(double system) { return Vantrel::tr("Hệ thống %1%").arg(fixedPoint(system, 1)); }
// The user and system shares are rounded apart from this one, so the three texts may not add up to
// exactly 100.0. The floor keeps a load slightly above 100 from showing a negative idle share.
QString cpuIdleText(double cpu) { return Vantrel::tr("Rảnh %1%").arg(fixedPoint(std::max(0.0, 100 - cpu), 1)); }

QString loadAverageText(const std::array<double, 3>& load, int processors) {
    // The first arg() takes the three averages as strings; the number of processors then fills %4,
    // the lowest place left.
    return Vantrel::tr("Load trung bình: %1 · %2 · %3 (1/5/15 phút, %4 lõi)")
        .arg(fixedPoint(load[0], 2), fixedPoint(load[1], 2), fixedPoint(load[2], 2))
        .arg(processors);
}

QString temperatureText(double celsius) { return fixedPoint(celsius, 0) + QStringLiteral("°C"); }

Tone temperatureTone(double celsius) {
    // The highest step is tested first: 90 gives red, 89.9 yellow, 80 yellow and 79.9 green.
    if (celsius >= 90) return Tone::red;
    if (celsius >= 80) return Tone::yellow;
    return Tone::green;
}

QString thermalPillText(const ToneText& thermal) { return Vantrel::tr("NHIỆT: %1").arg(thermal.text.toUpper()); }

QString temperatureNote(std::optional<double> celsius, const ToneText& thermal) {
    if (!celsius) return Vantrel::tr("Không đọc được cảm biến — hiện trạng thái nhiệt của macOS.");
    return Vantrel::tr("Nhiệt độ = cao nhất các cảm biến lõi CPU. Xanh <80°C · vàng 80–90 · đỏ ≥90. macOS: %1.")
        .arg(thermal.text);
}

QString processCountText(qint64 procs) { return procs >= 2 ? Vantrel::tr("%n tiến trình", nullptr, int(procs)) : QString(); }

QString consumerCpuText(double cpu) { return fixedPoint(cpu, 1); }
bool consumerCpuHigh(double cpu) { return cpu >= 50; }

// The order of the cases is their priority: emptying hides a failed measurement, and a failure
// hides an older figure. The text for an empty trash needs a measured value, so an unmeasured
// trash is never called empty.
TrashCardState trashCardState(bool emptying, bool measurementFailed, std::optional<qint64> measuredKB,
                              bool changingFiles) {
    const qint64 kb = measuredKB.value_or(0);
    TrashCardState state;
    if (emptying)
        state.size = Vantrel::tr("Đang dọn…");
    else if (measurementFailed)
        state.size = Vantrel::tr("Chưa đọc đầy đủ");
    else if (!measuredKB)
        state.size = Vantrel::tr("Đang tính…");
    else if (kb > 0)
        state.size = fmt(kb);
    else
        state.size = Vantrel::tr("Trống");
    // This looks at the figure and not at the size line; an unmeasured trash counts as 0 and
    // offers no button.
    state.canEmpty = kb >= 1 && !changingFiles;
    return state;
}

std::optional<QString> deviceUsageText(qint64 total, qint64 free) {
    if (total <= 0) return std::nullopt;
    return Vantrel::tr("%1 dùng · %2 trống").arg(bytes(total - free), bytes(free));
}

// The cast comes before the division, which would otherwise drop the fraction: total 16 and free 4
// give 0.75.
double deviceUsedFraction(qint64 total, qint64 free) { return total > 0 ? double(total - free) / double(total) : 0.0; }

}  // namespace vantrel

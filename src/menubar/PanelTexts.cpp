/*
 * Turns the models' figures into the short texts, tones and yes-or-no answers that the tray panel
 * shows. The functions work from their arguments alone and share no state, so a refresh may call
 * them in any order. Where one returns an empty optional, the panel hides that line instead of
 * showing a blank one.
 */
#include "menubar/PanelTexts.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "monitor/MonitorTexts.h"

namespace vantrel::PanelTexts {

namespace {
constexpr double panelWeek = 604'800;
constexpr qint64 panelLargeSwap = 8'000'000'000;

// printf's "%.<precision>f" in the C locale.
QString panelFixed(double value, int precision) { return QString::number(value, 'f', precision); }
}  // namespace

QString diskLine(const HomeDisk& disk) { return Vantrel::tr("%1 trống / %2").arg(bytes(disk.free), bytes(disk.total)); }

double usedFraction(const HomeDisk& disk) {
    // The divisor of at least 1 avoids a division by zero: 0 free of 0 in total gives 0 / 1 = 0,
    // an empty bar.
    return double(disk.total - disk.free) / double(std::max<qint64>(disk.total, 1));
}

QString memoryLine(quint64 availableBytes, int pressure) {
    return Vantrel::tr("%1 trống · áp lực %2")
        .arg(panelFixed(double(availableBytes) / 1e9, 1) + QStringLiteral(" GB"),
             pressureName(pressure).text.toLower());
}

std::optional<QString> swapLine(qint64 diskSwapBytes) {
    // Exactly 8,000,000,000 bytes still gives no line; 8,500,000,000 gives "8.5 GB".
    if (diskSwapBytes <= panelLargeSwap) return std::nullopt;
    return Vantrel::tr("Swap %1 trên ổ — restart để giải phóng")
        .arg(panelFixed(double(diskSwapBytes) / 1e9, 1) + QStringLiteral(" GB"));
}

QString consumerMemoryLine(const Consumer& c) { return Vantrel::tr("%1 %2").arg(c.name, fmt(c.rssKB)); }

QString consumerCpuLine(const Consumer& c) { return QStringLiteral("%1 %2% CPU").arg(c.name, panelFixed(c.cpu, 0)); }

QString loadText(double cpu) { return Vantrel::tr("%1% tải").arg(panelFixed(cpu, 0)); }

ToneText temperatureText(std::optional<double> celsius, ThermalState thermal) {
    if (!celsius) return thermalStateName(thermal);
    // The tone follows the unrounded reading: 89.6 is shown as "90°C" but stays yellow.
    const Tone tone = *celsius >= 90 ? Tone::red : *celsius >= 80 ? Tone::yellow : Tone::green;
    return {panelFixed(*celsius, 0) + QStringLiteral("°C"), tone};
}

QString userSystemText(double user, double system) {
    return Vantrel::tr("Người dùng %1% · Hệ thống %2%").arg(panelFixed(user, 0), panelFixed(system, 0));
}

QList<CpuShare> chartPoints(const QList<CpuShare>& history) {
    // With 45 samples this is mid(15), which drops the 15 oldest.
    return history.size() <= chartCapacity ? history : history.mid(history.size() - chartCapacity);
}

std::optional<UptimeLine> uptimeLine(double seconds) {
    // Written as a negation so that a NaN is turned away along with zero and negative values.
    if (!(seconds > 0)) return std::nullopt;
    const bool advised = seconds > panelWeek;
    QString text = uptimeTitle() + QLatin1Char(' ') + uptimeText(seconds);
    if (advised) text += Vantrel::tr(" — nên khởi động lại");
    return UptimeLine{text, advised};
}

QString networkLine(double rx, double tx) { return Vantrel::tr("↓ %1   ↑ %2").arg(rate(rx), rate(tx)); }

QString trashText(bool emptying, bool measurementFailed, std::optional<qint64> measuredKB) {
    // The order sets the precedence: emptying hides a failed measurement, and a failure hides a
    // missing or older figure.
    if (emptying) return Vantrel::tr("Đang dọn…");
    if (measurementFailed) return Vantrel::tr("Chưa đọc đầy đủ");
    if (!measuredKB) return Vantrel::tr("Đang tính…");
    if (*measuredKB > 0) return fmt(*measuredKB);
    return Vantrel::tr("Trống");
}

bool canEmptyTrash(std::optional<qint64> measuredKB, bool changingFiles) {
    return measuredKB && *measuredKB >= 1 && !changingFiles;
}

QString summaryText(const std::optional<QDateTime>& lastScan, qint64 safeKB, qint64 trashKB) {
    if (!lastScan) return Vantrel::tr("Chưa quét rác");
    return Vantrel::tr("Dọn tới %1 rác an toàn").arg(fmt(safeKB - trashKB));
}

}  // namespace vantrel::PanelTexts

/*
 * Gathers the machine's facts from the platform readers and turns them into label and value rows.
 * The two steps are separate: hardwareInfo settles on a fallback or leaves an optional empty, and
 * the row builders work from the filled struct without reading the system again. Screens come from
 * the caller and are matched to the connectors' preferred modes by a normalised output name.
 */
#include "monitor/HardwareInfo.h"

#include "core/Tr.h"
#include "platform/system/DisplayModes.h"
#include "platform/system/HardwareFacts.h"
#include "platform/system/MemoryFacts.h"

#include <QThread>

namespace vantrel {

namespace {
// A connector's name as the windowing systems vary it: "HDMI-A-1", "HDMI-1" and "HDMI1"
// are one output.
QString outputKey(QString name) {
    // The infix must go while its hyphens still mark it: "HDMI-A-1" becomes "HDMI-1", then
    // "HDMI1". With the hyphens removed first, the A would stay and nothing would match.
    name.replace(QStringLiteral("-A-"), QStringLiteral("-"));
    name.remove(QLatin1Char('-'));
    return name.toLower();
}
}  // namespace

QString displayEntry(const ScreenFacts& screen, const QMap<QString, QSize>& nativeModes, bool onlyScreen) {
    QSize mode = screen.current;
    // One screen and one connector belong together whatever their names. A match by name in the
    // loop still overrides this.
    if (onlyScreen && nativeModes.size() == 1) mode = nativeModes.first();
    for (auto it = nativeModes.cbegin(); it != nativeModes.cend(); ++it)
        if (!screen.output.isEmpty() && outputKey(it.key()) == outputKey(screen.output)) mode = *it;
    // QSize counts as empty when either side is zero or less, which covers a size that was never
    // set.
    if (mode.isEmpty()) return screen.name;
    return QStringLiteral("%1 · %2×%3").arg(screen.name).arg(mode.width()).arg(mode.height());
}

HardwareInfo hardwareInfo(const QList<ScreenFacts>& screens) {
    HardwareInfo info;
    const QMap<QString, QSize> native = platform::preferredDisplayModes();
    for (const ScreenFacts& screen : screens) info.displays << displayEntry(screen, native, screens.size() == 1);
    info.model = platform::machineModel().value_or(QStringLiteral("PC"));
    info.chip = platform::processorName().value_or(QStringLiteral("—"));
    info.cores = platform::physicalCores().value_or(QThread::idealThreadCount());
    info.perfCores = platform::performanceCores();
    info.effCores = platform::efficiencyCores();
    if (const auto memory = platform::memoryFigures()) info.memory = qint64(memory->total);
    info.gpu = platform::graphicsCard();
    info.osVersion = platform::systemName().value_or(QStringLiteral("Linux"));
    return info;
}

std::optional<BatteryInfo> batteryInfo() { return platform::machineBattery(); }

QList<InfoRow> hardwareRows(const HardwareInfo& info) {
    QList<InfoRow> rows;
    rows << InfoRow{Vantrel::tr("Chip"), info.chip};
    // The split hangs on the performance count alone; with 4 of those and no efficiency count it
    // reads 4 + 0.
    const QString cores = info.perfCores ? Vantrel::tr("%1 (%2 hiệu năng + %3 tiết kiệm)")
                                               .arg(info.cores)
                                               .arg(*info.perfCores)
                                               .arg(info.effCores.value_or(0))
                                         : QString::number(info.cores);
    rows << InfoRow{Vantrel::tr("Nhân CPU"), cores};
    if (info.gpu) rows << InfoRow{QStringLiteral("GPU"), *info.gpu};
    // Memory that could not be read is still 0 here and shows as "0.0 GB"; 16,384,000,000 bytes
    // show as "16.4 GB".
    rows << InfoRow{Vantrel::tr("Bộ nhớ"),
                    QString::number(double(info.memory) / 1e9, 'f', 1) + QStringLiteral(" GB")};
    rows << InfoRow{Vantrel::tr("Model"), info.model};
    rows << InfoRow{Vantrel::tr("Hệ điều hành"), info.osVersion};
    for (qsizetype i = 0; i < info.displays.size(); ++i)
        rows << InfoRow{i == 0 ? Vantrel::tr("Màn hình") : QString(), info.displays[i]};
    return rows;
}

QList<InfoRow> batteryRows(const BatteryInfo& battery) {
    QList<InfoRow> rows;
    // Charging is tested first, so the middle text is left for a battery on mains power that takes
    // no charge, such as a full one.
    const QString state = battery.charging ? Vantrel::tr("Đang sạc")
                          : battery.onAC   ? Vantrel::tr("Cắm sạc, không sạc")
                                           : Vantrel::tr("Dùng pin");
    rows << InfoRow{Vantrel::tr("Trạng thái"), state};
    if (battery.cycles) rows << InfoRow{Vantrel::tr("Số lần sạc"), QString::number(*battery.cycles)};
    if (battery.health)
        rows << InfoRow{Vantrel::tr("Dung lượng tối đa"), QString::number(*battery.health) + QLatin1Char('%')};
    return rows;
}

QString batteryPercentText(const BatteryInfo& battery) { return Vantrel::tr("%1%").arg(battery.percent); }

bool batteryLow(const BatteryInfo& battery) { return battery.percent <= 20; }

}  // namespace vantrel

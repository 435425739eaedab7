#include "monitor/HardwareInfo.h"

#include "core/Tr.h"
#include "platform/system/HardwareFacts.h"
#include "platform/system/MemoryFacts.h"

#include <QThread>

namespace vantrel {

HardwareInfo hardwareInfo(const QStringList& displays) {
    HardwareInfo info;
    info.displays = displays;
    info.model = platform::machineModel().value_or(QStringLiteral("PC"));
    info.chip = platform::processorName().value_or(QStringLiteral("—"));
    info.cores = QThread::idealThreadCount();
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
    const QString cores = info.perfCores ? Vantrel::tr("%1 (%2 hiệu năng + %3 tiết kiệm)")
                                               .arg(info.cores)
                                               .arg(*info.perfCores)
                                               .arg(info.effCores.value_or(0))
                                         : QString::number(info.cores);
    rows << InfoRow{Vantrel::tr("Nhân CPU"), cores};
    if (info.gpu) rows << InfoRow{QStringLiteral("GPU"), *info.gpu};
    rows << InfoRow{Vantrel::tr("Bộ nhớ"),
                    QString::number(double(info.memory) / 1073741824.0, 'f', 0) + QStringLiteral(" GB")};
    rows << InfoRow{Vantrel::tr("Model"), info.model};
    rows << InfoRow{Vantrel::tr("Hệ điều hành"), info.osVersion};
    for (qsizetype i = 0; i < info.displays.size(); ++i)
        rows << InfoRow{i == 0 ? Vantrel::tr("Màn hình") : QString(), info.displays[i]};
    return rows;
}

QList<InfoRow> batteryRows(const BatteryInfo& battery) {
    QList<InfoRow> rows;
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

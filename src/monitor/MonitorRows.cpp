#include "monitor/MonitorRows.h"

#include "core/Format.h"
#include "monitor/SystemCardTexts.h"

namespace vantrel {

namespace {
bool sameConsumers(const QList<Consumer>& a, const QList<Consumer>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Consumer& x, const Consumer& y) {
        return x.id == y.id && x.name == y.name && x.rssKB == y.rssKB && x.cpu == y.cpu && x.procs == y.procs &&
               x.pid == y.pid;
    });
}

bool sameDevices(const QList<Device>& a, const QList<Device>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Device& x, const Device& y) {
        return x.name == y.name && x.url == y.url && x.total == y.total && x.free == y.free;
    });
}
}  // namespace

void HeaviestRowsModel::setConsumers(const QList<Consumer>& consumers) {
    if (sameConsumers(consumers, consumers_)) return;
    beginResetModel();
    consumers_ = consumers;
    endResetModel();
}

int HeaviestRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(consumers_.size());
}

QVariant HeaviestRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= consumers_.size()) return {};
    const Consumer& c = consumers_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return c.name;
    case SizeTextRole: return fmt(c.rssKB);
    case CountTextRole: return processCountText(c.procs);
    case CpuTextRole: return consumerCpuText(c.cpu);
    case CpuHighRole: return consumerCpuHigh(c.cpu);
    case QuittableRole: return c.pid.has_value();
    default: return {};
    }
}

void DeviceRowsModel::setDevices(const QList<Device>& devices) {
    // A new listing gives every device a new id: rows are compared by what they show.
    if (sameDevices(devices, devices_)) {
        devices_ = devices;
        return;
    }
    beginResetModel();
    devices_ = devices;
    endResetModel();
}

int DeviceRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(devices_.size()); }

QVariant DeviceRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= devices_.size()) return {};
    const Device& d = devices_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return d.name;
    case PathRole: return d.url;
    case UsageTextRole: return deviceUsageText(d.total, d.free).value_or(QString());
    case UsedFractionRole: return deviceUsedFraction(d.total, d.free);
    default: return {};
    }
}

}  // namespace vantrel

/*
 * Presents processes and volumes as rows for list views. Each setter passes the new list to
 * showRows with a key that identifies a row and a comparison that names the roles whose values
 * differ, and data works out a role's value from the stored item when asked. The two must agree: a
 * field that data uses but the comparison leaves out could change without its role being named.
 */
#include "monitor/MonitorRows.h"

#include "core/Format.h"
#include "monitor/SystemCardTexts.h"

namespace vantrel {

void HeaviestRowsModel::setConsumers(const QList<Consumer>& consumers) {
    const auto key = [](const Consumer& c) { return c.id; };
    showRows(consumers_, consumers, key, [](const Consumer& a, const Consumer& b) -> RowRoles {
        // One field may feed several roles, as cpu does with its text and its high flag. The pid
        // is compared whole though its role only tells whether there is one, so a move from one
        // pid to another names the role with its value unchanged.
        return RoleChanges()
            .add(a.name != b.name, {Qt::DisplayRole})
            .add(a.rssKB != b.rssKB, {SizeTextRole})
            .add(a.procs != b.procs, {CountTextRole})
            .add(a.cpu != b.cpu, {CpuTextRole, CpuHighRole})
            .add(a.pid != b.pid, {QuittableRole});
    });
}

int HeaviestRowsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(consumers_.size());
}

QVariant HeaviestRowsModel::data(const QModelIndex& index, int role) const {
    // This comes before the list is indexed, as QList needs a row within its range.
    if (!holds(index)) return {};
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

QHash<int, QByteArray> HeaviestRowsModel::roleNames() const {
    // Starting from the base names keeps the built-in roles, such as display, reachable by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{SizeTextRole, "sizeText"},
                  {CountTextRole, "countText"},
                  {CpuTextRole, "cpuText"},
                  {CpuHighRole, "cpuHigh"},
                  {QuittableRole, "quittable"}});
    return names;
}

void DeviceRowsModel::setDevices(const QList<Device>& devices) {
    const auto key = [](const Device& d) { return d.url; };
    showRows(devices_, devices, key, [](const Device& a, const Device& b) -> RowRoles {
        // The path is not compared because it is the key: another folder is another row.
        return RoleChanges()
            .add(a.name != b.name, {Qt::DisplayRole})
            .add(a.total != b.total || a.free != b.free, {UsageTextRole, UsedFractionRole});
    });
}

int DeviceRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(devices_.size()); }

QVariant DeviceRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Device& d = devices_[index.row()];
    switch (role) {
    case Qt::DisplayRole: return d.name;
    case PathRole: return d.url;
    case UsageTextRole: return deviceUsageText(d.total, d.free).value_or(QString());
    case UsedFractionRole: return deviceUsedFraction(d.total, d.free);
    default: return {};
    }
}

QHash<int, QByteArray> DeviceRowsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{PathRole, "path"}, {UsageTextRole, "usageText"}, {UsedFractionRole, "usedFraction"}});
    return names;
}

}  // namespace vantrel

#pragma once
#include "core/ListRows.h"
#include "monitor/Device.h"
#include "processes/Consumer.h"

#include <QList>

namespace vantrel {

// The heavy processes of a system card, one row each, as the page's lists paint them,
// updated in place at every sample (ListRows): consumers are known by their grouping keys.
class HeaviestRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        SizeTextRole = Qt::UserRole + 1,  // resident memory ("1.2 GB")
        CountTextRole,                    // "3 tiến trình", empty for one process
        CpuTextRole,                      // "12.5"
        CpuHighRole,                      // bool: 50 % or more
        QuittableRole,                    // bool: it has a process the user may ask to quit
    };
    using ListRows::ListRows;

    void setConsumers(const QList<Consumer>& consumers);
    const QList<Consumer>& consumers() const { return consumers_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Consumer> consumers_;
};

// The volumes of the devices card, one row each, updated in place (ListRows): a volume is
// known by its mount folder, as every listing gives it a new id.
class DeviceRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        PathRole = Qt::UserRole + 1,  // the mount folder
        UsageTextRole,                // "12 GB dùng · 4 GB trống", empty when the capacity is unknown
        UsedFractionRole,             // double
    };
    using ListRows::ListRows;

    void setDevices(const QList<Device>& devices);
    const QList<Device>& devices() const { return devices_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Device> devices_;
};

}  // namespace vantrel

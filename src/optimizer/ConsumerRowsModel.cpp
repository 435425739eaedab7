/*
 * Turns a list of consumers into rows that carry a ready-made bar length, and serves their texts
 * and flags to a view by role. setConsumers finds the greatest figures, builds new rows against
 * them and hands old and new to showRows with the consumer's id as key and changedRoles to tell
 * what differs. data reads only rows_, so a new sort order reaches the bars only through another
 * setConsumers call.
 */
#include "optimizer/ConsumerRowsModel.h"

#include "core/Format.h"
#include "core/Tr.h"

#include <algorithm>

namespace vantrel {

ConsumerRowsModel::ConsumerRowsModel(QObject* parent) : ListRows(parent) {}

double ConsumerRowsModel::fraction(const Consumer& c, bool sortCPU, double maxCpu, qint64 maxRssKB) {
    // The floor of 1 avoids a division by zero and keeps an idle list looking idle: when the
    // greatest use is 0.4, its bar is 0.4 rather than full.
    const double f = sortCPU ? c.cpu / std::max(maxCpu, 1.0) : double(c.rssKB) / double(std::max<qint64>(maxRssKB, 1));
    return std::clamp(f, 0.0, 1.0);
}

void ConsumerRowsModel::setConsumers(const QList<Consumer>& consumers, bool sortCPU) {
    double maxCpu = 0;
    qint64 maxRss = 0;
    for (const Consumer& c : consumers) {
        maxCpu = std::max(maxCpu, c.cpu);
        maxRss = std::max(maxRss, c.rssKB);
    }
    QList<Row> next;
    next.reserve(consumers.size());
    for (const Consumer& c : consumers) next << Row{c, fraction(c, sortCPU, maxCpu, maxRss)};
    const auto key = [](const Row& r) { return r.consumer.id; };
    showRows(rows_, std::move(next), key, &ConsumerRowsModel::changedRoles);
}

// The bar is compared apart from the figures, since another row can move it: when the greatest use
// falls from 80 to 40, a steady 20 goes from 0.25 to 0.5.
RowRoles ConsumerRowsModel::changedRoles(const Row& before, const Row& after) {
    const Consumer& a = before.consumer;
    const Consumer& b = after.consumer;
    return RoleChanges()
        .add(a.name != b.name, {Qt::DisplayRole, NameRole})
        .add(a.procs != b.procs, {ProcsTextRole})
        .add(before.fraction != after.fraction, {FractionRole})
        .add(a.rssKB != b.rssKB, {MemoryTextRole})
        .add(a.cpu != b.cpu, {CpuTextRole, CpuHighRole})
        .add(a.pid != b.pid, {PidRole, SystemTextRole});
}

const Consumer* ConsumerRowsModel::consumerAt(int row) const {
    // Points into rows_, so it must not be kept across a setConsumers call.
    return row >= 0 && row < rows_.size() ? &rows_[row].consumer : nullptr;
}

int ConsumerRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ConsumerRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Consumer& c = rows_[index.row()].consumer;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return c.name;
    case ProcsTextRole: return c.procs >= 2 ? Vantrel::tr("%n tiến trình", nullptr, int(c.procs)) : QString();
    case FractionRole: return rows_[index.row()].fraction;
    case MemoryTextRole: return fmt(c.rssKB);
    case CpuTextRole: return QStringLiteral("%1% CPU").arg(c.cpu, 0, 'f', 0);
    // Tests the unrounded figure: 50.4 reads "50% CPU" and still counts as high.
    case CpuHighRole: return c.cpu > 50;
    case PidRole: return c.pid ? QVariant(*c.pid) : QVariant();
    case SystemTextRole: return c.pid ? QString() : Vantrel::tr("hệ thống");
    default: return {};
    }
}

QHash<int, QByteArray> ConsumerRowsModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{NameRole, "name"},
                  {ProcsTextRole, "procsText"},
                  {FractionRole, "fraction"},
                  {MemoryTextRole, "memoryText"},
                  {CpuTextRole, "cpuText"},
                  {CpuHighRole, "cpuHigh"},
                  {PidRole, "pid"},
                  {SystemTextRole, "systemText"}});
    return names;
}

}  // namespace vantrel

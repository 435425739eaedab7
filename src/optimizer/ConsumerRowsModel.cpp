#include "optimizer/ConsumerRowsModel.h"

#include "core/Format.h"
#include "core/Tr.h"

#include <algorithm>

namespace vantrel {

ConsumerRowsModel::ConsumerRowsModel(QObject* parent) : QAbstractListModel(parent) {}

double ConsumerRowsModel::fraction(const Consumer& c, bool sortCPU, double maxCpu, qint64 maxRssKB) {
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
    auto sameRow = [](const Consumer& a, const Consumer& b) { return a.id == b.id; };
    const bool sameRows = std::equal(consumers.begin(), consumers.end(), consumers_.begin(), consumers_.end(), sameRow);
    if (!sameRows) beginResetModel();
    consumers_ = consumers;
    sortCPU_ = sortCPU;
    maxCpu_ = maxCpu;
    maxRssKB_ = maxRss;
    if (!sameRows) {
        endResetModel();
    } else if (!consumers_.isEmpty()) {
        // The same rows with new figures: repainted in place, the list keeps its place.
        Q_EMIT dataChanged(index(0), index(int(consumers_.size()) - 1));
    }
}

const Consumer* ConsumerRowsModel::consumerAt(int row) const {
    return row >= 0 && row < consumers_.size() ? &consumers_[row] : nullptr;
}

int ConsumerRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(consumers_.size());
}

QVariant ConsumerRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() >= consumers_.size())
        return {};
    const Consumer& c = consumers_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return c.name;
    case ProcsTextRole: return c.procs >= 2 ? Vantrel::tr("%n tiến trình", nullptr, int(c.procs)) : QString();
    case FractionRole: return fraction(c, sortCPU_, maxCpu_, maxRssKB_);
    case MemoryTextRole: return fmt(c.rssKB);
    case CpuTextRole: return QStringLiteral("%1% CPU").arg(c.cpu, 0, 'f', 0);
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

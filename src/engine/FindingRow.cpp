#include "engine/FindingRow.h"

namespace vantrel {

RowLead rowLead(const Item& item) {
    if (item.level == Level::never) return RowLead::lock;
    if (item.noDelete) return RowLead::marker;
    if (item.inUse) return RowLead::hourglass;
    return RowLead::checkbox;
}

RowTrail rowTrail(const QString& path, const std::optional<QString>& deletingPath, const QSet<QString>& deleting) {
    if (deletingPath && *deletingPath == path) return RowTrail::removing;
    if (deleting.contains(path)) return RowTrail::waiting;
    return RowTrail::reveal;
}

}  // namespace vantrel

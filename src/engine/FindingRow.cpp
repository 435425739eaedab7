/*
 * Chooses the symbols at both ends of a finding's row, and their tooltips, from the finding's
 * state and the running removal; nothing is stored here.
 */
#include "engine/FindingRow.h"

#include "core/Tr.h"

namespace vantrel {

RowLead rowLead(const Item& item, LeadRule rule) {
    switch (rule) {
    case LeadRule::cleanPage: break;
    case LeadRule::reviewPickable: return item.selectable() ? RowLead::checkbox : RowLead::lockedBox;
    case LeadRule::reviewOnly: return RowLead::none;
    }
    // The order decides when several states hold: a never finding that is also in use shows the
    // lock, not the hourglass.
    if (item.level == Level::never) return RowLead::lock;
    if (item.noDelete) return RowLead::marker;
    if (item.inUse) return RowLead::hourglass;
    return RowLead::checkbox;
}

RowTrail rowTrail(const QString& path, const std::optional<QString>& deletingPath, const QSet<QString>& deleting) {
    // Tested first, so that a path also found among the waiting ones shows as being removed.
    if (deletingPath && *deletingPath == path) return RowTrail::removing;
    if (deleting.contains(path)) return RowTrail::waiting;
    return RowTrail::reveal;
}

QString rowLeadTip(RowLead lead) {
    return lead == RowLead::hourglass ? Vantrel::tr("Tạm khoá vì có thể đang được dùng") : QString();
}

QString rowTrailTip(RowTrail trail, const QString& title) {
    switch (trail) {
    case RowTrail::removing: return Vantrel::tr("Đang xoá…");
    case RowTrail::waiting: return Vantrel::tr("Chờ xoá");
    case RowTrail::reveal: break;
    }
    return Vantrel::tr("Mở trong Finder") + QStringLiteral(" · ") + title;
}

}  // namespace vantrel

/*
 * Turns the applications into a flat list of rows and answers a view's questions about them.
 * setApps builds the complete new list, with highlight and disuse worked out up front, and
 * showRows brings the held rows to it, using keyOf to match old rows with new and changedRoles to
 * name the roles to announce. data reads only these stored rows, so a new selection or a later
 * time shows after the next setApps call. A role added to data whose value can change needs an
 * entry in changedRoles too.
 */
#include "apps/AppRowsModel.h"

#include "apps/AppFactsTexts.h"
#include "apps/AppKindTexts.h"
#include "apps/AppPaneFigures.h"
#include "apps/VendorSections.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "core/RelativeDate.h"

namespace vantrel {

AppRowsModel::AppRowsModel(QObject* parent) : ListRows(parent) {}

void AppRowsModel::setApps(const QList<AppInfo>& visible, bool byVendor, const std::optional<QString>& selectedID,
                           const QDateTime& now) {
    QList<Row> rows;
    const auto appRow = [&](const AppInfo& a) {
        // Follows the order of Row's fields; key, count and kb stay empty because only headers use
        // them.
        return Row{RowKind::app, a, {}, 0, 0, selectedID && *selectedID == a.path, longUnused(a.lastUsed, now)};
    };
    if (byVendor) {
        for (const VendorSection& s : vendorSections(visible)) {
            Row header{RowKind::header, {}, s.key, int(s.apps.size()), 0};
            // Adds kb as it stands, so an application that was not measured completely still
            // counts with the value it holds.
            for (const AppInfo& a : s.apps) header.kb += a.kb;
            rows << header;
            for (const AppInfo& a : s.apps) rows << appRow(a);
        }
    } else {
        for (const AppInfo& a : visible) rows << appRow(a);
    }
    showRows(rows_, std::move(rows), &AppRowsModel::keyOf, &AppRowsModel::changedRoles);
}

std::pair<int, QString> AppRowsModel::keyOf(const Row& row) {
    // The kind is part of the key so that a vendor's name cannot match an application's path.
    return {int(row.kind), row.kind == RowKind::header ? row.key : row.app.path};
}

RowRoles AppRowsModel::changedRoles(const Row& before, const Row& after) {
    const AppInfo& a = before.app;
    const AppInfo& b = after.app;
    // Both kinds of row pass through the same comparisons: fields that a kind leaves at their
    // defaults are equal and add nothing. Path and vendor are absent because they form the key, so
    // a different one means a different row.
    return RoleChanges()
        .add(before.count != after.count || before.kb != after.kb, {HeaderValueRole})
        .add(a.name != b.name, {Qt::DisplayRole})
        .add(a.iconName != b.iconName, {IconNameRole})
        .add(a.kind != b.kind, {InstallRole, DetailRole})
        .add(a.external != b.external || a.volume != b.volume, {ExternalRole})
        .add(a.lastUsed != b.lastUsed || a.sharedProgram != b.sharedProgram, {LastUsedRole, DetailRole})
        .add(a.kb != b.kb || a.measured != b.measured || a.sharedProgram != b.sharedProgram,
             {SizeTextRole, MeasuredRole})
        .add(before.highlight != after.highlight, {HighlightRole})
        .add(before.unused != after.unused, {UnusedRole});
}

// A flat list has no children, so a valid parent must give zero.
int AppRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant AppRowsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index)) return {};
    const Row& r = rows_[index.row()];
    if (role == KindRole) return int(r.kind);
    if (r.kind == RowKind::header) {
        switch (role) {
        case Qt::DisplayRole: return r.key;
        case HeaderValueRole: return Vantrel::tr("%n app · %1", nullptr, int(r.count)).arg(fmt(r.kb));
        default: return {};
        }
    }
    const AppInfo& a = r.app;
    switch (role) {
    case Qt::DisplayRole: return a.name;
    case PathRole: return a.path;
    case IconNameRole: return a.iconName;
    case InstallRole: return appKindName(a.kind);
    case ExternalRole: return a.external ? Vantrel::tr("Ổ NGOÀI · %1").arg(a.volume.toUpper()) : QString();
    case UnusedRole: return r.unused;
    case LastUsedRole: return lastOpenedText(a);
    case DetailRole: {
        const QString used = lastOpenedText(a);
        const QString kind = appKindName(a.kind);
        // With one part empty, plain joining gives the other part alone, without a stray
        // separator.
        if (kind.isEmpty() || used.isEmpty()) return kind + used;
        return kind + QStringLiteral(" · ") + used;
    }
    case SizeTextRole: return appSizeText(a);
    case MeasuredRole: return a.measured;
    case HighlightRole: return r.highlight;
    default: return {};
    }
}

Qt::ItemFlags AppRowsModel::flags(const QModelIndex& index) const {
    if (!holds(index)) return Qt::NoItemFlags;
    // A header cannot be selected, so a selection in the view always stands for an application.
    if (rows_[index.row()].kind == RowKind::header) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QHash<int, QByteArray> AppRowsModel::roleNames() const {
    // Starts from Qt's own names so that "display" stays available by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(KindRole, "kind");
    names.insert(PathRole, "path");
    names.insert(IconNameRole, "iconName");
    names.insert(InstallRole, "install");
    names.insert(ExternalRole, "external");
    names.insert(UnusedRole, "unused");
    names.insert(LastUsedRole, "lastUsed");
    names.insert(DetailRole, "detail");
    names.insert(SizeTextRole, "sizeText");
    names.insert(MeasuredRole, "measured");
    names.insert(HighlightRole, "highlight");
    names.insert(HeaderValueRole, "headerValue");
    return names;
}

}  // namespace vantrel

#include "apps/AppRowsModel.h"

#include "apps/AppKindTexts.h"
#include "apps/AppPaneFigures.h"
#include "apps/VendorSections.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "engine/Texts.h"

namespace vantrel {

AppRowsModel::AppRowsModel(QObject* parent) : ReplacedRows(parent) {}

void AppRowsModel::setApps(const QList<AppInfo>& visible, bool byVendor, const std::optional<QString>& selectedID,
                           const QDateTime& now) {
    QList<Row> rows;
    if (byVendor) {
        for (const VendorSection& s : vendorSections(visible)) {
            Row header{RowKind::header, {}, s.key, int(s.apps.size()), 0};
            for (const AppInfo& a : s.apps) header.kb += a.kb;
            rows << header;
            for (const AppInfo& a : s.apps) rows << Row{RowKind::app, a, {}, 0, 0};
        }
    } else {
        for (const AppInfo& a : visible) rows << Row{RowKind::app, a, {}, 0, 0};
    }
    selectedID_ = selectedID;
    now_ = now;
    replaceRows(rows_, rows, [](const Row& a, const Row& b) { return a == b; });
}

int AppRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant AppRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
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
    case UnusedRole: return longUnused(a.lastUsed, now_);
    case LastUsedRole: return Vantrel::tr("Mở cuối: ") + relDate(a.lastUsed);
    case DetailRole: {
        const QString used = Vantrel::tr("Mở cuối: ") + relDate(a.lastUsed);
        const QString kind = appKindName(a.kind);
        return kind.isEmpty() ? used : kind + QStringLiteral(" · ") + used;
    }
    case SizeTextRole: return sizeText(a.kb, a.measured);
    case MeasuredRole: return a.measured;
    case HighlightRole: return selectedID_ && *selectedID_ == a.path;
    default: return {};
    }
}

Qt::ItemFlags AppRowsModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return Qt::NoItemFlags;
    if (rows_[index.row()].kind == RowKind::header) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QHash<int, QByteArray> AppRowsModel::roleNames() const {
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

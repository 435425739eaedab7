#pragma once
#include "apps/Leftover.h"
#include "core/ListRows.h"

#include <QList>
#include <functional>

namespace vantrel {

// Related files of an application, or leftovers of removed ones, as rows with a tick box
// each for a view that paints them. It keeps no ticks of its own: ticking a row asks the
// handler given at construction with the row's identity, and the change comes back
// through setItems().
class LeftoverRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,  // QUuid: the row's identity in its search
        PathRole,                   // the full path
        WhyRole,                    // why it was found
        SizeTextRole,               // its size, or "Chưa đo đầy đủ"
        MeasuredRole,               // bool: its size is complete
        BadgeRole,                  // "CÒN SÓT?" on leftovers, else ""
    };

    using Toggle = std::function<void(const QUuid& id, bool on)>;
    // `leftovers`: the rows are data of removed applications and carry their badge.
    LeftoverRowsModel(bool leftovers, Toggle toggle, QObject* parent = nullptr);

    // Shows these items, the rows updated in place (ListRows): items are known by their
    // ids.
    void setItems(const QList<Leftover>& items);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool leftovers_;
    Toggle toggle_;
    QList<Leftover> items_;
};

}  // namespace vantrel

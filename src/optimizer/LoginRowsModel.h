#pragma once
#include "core/ListRows.h"
#include "optimizer/LoginItems.h"

#include <QList>

namespace vantrel {

// The login items as rows of one list, for a view that paints them: a copy of the
// model's last list, updated in place (ListRows). Items are known by their entry files,
// as each load gives them new ids.
class LoginRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,  // the display name (Qt::DisplayRole too)
        DisplayPathRole,              // the entry file, "~/" for the home folder
        IconRole,                     // the entry's icon name or file; empty when none
    };

    explicit LoginRowsModel(QObject* parent = nullptr);

    void setItems(const QList<LoginItem>& items);
    const LoginItem* itemAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<LoginItem> items_;
};

}  // namespace vantrel

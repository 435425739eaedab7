#pragma once
#include "core/ListRows.h"
#include "optimizer/HungApps.h"

#include <QList>

namespace vantrel {

// The unresponsive applications as rows of one list, for a view that paints them: a copy
// of the model's last list, updated in place (ListRows). An application is known by its
// process: the id and start time.
class HungRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,  // (Qt::DisplayRole too)
        PidRole,                      // qint32
        DetailRole,                   // "PID n · không phản hồi"
        IconRole,                     // the icon theme's name for its program; empty when unknown
    };

    explicit HungRowsModel(QObject* parent = nullptr);

    void setApps(const QList<HungApp>& apps);
    const HungApp* appAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<HungApp> apps_;
};

}  // namespace vantrel

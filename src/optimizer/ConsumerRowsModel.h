#pragma once
#include "core/ListRows.h"
#include "processes/Consumer.h"

#include <QList>

namespace vantrel {

// The heaviest consumers as rows of one list, for a view that paints them: a copy of the
// model's top list, with each row's bar measured against the list's heaviest by the
// active sort, updated in place (ListRows): consumers are known by their grouping keys.
class ConsumerRowsModel : public ListRows {
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole + 1,  // (Qt::DisplayRole too)
        ProcsTextRole,                // "n tiến trình" for 2 or more, else empty
        FractionRole,                 // double: the bar, 0 through 1
        MemoryTextRole,               // the resident memory
        CpuTextRole,                  // "n% CPU"
        CpuHighRole,                  // bool: above 50 %
        PidRole,                      // qint32, or an invalid value when it may not be quit
        SystemTextRole,               // "hệ thống" when it may not be quit, else empty
    };

    explicit ConsumerRowsModel(QObject* parent = nullptr);

    void setConsumers(const QList<Consumer>& consumers, bool sortCPU);
    const Consumer* consumerAt(int row) const;
    // The bar of `c` in a list whose heaviest figures are these: its processor use over
    // the greatest (at least 1), or its memory over the greatest (at least 1).
    static double fraction(const Consumer& c, bool sortCPU, double maxCpu, qint64 maxRssKB);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        Consumer consumer;
        double fraction;  // its bar
    };
    static RowRoles changedRoles(const Row& before, const Row& after);

    QList<Row> rows_;
};

}  // namespace vantrel

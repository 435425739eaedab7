#pragma once
#include "engine/Item.h"
#include "kit/Card.h"
#include "kit/Theme.h"

#include <QList>

class QVBoxLayout;

namespace vantrel {

class SelectionCheckbox;
class TextLabel;
class VM;

// One card of the clean page: a header with the card's tick box, symbol, title, badge,
// an optional extra control and the total, then one row per finding. The boxes write the
// selection of the findings into the model; everything shown is set by update().
class GroupCard : public Card {
    Q_OBJECT
public:
    struct Style {
        QString title;
        QString badge;
        QString icon;
        Theme::Color color;
    };
    GroupCard(VM& vm, const Style& style, QWidget* extra, QWidget* parent = nullptr);

    // Shows these findings (never empty) and this total (KB).
    void update(const QList<Item>& items, qint64 total);

    const QList<Item>& items() const { return items_; }

private:
    // What a row shows apart from its tick: a row is built again when this changes.
    struct RowLook {
        QUuid id;
        QString path;
        Level level;
        QString why;
        qint64 kb;
        bool orphan, noDelete, inUse;
        int trail;
        bool operator==(const RowLook&) const = default;
    };
    void rebuildRows();

    VM& vm_;
    Style style_;
    QList<Item> items_;
    QList<RowLook> looks_;
    SelectionCheckbox* box_;
    TextLabel* total_;
    QVBoxLayout* rows_;
};

}  // namespace vantrel

#pragma once
#include "engine/Item.h"
#include "kit/Card.h"
#include "kit/Theme.h"

#include <QList>

namespace vantrel {

class FindingsModel;
class FittedListView;
class SelectionCheckbox;
class TextLabel;
class VM;

// One card of the clean page: a header with the card's tick box, symbol, title, badge,
// an optional extra control and the total, then its findings as a list painted by a
// FindingDelegate. The boxes write the selection of the findings into the model;
// everything shown is set by update().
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

    // Shows these findings (never empty), this total (KB) and the note under it ("" for none).
    void update(const QList<Item>& items, qint64 total, const QString& totalNote);

    const QList<Item>& items() const { return items_; }

private:
    VM& vm_;
    Style style_;
    QList<Item> items_;
    SelectionCheckbox* box_;
    TextLabel* total_;
    TextLabel* totalNote_;
    FindingsModel* rows_;
    FittedListView* list_;
};

}  // namespace vantrel

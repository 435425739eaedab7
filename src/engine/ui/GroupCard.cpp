#include "engine/ui/GroupCard.h"

#include "core/Format.h"
#include "engine/FindingsModel.h"
#include "engine/VM.h"
#include "engine/ui/FindingDelegate.h"
#include "kit/FittedListView.h"
#include "kit/Pill.h"
#include "kit/SelectionCheckbox.h"
#include "kit/SymbolTile.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "engine/ui/CleanSections.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantrel {

namespace {

QFont weighted(QFont f, QFont::Weight w) {
    f.setWeight(w);
    return f;
}

}  // namespace

GroupCard::GroupCard(VM& vm, const Style& style, QWidget* extra, QWidget* parent)
    : Card(18, Card::fillingBox(), parent), vm_(vm), style_(style) {
    // Taller than its one-line size when reasons wrap: the page's layout gives a card the
    // height its text needs at the width it gets.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* stack = new QVBoxLayout(content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    box_ = new SelectionCheckbox(
        style.title, false, false, true, [this](bool v) { vm_.results().setItemsSelected(cardTargets(vm_.results().items(), items_), v); },
        content());
    box_->setFixedSize(22, 20);
    header->addWidget(box_);
    header->addWidget(new SymbolTile(style.icon, style.color, content()));
    auto* title = new QLabel(style.title, content());
    title->setTextFormat(Qt::PlainText);
    title->setFont(textFont(TextStyle::headline, FontDesign::serif));
    header->addWidget(title);
    header->addWidget(new Pill(style.badge, style.color, content()));
    header->addStretch(1);
    if (extra) {
        extra->setParent(content());
        header->addWidget(extra);
    }
    total_ = new TextLabel(QString(), weighted(textFont(TextStyle::title3), QFont::Bold), std::nullopt, std::nullopt,
                           content());
    header->addWidget(total_);
    stack->addLayout(header);
    // Why the total is less than the rows' sum, right under the total.
    totalNote_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, content());
    totalNote_->hide();
    stack->addWidget(totalNote_, 0, Qt::AlignRight);

    // The rows: ticking one writes that finding's selection into the model, which comes
    // back here through update().
    rows_ = new FindingsModel(
        [this](const QUuid& id, bool on) { vm_.results().setItemsSelected(rowTargets(vm_.results().items(), id), on); }, this);
    list_ = new FittedListView(content());
    auto* delegate = new FindingDelegate(list_);
    // A reveal no file manager answered says so in the message line.
    connect(delegate, &FindingDelegate::revealFailed, this, [this](const QString& m) { vm_.status().set(m, true); });
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    stack->addWidget(list_);
}

void GroupCard::update(const QList<Item>& items, qint64 total, const QString& totalNote) {
    items_ = items;
    const BoxState state = headerState(items_);
    box_->setValue(style_.title, state == BoxState::on, state == BoxState::mixed, true);
    box_->setVisible(!items_.isEmpty() && items_.first().level != Level::never);
    total_->setText(fmt(total));
    totalNote_->setText(totalNote);
    totalNote_->setVisible(!totalNote.isEmpty());
    // Rows that only changed their tick or trailing control are repainted in place,
    // keeping the focus and the current row.
    rows_->setItems(items_, vm_.removal().deletingPath(), vm_.removal().deleting());
}

}  // namespace vantrel

/*
 * Builds the basket page and keeps it in step with the saved records. The constructor lays out a
 * summary card and a list card, and wires the buttons to the records or, for the move to the
 * Trash, to the model's question. No button touches the widgets shown: a change goes to the
 * records, their signal requests a delayed refresh, and refresh() reads the basket anew and sets
 * texts, buttons and rows from it.
 */
#include "engine/ui/BasketPage.h"

#include "core/Tr.h"
#include "engine/BasketModel.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/RefreshLater.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "engine/ui/BasketTexts.h"
#include "engine/ui/FileRowDelegate.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vantrel {

BasketPage::BasketPage(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(28, 0, 28, 24);
    page->setSpacing(16);

    // The summary card.
    auto* summary = new Card(18, Card::fillingBox(), this);
    QWidget* s = summary->content();
    auto* line = new QHBoxLayout(s);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(
        new SymbolIcon(QStringLiteral("tray.full"), Theme::blue, QFontMetrics(textFont(TextStyle::title)).height(), s));
    auto* texts = new QVBoxLayout();
    QFont title = textFont(TextStyle::title2, FontDesign::serif);
    title.setWeight(QFont::Bold);
    summary_ = new TextLabel(QString(), title, std::nullopt, std::nullopt, s);
    texts->addWidget(summary_);
    texts->addWidget(new TextLabel(basketNote(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, s));
    // The stretch gives the texts the spare width, which keeps the two buttons at the card's right
    // edge.
    line->addLayout(texts, 1);
    // Emptying asks nothing: the entries are only set aside, nothing is removed.
    removeAll_ = new GhostButton(
        Vantrel::tr("Bỏ hết"), QStringLiteral("xmark"), [this] { vm_.records().clearBasket(); }, s);
    line->addWidget(removeAll_);
    moveAll_ = new PrimaryButton(Vantrel::tr("Chuyển vào Thùng rác"), QStringLiteral("trash"), Theme::red, true,
                                 [this] { vm_.confirmMoveBasket(); }, s);
    line->addWidget(moveAll_);
    page->addWidget(summary);

    // The list card: the empty text, or the entries, which scroll inside the card.
    auto* entries = new Card(0, Card::fillingBox(), this);
    auto* stack = new QVBoxLayout(entries->content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    empty_ =
        new TextLabel(basketEmptyText(), textFont(TextStyle::body), Theme::secondary, std::nullopt, entries->content());
    empty_->setContentsMargins(40, 40, 40, 40);
    stack->addWidget(empty_);
    rows_ = new BasketModel(this);
    // The scroll bar, when there is one, keeps clear of the card's rounded corners.
    listBox_ = new QWidget(entries->content());
    auto* listMargins = new QVBoxLayout(listBox_);
    listMargins->setContentsMargins(0, 8, 6, 8);
    list_ = new ScrollingListView(listBox_);
    // The entry is taken out by the path stored in the row, not by its row number, so the order of
    // the list does not matter to the records.
    auto* delegate = new BasketDelegate(
        [this](const QModelIndex& index) { vm_.records().takeFromBasket(index.data(FileRow::PathRole).toString()); },
        list_);
    // A reveal no file manager answered says so in the message line.
    connect(delegate, &FileRowDelegate::revealFailed, this, [this](const QString& m) { vm_.status().set(m, true); });
    // A Qt view takes ownership of neither its delegate nor its model; they are handed the list
    // and the page as owners when made.
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    listMargins->addWidget(list_);
    stack->addWidget(listBox_);
    page->addWidget(entries);
    page->addStretch(1);

    // Must exist before the first refresh() below, which calls cancel() on it.
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.records(), &SavedRecords::changed, refreshSoon_, &RefreshLater::request);
    refresh();
}

void BasketPage::refresh() {
    // A refresh called directly already shows the current basket, so one still pending is dropped
    // instead of doing the same work again.
    refreshSoon_->cancel();
    const QList<BasketItem>& basket = vm_.records().basket();
    summary_->setText(basketSummary(basket.size(), vm_.records().basketKB()));
    // With nothing in the basket both buttons are disabled and the empty text takes the list's
    // place; exactly one of the two is set visible.
    moveAll_->setDisabled(basket.isEmpty());
    removeAll_->setDisabled(basket.isEmpty());
    empty_->setVisible(basket.isEmpty());
    listBox_->setVisible(!basket.isEmpty());
    rows_->setBasket(basket);
}

}  // namespace vantrel

#include "cleanup/ui/ReviewScreen.h"

#include "cleanup/ui/SimpleSelection.h"
#include "cleanup/ui/SimpleTexts.h"
#include "engine/FindingsModel.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "cleanup/ui/FindingDelegate.h"
#include "kit/FittedListView.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QVBoxLayout>

namespace vantrel {

ReviewScreen::ReviewScreen(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    later_ = new RefreshLater([this] { refresh(); }, this);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto* header = new Card(18, Card::fillingBox(), this);
    auto* lines = new QVBoxLayout(header->content());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    QFont titleFont = textFont(TextStyle::title3, FontDesign::serif);
    titleFont.setWeight(QFont::Bold);
    title_ = new TextLabel(QString(), titleFont, std::nullopt, std::nullopt, header->content());
    subtitle_ =
        new TextLabel(QString(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, header->content());
    lines->addWidget(title_);
    lines->addWidget(subtitle_);
    stack->addWidget(header);

    // The rows: a tick writes that finding's selection, which comes back through refresh().
    rows_ = new FindingsModel([this](const QUuid& id, bool on) { setRowSelected(vm_, id, on); }, this);
    list_ = new FittedListView();
    auto* delegate = new FindingDelegate(list_, FindingDelegate::Layout::review);
    // A reveal that no file manager answers is said in the message line, as on the other pages.
    connect(delegate, &FindingDelegate::revealFailed, this, [this](const QString& m) { vm_.status().set(m, true); });
    list_->setItemDelegate(delegate);
    list_->setModel(rows_);
    stack->addWidget(new Card(0, list_, this));

    // The rows show the findings, their ticks and the one being removed.
    connect(&vm_.results(), &ScanResults::changed, later_, &RefreshLater::request);
    connect(&vm_.removal(), &RemovalRun::changed, later_, &RefreshLater::request);
}

void ReviewScreen::setScope(std::optional<ListScope> scope) {
    scope_ = scope;
    refresh();
}

void ReviewScreen::refresh() {
    if (!scope_) return;
    title_->setText(reviewTitle(scope_->level, scope_->trashOnly));
    subtitle_->setText(reviewSubtitle(scope_->level));
    rows_->setLeadRule(pickable(scope_->level) ? LeadRule::reviewPickable : LeadRule::reviewOnly);
    // Only the finding being removed is marked; the others keep their file-manager button.
    rows_->setItems(reviewItems(vm_.results().items(), scope_->level, scope_->trashOnly), vm_.removal().deletingPath(), {});
}

}  // namespace vantrel

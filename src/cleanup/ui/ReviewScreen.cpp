#include "cleanup/ui/ReviewScreen.h"

#include "engine/ui/FindingDelegate.h"
#include "cleanup/ui/SimpleSelection.h"
#include "cleanup/ui/SimpleTexts.h"
#include "engine/FindingsModel.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "kit/FittedListView.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QHBoxLayout>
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
    // The title with the list's figure at the right, as the overview's card gives it; under
    // what to do, why the rows add up to another figure, when they do.
    QFont summaryFont = textFont(TextStyle::callout);
    summaryFont.setWeight(QFont::Bold);
    summary_ = new TextLabel(QString(), summaryFont, std::nullopt, std::nullopt, header->content());
    note_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, header->content());
    note_->hide();
    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(10);
    titleRow->addWidget(title_, 1);
    titleRow->addWidget(summary_, 0, Qt::AlignVCenter);
    lines->addLayout(titleRow);
    lines->addWidget(subtitle_);
    lines->addWidget(note_);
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
    const ReviewFigure figure = reviewFigure(vm_, scope_->level, scope_->trashOnly);
    summary_->setText(figure.summary);
    note_->setText(figure.note);
    note_->setVisible(!figure.note.isEmpty());
    rows_->setLeadRule(pickable(scope_->level) ? LeadRule::reviewPickable : LeadRule::reviewOnly);
    // Only the finding being removed is marked; the others keep their file-manager button.
    rows_->setItems(reviewItems(vm_.results().items(), scope_->level, scope_->trashOnly), vm_.removal().deletingPath(),
                    {});
}

}  // namespace vantrel

/*
 * Builds one level's card once and afterwards changes only the texts and visibility of the widgets
 * made in the constructor. update() brings new figures and toggleReasons() flips open_; both end
 * in showReasons(), the one place that combines open_ with top_. The reasons therefore appear only
 * when they are open and there are findings to explain.
 */
#include "cleanup/ui/LevelCard.h"

#include "core/Tr.h"
#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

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

LevelCard::LevelCard(Level level, std::function<void()> openList, QWidget* parent)
    : Card(18, Card::fillingBox(), parent), level_(level) {
    const LevelCardLook look = levelCardLook(level);
    auto* stack = new QVBoxLayout(content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);

    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(10);
    const QFont titleFont = textFont(TextStyle::headline, FontDesign::serif);
    auto* icon = new SymbolIcon(look.icon, look.color, 18, content());
    auto* iconBox = new QWidget(content());
    // The 18-wide symbol is centred in a box of fixed width 22, so the title starts at the same
    // distance whatever the symbol's own width.
    iconBox->setFixedWidth(22);
    auto* iconLayout = new QHBoxLayout(iconBox);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(icon, 0, Qt::AlignCenter);
    titleRow->addWidget(iconBox);
    titleRow->addWidget(new TextLabel(look.title, titleFont, std::nullopt, std::nullopt, content()));
    titleRow->addStretch(1);
    summary_ =
        new TextLabel(QString(), weighted(textFont(TextStyle::body), QFont::Bold), look.color, std::nullopt, content());
    titleRow->addWidget(summary_);
    stack->addLayout(titleRow);

    stack->addWidget(new TextLabel(look.what, textFont(TextStyle::callout), std::nullopt, std::nullopt, content()));
    stack->addWidget(
        new TextLabel(look.effect, textFont(TextStyle::caption), Theme::secondary, std::nullopt, content()));

    reasons_ = new QWidget(content());
    auto* reasons = new QVBoxLayout(reasons_);
    reasons->setContentsMargins(0, 0, 0, 0);
    reasons->setSpacing(6);
    reasons->addWidget(new TextLabel(Vantrel::tr("Vì sao nhóm này được xếp như vậy:"),
                                     weighted(textFont(TextStyle::caption), QFont::Bold), std::nullopt, std::nullopt,
                                     reasons_));
    // The lines are made up front and reused by each update. showReasons() fills no more than
    // exist here, so a longer top_ would have its extra items left out.
    for (int i = 0; i < 3; ++i) {
        reasonLines_ << new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt,
                                      reasons_);
        reasons->addWidget(reasonLines_.last());
    }
    stack->addWidget(reasons_);

    buttons_ = new QWidget(content());
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // openList is moved into the button, so the constructor must not use it after this.
    row->addWidget(new PrimaryButton(look.openTitle, QStringLiteral("checklist"), Theme::blue, false,
                                     std::move(openList), buttons_));
    toggle_ = new GhostButton(
        reasonsToggleTitle(false), QStringLiteral("questionmark.circle"), [this] { toggleReasons(); }, buttons_);
    row->addWidget(toggle_);
    row->addStretch(1);
    stack->addWidget(buttons_);
    // Comes last because update() and showReasons() use summary_, reasons_, buttons_ and toggle_,
    // which have no value before they are assigned above. Empty figures start the card with its
    // buttons and reasons hidden.
    update({});
}

void LevelCard::update(const LevelFigures& figures) {
    summary_->setText(levelSummary(figures.items.size(), figures.kb));
    // Kept as a member because toggleReasons() has no figures at hand when it needs the items.
    top_ = topThree(figures.items);
    // An empty level hides the toggle along with the open button. open_ is left alone, so reasons
    // that were open show again once the level has findings.
    buttons_->setVisible(!figures.items.isEmpty());
    showReasons();
}

void LevelCard::toggleReasons() {
    open_ = !open_;
    showReasons();
}

void LevelCard::showReasons() {
    toggle_->setTitle(reasonsToggleTitle(open_));
    reasons_->setVisible(open_ && !top_.isEmpty());
    for (qsizetype i = 0; i < reasonLines_.size(); ++i) {
        // With two items in top_, the first two lines are shown and filled; the third is hidden
        // and keeps its old text until it is needed again.
        reasonLines_[i]->setVisible(i < top_.size());
        if (i < top_.size()) reasonLines_[i]->setText(reasonLine(top_[i]));
    }
}

}  // namespace vantrel

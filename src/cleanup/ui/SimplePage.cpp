#include "cleanup/ui/SimplePage.h"

#include "cleanup/ui/ConfirmScreen.h"
#include "cleanup/ui/SimpleOverviewScreen.h"
#include "cleanup/ui/ResultScreen.h"
#include "cleanup/ui/ReviewScreen.h"
#include "engine/VM.h"

#include <QVBoxLayout>

namespace vantrel {

SimplePage::SimplePage(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    // One column in which only the screen on show takes room: a hidden screen adds
    // nothing to the page's height.
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    overview_ = new SimpleOverviewScreen(vm, this);
    review_ = new ReviewScreen(vm, this);
    confirm_ = new ConfirmScreen(vm, this);
    result_ = new ResultScreen(vm, this);
    for (QWidget* screen : {static_cast<QWidget*>(overview_), static_cast<QWidget*>(review_),
                            static_cast<QWidget*>(confirm_), static_cast<QWidget*>(result_)})
        stack->addWidget(screen);
    connect(&vm_.navigation(), &Navigation::changed, this, &SimplePage::showStep);
    showStep();
}

void SimplePage::showStep() {
    const SimpleStep step = vm_.navigation().simpleStep();
    const auto reviewed = reviewScope(step);
    const auto confirmed = confirmScope(step);
    const bool onOverview = step.kind == SimpleStep::overview;
    const bool onResult = step.kind == SimpleStep::result;
    // The screen that goes first, so that no two screens take room at once.
    if (!onOverview) overview_->hide();
    if (!reviewed) review_->hide();
    if (!confirmed) confirm_->hide();
    if (!onResult) result_->hide();
    overview_->setActive(onOverview);
    review_->setScope(reviewed);
    confirm_->setScope(confirmed);
    result_->setActive(onResult);
    overview_->setVisible(onOverview);
    review_->setVisible(reviewed.has_value());
    confirm_->setVisible(confirmed.has_value());
    result_->setVisible(onResult);
}

}  // namespace vantrel

#pragma once
#include "cleanup/ui/SimpleSteps.h"
#include "kit/Card.h"

namespace vantrel {

class PrimaryButton;
class RefreshLater;
class VM;

// The review's actions, shown in the main window's bottom bar while a list is reviewed:
// back to the overview; on a list to choose from, select all allowed, deselect, and the
// button that continues to the confirmation with the count and size chosen.
class ReviewActionsBar : public Card {
    Q_OBJECT
public:
    ReviewActionsBar(VM& vm, ListScope scope, QWidget* parent = nullptr);

    void refresh();

private:
    VM& vm_;
    ListScope scope_;
    RefreshLater* later_;
    PrimaryButton* continue_ = nullptr;
};

}  // namespace vantrel

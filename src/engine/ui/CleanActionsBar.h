#pragma once
#include "kit/Card.h"


namespace vantrel {

class GhostButton;
class PrimaryButton;
class RefreshLater;
class TextLabel;
class VM;

// The clean page's bar at the bottom of the window: the size of the selection, the
// reference totals, quick selections and the button that leads to the confirmation.
class CleanActionsBar : public Card {
    Q_OBJECT
public:
    // Its clean button asks the model to ask, then remove the selection.
    explicit CleanActionsBar(VM& vm, QWidget* parent = nullptr);

    void refresh();

private:
    VM& vm_;
    TextLabel* title_;
    TextLabel* totals_;
    PrimaryButton* clean_;
    RefreshLater* later_;
};

}  // namespace vantrel

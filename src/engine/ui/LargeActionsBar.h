#pragma once
#include "kit/Card.h"


namespace vantrel {

class PrimaryButton;
class RefreshLater;
class TextLabel;
class VM;

// The large-files page's bar at the bottom of the window: how many of the files on show
// are selected and may go to the Trash, their size, and the button that asks and then
// moves them there.
class LargeActionsBar : public Card {
    Q_OBJECT
public:
    // Its button asks the model to ask, then move the selection to the Trash.
    explicit LargeActionsBar(VM& vm, QWidget* parent = nullptr);

    void refresh();

private:
    VM& vm_;
    TextLabel* title_;
    PrimaryButton* trash_;
    RefreshLater* later_;
};

}  // namespace vantrel

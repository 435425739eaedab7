#pragma once
#include "kit/Card.h"

#include <functional>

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
    // `trash` asks and then moves the selection to the Trash.
    LargeActionsBar(VM& vm, std::function<void()> trash, QWidget* parent = nullptr);

    void refresh();

private:
    VM& vm_;
    TextLabel* title_;
    PrimaryButton* trash_;
    RefreshLater* later_;
};

}  // namespace vantrel

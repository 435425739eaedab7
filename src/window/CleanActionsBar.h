#pragma once
#include "kit/Card.h"

#include <functional>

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
    // `clean` asks and then removes the selection.
    CleanActionsBar(VM& vm, std::function<void()> clean, QWidget* parent = nullptr);

    void refresh();

private:
    VM& vm_;
    TextLabel* title_;
    TextLabel* totals_;
    PrimaryButton* clean_;
    RefreshLater* later_;
};

}  // namespace vantrel

#pragma once
#include <QWidget>

namespace vantrel {

class ActivityIndicator;
class Card;
class DupRowsModel;
class DupVM;
class GhostButton;
class MessageBanner;
class PrimaryButton;
class RefreshLater;
class ScrollingListView;
class Stepper;
class TextLabel;

// The duplicate finder's page: a card with the folder, its change button, the minimum
// size, the find and stop buttons, the explanation, the trashing indicator and the page's
// one message line (the model's newest message: progress, outcome, or a reveal that no
// file manager answered); under it, when there are groups, a summary card (what can be freed, select all
// but the newest, move to the Trash) over the groups, one card each, painted by a list
// (no widget per file); after a search that found nothing, a card that says so. It keeps
// nothing of its own: it shows the model again after each change (once per turn of the
// event loop) and calls the model for every action.
class DuplicatesPage : public QWidget {
    Q_OBJECT
public:
    explicit DuplicatesPage(DupVM& vm, QWidget* parent = nullptr);

    void refresh();

    ScrollingListView* list() const { return list_; }

private:
    DupVM& vm_;
    RefreshLater* refreshSoon_ = nullptr;
    TextLabel* root_;
    GhostButton* chooseFolder_;
    Stepper* minimum_;
    PrimaryButton* find_;
    GhostButton* stop_;
    ActivityIndicator* working_;
    MessageBanner* status_;
    Card* summary_;
    TextLabel* summaryText_;
    GhostButton* selectAll_;
    PrimaryButton* trash_;
    Card* none_;
    DupRowsModel* rows_;
    ScrollingListView* list_;
};

}  // namespace vantrel

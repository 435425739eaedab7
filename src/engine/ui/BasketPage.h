#pragma once
#include <QWidget>

namespace vantrel {

class BasketModel;
class GhostButton;
class PrimaryButton;
class RefreshLater;
class ScrollingListView;
class TextLabel;
class VM;

// The basket page: a summary card with the number of entries and their size, a button
// that empties the basket and one that moves every entry to the Trash after a question;
// under it the entries, largest first, in a list that scrolls (rows with the folder or
// file symbol, rule, size, reveal and take-out buttons). It keeps nothing of its own: it
// shows the basket again after each change (once per turn of the event loop), updating
// the rows in place. Every change made here is stored at once.
class BasketPage : public QWidget {
    Q_OBJECT
public:
    // Its move button asks the model to ask, then move the whole basket to the Trash.
    explicit BasketPage(VM& vm, QWidget* parent = nullptr);

    void refresh();

    ScrollingListView* list() const { return list_; }

private:
    VM& vm_;
    RefreshLater* refreshSoon_ = nullptr;
    TextLabel* summary_;
    PrimaryButton* moveAll_;
    GhostButton* removeAll_;
    TextLabel* empty_;
    BasketModel* rows_;
    QWidget* listBox_;
    ScrollingListView* list_;
};

}  // namespace vantrel

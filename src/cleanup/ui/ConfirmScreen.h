#pragma once
#include "cleanup/ui/SimpleSteps.h"

#include <QList>
#include <QUuid>
#include <QWidget>

namespace vantrel {

class FindingsModel;
class FittedListView;
class PrimaryButton;
class RefreshLater;
class TextLabel;
class VM;

// The cleanup page's confirmation: what will be removed and how, in a header whose
// wording follows what the removal will really do with the list (emptied for good or
// moved to the Trash), the list itself, largest first, and the buttons back to the review
// and to start the removal. No dialog follows: this screen is the question.
class ConfirmScreen : public QWidget {
    Q_OBJECT
public:
    explicit ConfirmScreen(VM& vm, QWidget* parent = nullptr);

    // Shows the confirmation reached from this review; follows the model while one is set.
    void setScope(std::optional<ListScope> scope);
    void refresh();

private:
    // Starts the removal of what the list shows. When the selection changed since the
    // list was drawn, nothing starts and the list is drawn again.
    void confirm();
    // What the chosen trash bins held when measured for this confirmation; nothing while
    // they are measured or when the bins chosen are no longer those measured.
    std::optional<TrashSnapshot> statedTrash() const;
    // Back to the review this confirmation came from.
    void goBack();

    VM& vm_;
    std::optional<ListScope> scope_;
    RefreshLater* later_;
    TextLabel* title_;
    TextLabel* description_;
    FindingsModel* rows_;
    FittedListView* list_;
    PrimaryButton* confirm_;
    QList<QUuid> shown_;  // the findings listed, in order
};

}  // namespace vantrel

#pragma once
#include "cleanup/ui/SimpleSteps.h"

#include <QWidget>

namespace vantrel {

class FindingsModel;
class FittedListView;
class RefreshLater;
class TextLabel;
class VM;

// The cleanup page's review of one level or of the trash bins: a header with the title,
// the list's figure and what to do, and the findings as a list, largest first. Rows have tick boxes unless
// the list is only looked at (the protected findings); a box writes that finding's
// selection into the model. The rows follow the model in place while it changes.
class ReviewScreen : public QWidget {
    Q_OBJECT
public:
    explicit ReviewScreen(VM& vm, QWidget* parent = nullptr);

    // Shows this list; follows the model while a scope is set.
    void setScope(std::optional<ListScope> scope);
    void refresh();

private:
    VM& vm_;
    std::optional<ListScope> scope_;
    RefreshLater* later_;
    TextLabel* title_;
    TextLabel* subtitle_;
    TextLabel* summary_;
    TextLabel* note_;
    FindingsModel* rows_;
    FittedListView* list_;
};

}  // namespace vantrel

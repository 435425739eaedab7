#pragma once
#include <QWidget>

namespace vantrel {

class ConfirmScreen;
class SimpleOverviewScreen;
class ResultScreen;
class ReviewScreen;
class VM;

// The main window's simple page: one screen at a time, as the engine model's step says
// (the overview, the review of a level or of the trash bins, their confirmation, the
// result). The screens are built once and kept while the page lives; the one on show
// follows the model, the others wait. The review's actions are drawn by the main
// window's bottom bar (ReviewActionsBar).
class SimplePage : public QWidget {
    Q_OBJECT
public:
    explicit SimplePage(VM& vm, QWidget* parent = nullptr);

    // Shows the screen of the model's step.
    void showStep();

private:
    VM& vm_;
    SimpleOverviewScreen* overview_;
    ReviewScreen* review_;
    ConfirmScreen* confirm_;
    ResultScreen* result_;
};

}  // namespace vantrel

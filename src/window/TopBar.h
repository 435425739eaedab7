#pragma once
#include <QWidget>

namespace vantrel {

class PrimaryButton;
class Stepper;
class TextLabel;
class VM;

// The head of the main column: the title of the page shown and, on the overview and
// the clean page, the scan threshold and the scan button.
class TopBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(VM& vm, QWidget* parent = nullptr);

    void refresh();

private:
    VM& vm_;
    TextLabel* title_;
    QWidget* controls_;
    Stepper* threshold_;
    PrimaryButton* scan_;
};

}  // namespace vantrel

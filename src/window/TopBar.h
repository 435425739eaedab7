#pragma once
#include <QWidget>

class QAbstractButton;

namespace vantrel {

class GhostButton;
class PrimaryButton;
class Stepper;
class TextLabel;
class VM;

// The head of the main column: the title of the page shown and, on the overview and
// the clean page, the scan threshold and the scan button; on every page, the button that
// opens the panel of the status item under it, so the panel is reachable also on a desktop
// without a tray.
class TopBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBar(VM& vm, QWidget* parent = nullptr);

    void refresh();
    QAbstractButton* panelButton() const;

Q_SIGNALS:
    // The panel is asked for, to open (or close) under `anchor`, in screen coordinates.
    void panelRequested(const QRect& anchor);

private:
    VM& vm_;
    TextLabel* title_;
    QWidget* controls_;
    Stepper* threshold_;
    PrimaryButton* scan_;
    GhostButton* panel_;
};

}  // namespace vantrel

#pragma once
#include <QDialog>

class QAbstractButton;

namespace vantrel {

class GhostButton;
class PrimaryButton;
class TextLabel;

// The kit's modal question, drawn like a card over the window it belongs to (a sheet):
// a bold title, the message wrapped at a readable width, "Huỷ" and the action button,
// which is red when the action destroys something. Return chooses the action (or the
// button that has the keyboard focus), Escape cancels. It has no title bar of its own,
// so nothing can minimise or maximise it.
class ConfirmSheet : public QDialog {
    Q_OBJECT
public:
    // `cancel` empty: the sheet has the action button alone (a message to acknowledge).
    ConfirmSheet(const QString& title, const QString& message, const QString& button, bool destructive,
                 const QString& cancel, QWidget* parent = nullptr);

    QString title() const;
    QString message() const;
    PrimaryButton* actionButton() const { return action_; }
    // Null when the sheet has no cancel button.
    GhostButton* cancelButton() const { return cancel_; }

    // Asks modally over owner() and waits for the answer: true only when the action
    // button was chosen. Should that window go while the question is open, the sheet goes
    // with it and the answer is no.
    static bool ask(const QString& title, const QString& message, const QString& button, bool destructive,
                    const QString& cancel);

    // The window a question asked now belongs to: the active window, else the window of
    // the widget that has the focus, else any window on show; null when none is shown.
    static QWidget* owner();

    // Widest the message runs before it wraps.
    static constexpr int readableWidth = 400;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TextLabel* title_;
    TextLabel* message_;
    PrimaryButton* action_;
    GhostButton* cancel_ = nullptr;
};

}  // namespace vantrel

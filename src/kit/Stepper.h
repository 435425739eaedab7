#pragma once
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace vantrel {

// A label that shows a value, with − and + buttons that step it by one within a range.
// It keeps no value of its own: a press reports the value its owner should store, and
// the owner shows the stored value, which may lie outside the range (it is shown as it
// is; a button that would step further away from the range is disabled).
class Stepper : public QWidget {
    Q_OBJECT
public:
    // `labelTemplate` is the looked-up label with %1 where the value stands.
    Stepper(const QString& labelTemplate, int minimum, int maximum, std::function<void(int)> stepped,
            QWidget* parent = nullptr);

    void setValue(int value);
    int value() const { return value_; }
    // The amount one press moves the value by (1 unless set); a step never leaves the range.
    void setStep(int step);
    QString labelText() const;

    void stepDown();
    void stepUp();

protected:
    void changeEvent(QEvent* event) override;

private:
    void reserveLabelWidth();

    QString template_;
    int minimum_;
    int maximum_;
    int step_ = 1;
    int value_ = 0;
    std::function<void(int)> stepped_;
    QLabel* label_;
    QToolButton* down_;
    QToolButton* up_;
};

}  // namespace vantrel

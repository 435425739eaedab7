/*
 * Lays out a label and two buttons and turns a press into a new value, clamped on the side it
 * moves towards, for the owner's callback. The shown value, the spoken names and the enabled
 * buttons change together in setValue, so until the owner calls it a second press reports the same
 * number again.
 */
#include "kit/Stepper.h"

#include "kit/InkExtent.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace vantrel {

Stepper::Stepper(const QString& labelTemplate, int minimum, int maximum, std::function<void(int)> stepped,
                 QWidget* parent)
    : QWidget(parent), template_(labelTemplate), minimum_(minimum), maximum_(maximum), stepped_(std::move(stepped)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    label_ = new QLabel(this);
    down_ = new QToolButton(this);
    up_ = new QToolButton(this);
    down_->setText(QStringLiteral("−"));
    up_->setText(QStringLiteral("+"));
    for (QToolButton* b : {down_, up_}) {
        b->setFixedSize(22, 20);
        b->setFocusPolicy(Qt::TabFocus);
    }
    connect(down_, &QToolButton::clicked, this, &Stepper::stepDown);
    connect(up_, &QToolButton::clicked, this, &Stepper::stepUp);
    row->addWidget(label_);
    reserveLabelWidth();
    row->addWidget(down_);
    row->addWidget(up_);
    row->addStretch(1);
    // Needs the label and both buttons to exist, and shows the minimum until the owner sets a
    // value.
    setValue(minimum);
}

QString Stepper::labelText() const { return template_.arg(value_); }

void Stepper::reserveLabelWidth() {
    // As wide as the label is at the widest value of the range, so − and + stay put as
    // the value gains or loses a digit.
    const QFontMetrics fm(label_->font());
    int widest = 0;
    // Both ends are measured because the minimum can be the wider one, as in a range from -10 to
    // 5.
    for (int v : {minimum_, maximum_}) widest = std::max(widest, fm.horizontalAdvance(template_.arg(v)));
    const QMargins m = label_->contentsMargins();
    label_->setMinimumWidth(widest + m.left() + m.right() + 1);
}

void Stepper::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) reserveLabelWidth();
}

void Stepper::setValue(int value) {
    value_ = value;
    label_->setText(labelText());
    keepInkInside(label_);
    setAccessibleName(labelText());
    down_->setAccessibleName(labelText() + QStringLiteral(" −"));
    up_->setAccessibleName(labelText() + QStringLiteral(" +"));
    down_->setEnabled(value_ > minimum_);
    up_->setEnabled(value_ < maximum_);
}

// Zero or a negative amount becomes 1, so − cannot raise the value.
void Stepper::setStep(int step) { step_ = std::max(1, step); }

void Stepper::stepDown() {
    // With minimum 0, step 4 and value 3 this reports 0, not -1.
    if (value_ > minimum_ && stepped_) stepped_(std::max(minimum_, value_ - step_));
}

void Stepper::stepUp() {
    // The range is checked here too, since this can be called without the button: at 12 over a
    // maximum of 10, the min alone would make + report 10.
    if (value_ < maximum_ && stepped_) stepped_(std::min(maximum_, value_ + step_));
}

}  // namespace vantrel

#include "kit/KeyboardReturn.h"

#include <QApplication>
#include <QScrollArea>
#include <QWidget>
#include <utility>

namespace vantrel {

namespace {
// Whether Tab could give `w` the keyboard now.
bool canTake(const QWidget* w) {
    return w && !w->isWindow() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// A control the keyboard is handed to: not the scroller a page sits in, which is a stop of
// its own for the arrows but holds the controls.
bool isControl(const QWidget* w) { return canTake(w) && !qobject_cast<const QScrollArea*>(w); }
}  // namespace

KeyboardReturn::KeyboardReturn(QWidget* park, QList<QWidget*> area) : QObject(park), park_(park) {
    for (QWidget* part : area) area_ << part;
    connect(qApp, &QApplication::focusChanged, this, &KeyboardReturn::focusChanged);
}

void KeyboardReturn::hold() {
    if (holding_) return;
    holding_ = true;
    // The window's own focus widget: while a question's sheet has just closed, the window
    // is not active yet and the application has none.
    QWidget* had = park_->window()->focusWidget();
    if (!had || !inArea(had)) return;
    had_ = had;
    parked_ = true;
    park_->setFocus(Qt::OtherFocusReason);
}

void KeyboardReturn::release() {
    if (!holding_) return;
    holding_ = false;
    if (!parked_) return;
    // After the refreshes already asked for: the control that had the keyboard may be
    // disabled or hidden by them.
    QMetaObject::invokeMethod(this, &KeyboardReturn::giveBack, Qt::QueuedConnection);
}

void KeyboardReturn::giveBack() {
    if (holding_ || !parked_) return;  // held again meanwhile: the next release gives it back
    parked_ = false;
    const QPointer<QWidget> had = std::exchange(had_, nullptr);
    QWidget* now = park_->window()->focusWidget();
    if (now && now != park_) return;  // the user's choice
    QWidget* to = canTake(had) ? had.data() : nextAfter(had && had->isVisible() ? had.data() : nullptr);
    if (to) to->setFocus(Qt::OtherFocusReason);
}

void KeyboardReturn::focusChanged(QWidget* old, QWidget* now) {
    if (holding_ || !old || !now || !park_ || !park_->isVisible() || old->window() != park_->window()) return;
    // Only a control that can no longer take the keyboard lost it without the user.
    if (canTake(old) || !inArea(old) || inArea(now)) return;
    QWidget* next = nextAfter(old);
    (next ? next : park_.data())->setFocus(Qt::OtherFocusReason);
}

bool KeyboardReturn::inArea(const QWidget* w) const {
    for (const QPointer<QWidget>& part : area_)
        if (part && (part == w || part->isAncestorOf(w))) return true;
    return false;
}

QWidget* KeyboardReturn::nextAfter(QWidget* from) const {
    QWidget* start = from ? from : park_->window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if (inArea(w) && isControl(w)) return w;
    return nullptr;
}

}  // namespace vantrel

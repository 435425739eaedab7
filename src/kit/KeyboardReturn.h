#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace vantrel {

// Keeps the keyboard in an area of a window (a page and the bar under it) that now and
// then takes no input, as while files change.
//
// While the area is held, the keyboard that was in it waits on `park`, an enabled widget
// around the area that takes no keys itself: the window's activation after a question
// closes, and a control that goes while the area takes no input, then leave it there
// rather than hand it to the window's first control. Once released, the keyboard goes back
// to the control that had it; to the next control of the area when that one is on show but
// takes no input; to the area's first control when it is gone or hidden. When the user has
// put the keyboard elsewhere meanwhile, it stays there.
//
// And whenever the control of the area that has the keyboard is hidden or disabled, the
// keyboard goes to the next control of the area, not out of it to the window's next one.
class KeyboardReturn : public QObject {
public:
    KeyboardReturn(QWidget* park, QList<QWidget*> area);

    // The area is about to take no input. Holding again does nothing.
    void hold();
    // The area takes input again: the keyboard goes back once the changes this turn of the
    // event loop has asked the area to show are shown.
    void release();

private:
    void giveBack();
    void focusChanged(QWidget* old, QWidget* now);
    bool inArea(const QWidget* w) const;
    // The first control of the area after `from` in the window's Tab order that can take the
    // keyboard, around to the area's start; the area's first when `from` is null.
    QWidget* nextAfter(QWidget* from) const;

    QPointer<QWidget> park_;
    QList<QPointer<QWidget>> area_;
    QPointer<QWidget> had_;  // the control that had the keyboard when the area was held
    bool holding_ = false;
    bool parked_ = false;  // the keyboard was taken from the area at the hold
};

}  // namespace vantrel

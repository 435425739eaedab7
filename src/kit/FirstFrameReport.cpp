#include "kit/FirstFrameReport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace vantrel {

FirstFrameReport::FirstFrameReport(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool FirstFrameReport::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window()->isVisible()) {
            seen_ = true;
            qApp->removeEventFilter(this);
            // The paint under way ends (and the frame reaches the screen) before the queue
            // is read again.
            QTimer::singleShot(0, this, &FirstFrameReport::report);
        }
    }
    return false;
}

void FirstFrameReport::report() {
    std::fputs("first frame\n", stdout);
    std::fflush(stdout);
    // Hidden, not closed: without a tray icon, closing the main window quits, and the
    // program is measured at rest after this.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->hide();
}

}  // namespace vantrel

/*
 * Runs the desktop window around the drawn view. A single-shot timer drives the readings: reload()
 * shows the timeline's first entry and arms the timer for the next one. Mouse presses, moves and
 * releases share a small drag state that decides between moving the window and passing a click to
 * the base view, whose activated() signal opens the overview. Menu choices go through the same
 * signal and methods, and moves and size choices are written to the settings when there are any.
 */
#include "WidgetWindow.h"

#include "core/Tr.h"

#include "WidgetMenu.h"
#include "WidgetPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QWindow>

namespace vantrel::widget {

WidgetWindow::WidgetWindow(Family family, DiskProvider provider, LinkOpener opener, platform::Defaults* settings)
    : DiskWidgetView(family), provider_(std::move(provider)), opener_(std::move(opener)), settings_(settings) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
    setWindowTitle(Vantrel::tr("Dung lượng trống"));
    setToolTip(
        Vantrel::tr("Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng "
                    "dưới 5% hoặc 10 GB. Bấm để mở Vantrel."));
    setFixedSize(familySize(family));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WidgetWindow::reload);
    // The handler lookup runs at each activation, so a handler registered later is found without a
    // restart.
    connect(this, &DiskWidgetView::activated, this, [this] {
        openOverview(opener_, schemeHandlerRegistered(QStringLiteral("vantrel")),
                     applicationProgram(QCoreApplication::applicationDirPath()));
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The window is still hidden here, so moveEvent does not write this position back.
    if (settings_)
        if (const std::optional<QPoint> place = storedPlace(*settings_)) move(*place);
    reload();
}

void WidgetWindow::showFamily(Family family) {
    setFamily(family);
    setFixedSize(familySize(family));
    if (settings_) storeFamily(*settings_, family);
}

QMenu* WidgetWindow::menu() {
    // Deleting null is harmless on the first call; later it keeps old menus from piling up under
    // this window.
    delete menu_;
    menu_ = widgetMenu(family(),
                       {[this](Family f) { showFamily(f); }, [this] { Q_EMIT activated(); }, [this] { close(); }},
                       this);
    return menu_;
}

void WidgetWindow::contextMenuEvent(QContextMenuEvent* event) { menu()->popup(event->globalPos()); }

void WidgetWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->globalPosition().toPoint();
        startedAt_ = pos();
        // Cleared here as well as on release, because a move taken over by the window manager may
        // never deliver the release.
        dragging_ = false;
    }
    DiskWidgetView::mousePressEvent(event);
}

void WidgetWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return DiskWidgetView::mouseMoveEvent(event);
    const QPoint by = event->globalPosition().toPoint() - *pressedAt_;
    // With a drag distance of 10, a shift of (6, 3) measures 9 and stays a click, while (6, 4)
    // measures 10 and starts a drag.
    if (!dragging_ && by.manhattanLength() < QApplication::startDragDistance()) return;
    if (!dragging_) {
        dragging_ = true;
        // Where the window manager moves windows itself (Wayland places no window by
        // program), it takes over the drag from here.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            // Without a press point, further move events go to the base class and do not compete
            // with the system move; dragging_ stays true so that a release arriving afterwards is
            // no click.
            pressedAt_.reset();
            return;
        }
    }
    // The offset is taken from the press, not the last event: a window begun at (100, 100) with
    // the cursor shifted by (20, 5) goes to (120, 105).
    move(startedAt_ + by);
}

void WidgetWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Copied first, since the state is reset for every release before the click decision.
    const bool dragged = dragging_;
    pressedAt_.reset();
    dragging_ = false;
    // The end of a drag is no click.
    if (dragged && event->button() == Qt::LeftButton) return;
    DiskWidgetView::mouseReleaseEvent(event);
}

void WidgetWindow::moveEvent(QMoveEvent* event) {
    DiskWidgetView::moveEvent(event);
    // Kept wherever it went (a drag, or the window manager's own move).
    if (settings_ && isVisible()) storePlace(*settings_, pos());
}

void WidgetWindow::reload() {
    const QDateTime now = QDateTime::currentDateTime();
    const DiskTimeline timeline = provider_.timeline(now);
    // An empty timeline leaves the previous entry on show.
    if (!timeline.entries.isEmpty()) setEntry(timeline.entries.first());
    reloadAt_ = timeline.reloadAt;
    // A due time already past becomes 0 and fires on the next pass of the event loop. Starting a
    // running timer restarts it, so an extra reload() leaves just one reading pending.
    timer_.start(std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(reloadAt_))));
}

void WidgetWindow::closeEvent(QCloseEvent* event) {
    DiskWidgetView::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}

}  // namespace vantrel::widget

#pragma once
#include "DiskProvider.h"
#include "DiskWidgetView.h"
#include "OverviewLink.h"

#include <QPoint>
#include <QTimer>
#include <optional>

class QMenu;

namespace vantrel::platform {
class Defaults;
}

namespace vantrel::widget {

// The widget on the desktop: a small frameless window, kept below other windows and out of
// the task bar where the window manager allows, that reads the disk at start and again each
// time its timeline asks for a reload, and opens the application's overview when clicked.
// Having no frame, it moves when dragged and offers its sizes, the application and closing
// in its context menu; Esc closes it too. Its place and size are kept in `settings`, its
// own (none when null).
class WidgetWindow : public DiskWidgetView {
    Q_OBJECT
public:
    WidgetWindow(Family family, DiskProvider provider, LinkOpener opener, platform::Defaults* settings = nullptr);

    // Reads the disk now and schedules the next reading.
    void reload();
    // When the next reading is due.
    QDateTime reloadAt() const { return reloadAt_; }
    // Shows the widget in the other size, and keeps the choice.
    void showFamily(Family family);
    // The context menu, rebuilt for the size shown each time it opens.
    QMenu* menu();

protected:
    // A tool window does not count as the program's last window: closing it ends the program.
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A drag moves the window; a click without one opens the overview.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    DiskProvider provider_;
    LinkOpener opener_;
    QTimer timer_;
    QDateTime reloadAt_;
    platform::Defaults* settings_;
    QMenu* menu_ = nullptr;
    std::optional<QPoint> pressedAt_;  // where the left button went down, on the screen
    QPoint startedAt_;                 // the window's place then
    bool dragging_ = false;
};

}  // namespace vantrel::widget

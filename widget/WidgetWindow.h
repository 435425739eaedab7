#pragma once
#include "DiskProvider.h"
#include "DiskWidgetView.h"
#include "OverviewLink.h"

#include <QTimer>

namespace vantrel::widget {

// The widget on the desktop: a small frameless window, kept below other windows and out of
// the task bar where the window manager allows, that reads the disk at start and again each
// time its timeline asks for a reload, and opens the application's overview when clicked.
class WidgetWindow : public DiskWidgetView {
    Q_OBJECT
public:
    WidgetWindow(Family family, DiskProvider provider, LinkOpener opener);

    // Reads the disk now and schedules the next reading.
    void reload();
    // When the next reading is due.
    QDateTime reloadAt() const { return reloadAt_; }

protected:
    // A tool window does not count as the program's last window: closing it ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    DiskProvider provider_;
    LinkOpener opener_;
    QTimer timer_;
    QDateTime reloadAt_;
};

}  // namespace vantrel::widget

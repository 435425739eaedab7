#include "WidgetWindow.h"

#include "core/Tr.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace vantrel::widget {

WidgetWindow::WidgetWindow(Family family, DiskProvider provider, LinkOpener opener)
    : DiskWidgetView(family), provider_(std::move(provider)), opener_(std::move(opener)) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint | Qt::Tool);
    setWindowTitle(Vantrel::tr("Dung lượng trống"));
    setToolTip(
        Vantrel::tr("Dung lượng ổ khởi động. Màu dùng ngưỡng mặc định: cảnh báo dưới 15%, nghiêm trọng "
                    "dưới 5% hoặc 10 GB. Bấm để mở Vantrel."));
    setFixedSize(familySize(family));
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &WidgetWindow::reload);
    connect(this, &DiskWidgetView::activated, this, [this] {
        openOverview(opener_, schemeHandlerRegistered(QStringLiteral("vantrel")),
                     applicationProgram(QCoreApplication::applicationDirPath()));
    });
    reload();
}

void WidgetWindow::reload() {
    const QDateTime now = QDateTime::currentDateTime();
    const DiskTimeline timeline = provider_.timeline(now);
    if (!timeline.entries.isEmpty()) setEntry(timeline.entries.first());
    reloadAt_ = timeline.reloadAt;
    timer_.start(std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(reloadAt_))));
}

void WidgetWindow::closeEvent(QCloseEvent* event) {
    DiskWidgetView::closeEvent(event);
    if (event->isAccepted()) QCoreApplication::quit();
}

}  // namespace vantrel::widget

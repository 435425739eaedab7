#include "window/MainWindow.h"

#include "core/Settings.h"
#include "kit/ButtonKeys.h"
#include "platform/Defaults.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace vantrel {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Vantrel"));
    pressButtonsWithEnter();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new ContentView(AppModel::shared(), this);
    connect(content, &ContentView::settingsRequested, this, &MainWindow::settingsRequested);
    layout->addWidget(content);
    resize(1240, 820);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    const QByteArray saved = platform::Defaults::shared().data(settings::mainWindowFrame.name);
    if (!saved.isEmpty()) restoreGeometry(saved);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    platform::Defaults::shared().setValue(settings::mainWindowFrame.name, saveGeometry());
    QWidget::closeEvent(event);
    if (event->isAccepted()) Q_EMIT closing();
}

}  // namespace vantrel

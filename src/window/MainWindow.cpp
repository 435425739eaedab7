#include "window/MainWindow.h"

#include "core/Settings.h"
#include "kit/ButtonKeys.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace vantrel {

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Vantrel"));
    pressButtonsWithEnter();
    // Ctrl+W closes the window, as it closes every other window of the program (Esc does
    // not here: it goes back a step in the pages).
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new ContentView(AppModel::shared(), this);
    content_ = content;
    connect(content, &ContentView::settingsRequested, this, &MainWindow::settingsRequested);
    connect(content, &ContentView::panelRequested, this, &MainWindow::panelRequested);
    layout->addWidget(content);
    resize(1240, 820);
    fitToScreen();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    const QByteArray saved = platform::Defaults::shared().data(settings::mainWindowFrame.name);
    if (!saved.isEmpty()) restoreGeometry(saved);
}

void MainWindow::fitToScreen() {
    const QScreen* screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                       : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Neither the smallest size nor the first one asks for more than the screen leaves
    // beside its panels (a screen smaller than 1366 × 768 is smaller than the usual
    // minimum); the pages then make do with the room there is. The frame is known once
    // the window is shown.
    const QRect room = screen->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize inside = room.size().shrunkBy(frame);
    content_->setMinimumSize(ContentView::smallest.boundedTo(inside));
    if (layout()) layout()->activate();
    resize(size().boundedTo(inside));
    if (!isVisible()) return;
    QRect at = frameGeometry();
    at.moveLeft(std::clamp(at.left(), room.left(), std::max(room.left(), room.right() + 1 - at.width())));
    at.moveTop(std::clamp(at.top(), room.top(), std::max(room.top(), room.bottom() + 1 - at.height())));
    if (at.topLeft() != frameGeometry().topLeft()) move(at.topLeft());
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToScreen();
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

#include "window/MainWindow.h"

#include "core/Settings.h"
#include "kit/ButtonKeys.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"
#include "window/WindowPlacement.h"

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
    const QByteArray saved = platform::Defaults::shared().data(settings::mainWindowFrame.name);
    if (saved.isEmpty() || !restoreGeometry(saved)) placeFirst();
}

const QScreen* MainWindow::screenNow() const {
    if (windowHandle() && windowHandle()->screen()) return windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

QMargins MainWindow::frame() const {
    // An unframed window reports no margins: on X11 until the window manager has framed it.
    const QMargins told = windowHandle() && isVisible() ? windowHandle()->frameMargins() : QMargins();
    return told.isNull() ? assumedWindowFrame : told;
}

void MainWindow::placeFirst() {
    const QScreen* screen = screenNow();
    placedFrame_ = frame();
    if (!screen) {
        resize(preferredWindowSize);
        return;
    }
    const QRect inside = firstWindowPlacement(screen->availableGeometry(), placedFrame_);
    content_->setMinimumSize(ContentView::smallest.boundedTo(inside.size()));
    if (layout()) layout()->activate();
    resize(inside.size());
    // A window's position is that of its frame.
    move(inside.topLeft() - QPoint(placedFrame_.left(), placedFrame_.top()));
    firstSize_ = inside.size();
}

void MainWindow::fitToScreen() {
    const QScreen* screen = screenNow();
    if (!screen) return;
    // Neither the smallest size nor the current one asks for more than the screen leaves
    // beside its panels (a screen smaller than 1366 × 768 is smaller than the usual
    // minimum); the pages then make do with the room there is.
    const QRect room = screen->availableGeometry();
    placedFrame_ = frame();
    const QSize inside = room.size().shrunkBy(placedFrame_).expandedTo(QSize(0, 0));
    content_->setMinimumSize(ContentView::smallest.boundedTo(inside));
    if (layout()) layout()->activate();
    // A maximised or full-screen window is the desktop's to size.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    resize(size().boundedTo(inside));
    if (!isVisible()) return;
    QRect at = frameGeometry();
    at.moveLeft(std::clamp(at.left(), room.left(), std::max(room.left(), room.right() + 1 - at.width())));
    at.moveTop(std::clamp(at.top(), room.top(), std::max(room.top(), room.bottom() + 1 - at.height())));
    if (at.topLeft() != frameGeometry().topLeft()) move(at.topLeft());
}

void MainWindow::frameMayHaveChanged() {
    if (!isVisible() || frame() == placedFrame_) return;
    const bool asPlaced = firstSize_ && size() == *firstSize_ &&
                          !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    if (asPlaced)
        placeFirst();
    else
        fitToScreen();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstSize_ && size() == *firstSize_)
        frameMayHaveChanged();
    else
        fitToScreen();
}

// The desktop tells the frame once it has framed the window; a move or a resize follows.
void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    frameMayHaveChanged();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The user's own size is not placed anew.
    if (firstSize_ && size() != *firstSize_) firstSize_.reset();
    frameMayHaveChanged();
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

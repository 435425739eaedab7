#include "menubar/ui/TrayIcon.h"

#include "kit/Theme.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

namespace vantrel {

namespace {
// An empty panel, for a tray icon without a panel factory.
QWidget* newPopover() {
    auto* panel = new QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setObjectName(QStringLiteral("popover"));
    panel->setFixedSize(340, 420);
    return panel;
}
}  // namespace

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), menu_(new QMenu()) { qApp->installEventFilter(this); }

TrayIcon::~TrayIcon() {
    closePopover();
    delete tray_;
    delete menu_;
}

QString TrayIcon::iconName(bool darkAppearance) {
    return darkAppearance ? QStringLiteral("MenuBarWhite") : QStringLiteral("MenuBarBlack");
}

void TrayIcon::create() {
    if (tray_) return;
    tray_ = new QSystemTrayIcon(this);
    tray_->setToolTip(QStringLiteral("Vantrel"));
    tray_->setContextMenu(menu_);
    updateIcon();
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) togglePopover();
    });
    // Shown whether or not the desktop has a tray now: a tray that appears later (a panel
    // started after the program at login) picks the icon up.
    tray_->show();
}

void TrayIcon::updateIcon() {
    if (!tray_) return;
    iconName_ = iconName(Theme::isDark(QApplication::palette()));
    const QIcon icon(QStringLiteral(":/icons/%1.svg").arg(iconName_));
    tray_->setIcon(icon);
}

void TrayIcon::togglePopover(std::optional<QRect> place) {
    if (popover_) {
        closePopover();
        return;
    }
    // A click on the icon while the panel is open first closes the panel (a click
    // outside it); that click must not open it again at once.
    if (sincePopoverClosed_.isValid() && sincePopoverClosed_.elapsed() < 250) return;
    popover_ = popoverFactory_ ? popoverFactory_() : newPopover();
    popover_->installEventFilter(this);
    QRect anchor = place ? *place : tray_ ? tray_->geometry() : QRect();
    // Without the tray's geometry: at the cursor, else at the top-right of the screen.
    if (!anchor.isValid()) anchor = QRect(QCursor::pos(), QSize(1, 1));
    if (!QGuiApplication::screenAt(anchor.center()))
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            anchor = QRect(primary->availableGeometry().topRight() - QPoint(popover_->width() / 2, 0), QSize(1, 1));
    QPoint at(anchor.center().x() - popover_->width() / 2, anchor.bottom() + 4);
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
        const QRect area = screen->availableGeometry();
        if (at.y() + popover_->height() > area.bottom()) at.setY(anchor.top() - popover_->height() - 4);
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - popover_->width())));
        at.setY(std::max(at.y(), area.top()));
    }
    popover_->move(at);
    popover_->show();
    popover_->activateWindow();
}

void TrayIcon::closePopover() {
    // Forgotten at once; the closed panel deletes itself.
    if (QWidget* panel = popover_.data()) {
        popover_ = nullptr;
        panel->close();
    }
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) updateIcon();
    if (watched == popover_ && event->type() == QEvent::Hide) {
        // Closed by a click elsewhere, which may be a click on the icon itself.
        popover_ = nullptr;
        sincePopoverClosed_.start();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vantrel

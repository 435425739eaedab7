#include "shell/ui/SettingsWindow.h"

#include "core/Tr.h"
#include "kit/ButtonKeys.h"
#include "kit/Symbols.h"
#include "kit/Theme.h"
#include "kit/ThinScrollBar.h"
#include "shell/ui/AlertSettingsView.h"
#include "shell/ui/GeneralSettingsView.h"
#include "shell/ui/PermissionStatusView.h"
#include "shell/ui/PrivacyView.h"

#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {
QIcon symbolIcon(const QString& name, const QColor& color) {
    QIcon icon;
    for (int side : {16, 32}) icon.addPixmap(QPixmap::fromImage(symbolImage(name, QSize(side, side), color)));
    return icon;
}

// A vertical scroller holding `content` with `pad` around it; its texts wrap to the
// window's width, so it never scrolls sideways. The bar shows always, or when needed.
QScrollArea* scroller(QWidget* content, int pad, Qt::ScrollBarPolicy bar = Qt::ScrollBarAlwaysOn) {
    auto* holder = new QWidget();
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(pad, pad, pad, pad);
    layout->addWidget(content);
    layout->addStretch(1);
    auto* area = new QScrollArea();
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(bar);
    area->setVerticalScrollBar(new ThinScrollBar(Qt::Vertical, area));
    area->setWidget(holder);
    return area;
}
}  // namespace

SettingsWindow::SettingsWindow(AccessChecker& access, OpenAtLogin& login, QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget(this)) {
    setWindowTitle(Vantrel::tr("Cài đặt"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    const QColor ink = palette().color(QPalette::WindowText);
    // Every tab scrolls rather than clip when the window is small or a language is long.
    tabs_->addTab(scroller(new GeneralSettingsView(), 0, Qt::ScrollBarAsNeeded),
                  symbolIcon(QStringLiteral("gearshape"), ink), Vantrel::tr("Chung"));
    tabs_->addTab(scroller(new AlertSettingsView(login), 20), symbolIcon(QStringLiteral("bell"), ink),
                  Vantrel::tr("Thông báo"));
    tabs_->addTab(scroller(new PermissionStatusView(access), 0, Qt::ScrollBarAsNeeded),
                  symbolIcon(QStringLiteral("lock.shield"), ink), Vantrel::tr("Quyền truy cập"));
    auto* privacy = new PrivacyView();
    // Its close button closes the window that presents it.
    connect(privacy, &PrivacyView::closeRequested, this, &QWidget::close);
    tabs_->addTab(scroller(privacy, 0), symbolIcon(QStringLiteral("hand.raised"), ink), Vantrel::tr("Riêng tư"));
    resize(620, 480);
    setMinimumSize(620, 480);
    closeWithKeys(this);
    tabs_->setAutoFillBackground(true);
    applyBackground();
}

void SettingsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyBackground();
}

// The tab widget, and so everything in it, takes the theme's background in place of the
// system's window colour; the window's own palette is left as it is given.
void SettingsWindow::applyBackground() {
    QPalette themed = tabs_->palette();
    const QColor bg = Theme::bg.resolve(palette());
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        themed.setColor(group, QPalette::Window, bg);
    tabs_->setPalette(themed);
}

}  // namespace vantrel

#include "window/LanguageMenuView.h"

#include "kit/Symbols.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "shell/LanguageMenu.h"

#include <QEvent>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {
QIcon symbol(const QString& name, const QColor& color) {
    return QIcon(QPixmap::fromImage(symbolImage(name, QSize(32, 32), color)));
}
}  // namespace

LanguageMenuView::LanguageMenuView(LanguageMenu& menu, QWidget* parent) : QWidget(parent), menu_(menu) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 2, 0, 0);
    stack->setSpacing(3);
    button_ = new QToolButton(this);
    button_->setAutoRaise(true);
    button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button_->setPopupMode(QToolButton::InstantPopup);
    button_->setFont(textFont(TextStyle::caption));
    button_->setIconSize(QSize(12, 12));
    button_->setMenu(new QMenu(button_));
    stack->addWidget(button_, 0, Qt::AlignLeft);
    note_ =
        new TextLabel(LanguageMenu::pendingNote(), textFont(TextStyle::caption2), Theme::lightBlue, std::nullopt, this);
    // No room is kept for it while it is hidden: at the smallest window the sidebar's page
    // list needs that height in the languages whose note takes two lines.
    stack->addWidget(note_);
    connect(&menu_, &LanguageMenu::changed, this, &LanguageMenuView::refresh);
    refresh();
}

void LanguageMenuView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The label's colours follow the appearance.
    if (event->type() == QEvent::PaletteChange) refresh();
}

void LanguageMenuView::refresh() {
    const QColor secondary = Theme::secondary.resolve(this);
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, secondary);
    button_->setPalette(pal);
    button_->setText(menu_.label());
    button_->setIcon(symbol(QStringLiteral("globe"), secondary));

    QMenu* list = button_->menu();
    list->clear();
    const QList<LanguageMenu::Entry> entries = menu_.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const LanguageMenu::Entry& e = entries[i];
        QAction* action = list->addAction(e.title);
        if (e.checked) action->setIcon(symbol(QStringLiteral("checkmark"), palette().color(QPalette::WindowText)));
        const std::optional<QString> code = e.code;
        // Picked after the menu has closed: the pick may ask a modal question.
        connect(action, &QAction::triggered, this, [this, code] {
            QMetaObject::invokeMethod(
                this, [this, code] { menu_.pick(code); }, Qt::QueuedConnection);
        });
        if (i == 0) list->addSeparator();
    }
    note_->setVisible(menu_.showsPendingNote());
}

}  // namespace vantrel

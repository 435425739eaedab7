#include "kit/ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace vantrel {

namespace {

bool isEnterKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & ~Qt::KeypadModifier);
}

// The button an Enter key goes to: a focused, enabled button that Space would press.
QAbstractButton* enterTarget(QObject* watched) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled()) return nullptr;
    if (qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        return nullptr;
    return button;
}

// Turns Enter into Space on its way to a focused button: the press holds the button down
// and the release clicks it, so each button keeps its own way of being pressed (a tool
// button opens its menu, a segment takes the choice).
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isEnterKey(key)) return false;
        QAbstractButton* button = enterTarget(watched);
        if (!button) return false;
        QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
        QCoreApplication::sendEvent(button, &space);
        return true;
    }
};

// Esc in an open popup (a combo box's list, a menu) is the popup's: it closes the popup
// and nothing else. The combo box's list closes itself on the key's shortcut check without
// claiming the key, so a window's Esc shortcut would fire as well and close the window
// under it; claiming the key here for every popup leaves it to the popup's own handling.
class PopupKeepsEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) return false;
        QWidget* popup = QApplication::activePopupWidget();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!popup || !widget || widget->window() != popup) return false;
        event->accept();
        return true;
    }
};

}  // namespace

void pressButtonsWithEnter() {
    static QPointer<EnterPresses> installed;
    if (installed || !qApp) return;
    installed = new EnterPresses(qApp);
    qApp->installEventFilter(installed);
}

void closeWithKeys(QWidget* window) {
    static QPointer<PopupKeepsEscape> popupFilter;
    if (!popupFilter && qApp) {
        popupFilter = new PopupKeepsEscape(qApp);
        qApp->installEventFilter(popupFilter);
    }
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

}  // namespace vantrel

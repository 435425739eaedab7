/*
 * Builds, places and runs a modal question. ask() finds an owner window, creates the sheet on the
 * heap and blocks in exec() until a button or key ends it through accept() or reject(). The
 * constructor lays out the texts and buttons, while showEvent fixes size, position and focus,
 * since these depend on the owner's geometry at that moment.
 */
#include "kit/ConfirmSheet.h"

#include "kit/GhostButton.h"
#include "kit/PrimaryButton.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace vantrel {

namespace {
constexpr int kPad = 22;

QFont titleFont() {
    QFont f = textFont(TextStyle::title3);
    f.setWeight(QFont::Bold);
    return f;
}
}  // namespace

ConfirmSheet::ConfirmSheet(const QString& title, const QString& message, const QString& button, bool destructive,
                           const QString& cancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(title);
    // With a parent only that window is blocked; without one there is no window to tie the sheet
    // to, so the whole application is.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kPad, kPad, kPad, kPad - 4);
    column->setSpacing(10);
    title_ = new TextLabel(title, titleFont(), std::nullopt, std::nullopt, this);
    title_->setMaximumWidth(readableWidth);
    column->addWidget(title_);
    message_ = new TextLabel(message, textFont(TextStyle::body), Theme::secondary, std::nullopt, this);
    message_->setMaximumWidth(readableWidth);
    // A command named in the message can be copied from it.
    message_->setSelectable(true);
    // An empty message takes no room in the column. This explicit show or hide is also what
    // message() reads back.
    message_->setVisible(!message.isEmpty());
    column->addWidget(message_);
    column->addSpacing(8);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    buttons->addStretch(1);
    if (!cancel.isEmpty()) {
        cancel_ = new GhostButton(
            cancel, std::nullopt, [this] { reject(); }, this);
        buttons->addWidget(cancel_);
    }
    action_ = new PrimaryButton(
        button, std::nullopt, destructive ? Theme::red : Theme::blue, false, [this] { accept(); }, this);
    buttons->addWidget(action_);
    column->addLayout(buttons);
    // The message keeps a readable measure even when it is short.
    setMinimumWidth(std::min(readableWidth, 320) + 2 * kPad);
    setAccessibleName(title);
    setAccessibleDescription(message);
}

QString ConfirmSheet::title() const { return title_->text(); }
// isHidden() tells whether the label itself was hidden, so the message is reported correctly even
// before the sheet is on screen, when isVisible() would be false.
QString ConfirmSheet::message() const { return message_->isHidden() ? QString() : message_->text(); }

bool ConfirmSheet::ask(const QString& title, const QString& message, const QString& button, bool destructive,
                       const QString& cancel) {
    // The owner deletes its children, so it may destroy the sheet while exec() is still running
    // its event loop. The QPointer then turns null, which makes the answer no and the delete below
    // harmless.
    QPointer<ConfirmSheet> sheet = new ConfirmSheet(title, message, button, destructive, cancel, owner());
    const int answer = sheet->exec();
    const bool chosen = sheet && answer == QDialog::Accepted;
    delete sheet.data();
    return chosen;
}

QWidget* ConfirmSheet::owner() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    if (QWidget* w = QApplication::focusWidget()) return w->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::Popup) && w->windowType() != Qt::ToolTip) return w;
    return nullptr;
}

void ConfirmSheet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (cancel_ && cancel_->hasFocus())
            reject();
        else
            accept();
        return;
    case Qt::Key_Escape: reject(); return;
    default: QDialog::keyPressEvent(event);
    }
}

void ConfirmSheet::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Theme::card.resolve(this));
    p.setPen(QPen(Theme::ink.opacity(0.18).resolve(this), 1));
    // The half-pixel inset puts the one-pixel pen on the outermost pixels instead of across the
    // edge.
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void ConfirmSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Must come before the placement, which uses size().
    adjustSize();
    // Hangs from the top of the window it belongs to, centred across it, like a sheet;
    // centred on the screen when it belongs to none.
    QRect frame(QPoint(0, 0), size());
    if (const QWidget* w = parentWidget()) {
        const QRect area = w->window()->geometry();
        frame.moveCenter(area.center());
        // At most 60 pixels below the top, less when room is short: a 200-pixel sheet in a
        // 700-pixel window sits at 60, in a 260-pixel window at 30, and level with the top if it
        // is taller than the window.
        frame.moveTop(area.top() + std::min(60, std::max(0, area.height() - frame.height()) / 2));
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        frame.moveCenter(screen->availableGeometry().center());
    }
    move(frame.topLeft());
    action_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vantrel

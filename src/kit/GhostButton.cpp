/*
 * Draws a rounded, faintly filled button and runs a stored callback when it is clicked. Size and
 * painting both build a `ButtonLabel` from the same text, icon, font and padding, so those
 * arguments must stay equal in both places. Changing the title or icon also renews the accessible
 * name and asks for a new layout and repaint.
 */
#include "kit/GhostButton.h"

#include "core/Tr.h"
#include "kit/ButtonLabel.h"
#include "kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
QFont labelFont(QFont f) {
    f.setPixelSize(13);
    return f;
}
}  // namespace

GhostButton::GhostButton(const QString& title, std::optional<QString> icon, std::function<void()> action,
                         QWidget* parent)
    : QAbstractButton(parent), icon_(std::move(icon)), action_(std::move(action)) {
    setFont(labelFont(font()));
    // A click gives it the keyboard too, so that the keyboard is where the user acted, and
    // comes back to it once a question it opened is answered.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTitle(title);
    // The callback is looked up at each click, so `setAction` needs no new connection; an empty
    // one does nothing.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_) action_();
    });
}

// A title wins over the icon. Without one, "arrow.up" gives the parent-folder name, and any other
// icon, or none, gives the refresh name.
QString GhostButton::accessibleLabel(const QString& title, const std::optional<QString>& icon) {
    if (!title.isEmpty()) return title;
    if (icon && *icon == QLatin1String("arrow.up")) return Vantrel::tr("Thư mục cha");
    return Vantrel::tr("Làm mới");
}

void GhostButton::setTitle(const QString& title) {
    setText(title);
    setAccessibleName(accessibleLabel(title, icon_));
    updateGeometry();
    update();
}

void GhostButton::setIcon(std::optional<QString> icon) {
    icon_ = std::move(icon);
    setAccessibleName(accessibleLabel(text(), icon_));
    updateGeometry();
    update();
}

QSize GhostButton::sizeHint() const { return ButtonLabel{text(), icon_, font(), 12, 7}.size(); }

void GhostButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) p.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(shape, Theme::ink.opacity(0.07).resolve(this));
    ButtonLabel{text(), icon_, font(), 12, 7}.paint(p, rect(), palette().color(QPalette::WindowText));
    if (hasFocus()) {
        // Undoes the pressed state's fading, so the focus ring keeps its strength.
        p.setOpacity(1);
        p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
        // A 2-pixel pen straddles its path, so insetting by 1 keeps the ring inside the widget;
        // the radius shrinks from 8 to 7 to match.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 7, 7);
    }
}

}  // namespace vantrel

#include "kit/PrimaryButton.h"

#include "kit/ButtonLabel.h"

#include <QPainter>

#include <QPainterPath>
#include <algorithm>

namespace vantrel {

namespace {
constexpr Theme::Color kDestructiveRed = Theme::Color(Theme::Rgb{0.72, 0.16, 0.17});

QFont semibold(QFont f) {
    f.setPixelSize(13);
    f.setWeight(QFont::DemiBold);
    return f;
}
}  // namespace

PrimaryButton::PrimaryButton(const QString& title, std::optional<QString> icon, Theme::Color color, bool disabled,
                             std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), icon_(std::move(icon)), color_(color), disabled_(disabled), action_(std::move(action)) {
    setText(title);
    setFont(semibold(font()));
    // A click gives it the keyboard too, so that the keyboard is where the user acted, and
    // comes back to it once a question it opened is answered.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setEnabled(!disabled_);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (action_ && !disabled_) action_();
    });
}

void PrimaryButton::setTitle(const QString& title) {
    setText(title);
    updateGeometry();
    update();
}

void PrimaryButton::setIcon(std::optional<QString> icon) {
    icon_ = std::move(icon);
    updateGeometry();
    update();
}

void PrimaryButton::setColor(Theme::Color color) {
    color_ = color;
    update();
}

void PrimaryButton::setDisabled(bool disabled) {
    disabled_ = disabled;
    setEnabled(!disabled);
    update();
}

Theme::Color PrimaryButton::background(Theme::Color color, bool disabled) {
    if (disabled) return Theme::ink.opacity(0.08);
    if (color == Theme::red) return kDestructiveRed;
    return color;
}

QSize PrimaryButton::sizeHint() const {
    QSize size = ButtonLabel{text(), icon_, font(), 16, 9}.size();
    size.setWidth(std::max(size.width(), fitWidth_));
    return size;
}

void PrimaryButton::setTitlesToFit(const QStringList& titles) {
    fitWidth_ = 0;
    for (const QString& t : titles)
        fitWidth_ = std::max(fitWidth_, ButtonLabel{t, icon_, font(), 16, 9}.size().width());
    updateGeometry();
}

void PrimaryButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool off = disabled_ || !isEnabled();
    if (isDown()) p.setOpacity(0.75);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 9, 9);
    p.fillPath(shape, background(color_, off).resolve(this));
    const QColor fg = off ? Theme::secondary.resolve(this) : QColor(Qt::white);
    ButtonLabel{text(), icon_, font(), 16, 9}.paint(p, rect(), fg);
    if (hasFocus()) {
        // A solid white ring inside the fill, in the colour of the title: it stands out
        // from the red and the blue by far more than 3:1, where a blue ring on red
        // hardly showed, and the fill around it separates it from the page.
        p.setOpacity(1);
        p.setPen(QPen(QColor(Qt::white), focusRingWidth));
        const qreal inset = focusRingInset + focusRingWidth / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 6, 6);
    }
}

}  // namespace vantrel

#include "kit/Pill.h"

#include "core/InterfaceLocale.h"
#include "kit/InkExtent.h"
#include "kit/Legibility.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {
constexpr int kPadX = 7;
constexpr int kPadY = 3;
}  // namespace

QFont pillFont() {
    QFont f;
    f.setPixelSize(10);
    f.setWeight(QFont::DemiBold);
    return f;
}

QString pillText(const QString& text) { return interfaceLocale().toUpper(text); }

QSize pillSize(const QString& text) {
    const QString shown = pillText(text);
    const QFontMetrics fm(pillFont());
    return {fm.horizontalAdvance(shown) + 2 * kPadX, inkExtent(pillFont(), shown).height() + 2 * kPadY};
}

void paintPill(QPainter& painter, const QRect& rect, const QString& given, Theme::Color color, bool dark) {
    const QString text = pillText(given);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect), 5, 5);
    const QColor fill = color.opacity(0.16).resolve(dark);
    painter.fillPath(shape, fill);
    // The tint of the text, made lighter (or darker) where it would not stand out from the
    // badge on any of the surfaces a badge sits on, plain or under a row's highlight.
    QList<QColor> behind;
    for (const Theme::Color& surface : {Theme::bg, Theme::side, Theme::card}) {
        behind << over(fill, surface.resolve(dark));
        behind << over(fill, over(Theme::ink.opacity(0.1).resolve(dark), surface.resolve(dark)));
    }
    painter.setPen(readableOn(color.resolve(dark), behind, dark));
    // On a baseline that leaves the ink (marks above capitals included) inside the badge.
    const QFont font = pillFont();
    const InkExtent ink = inkExtent(font, text);
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    painter.setFont(font);
    painter.drawText(
        QPointF(rect.x() + (rect.width() - advance) / 2.0, rect.y() + (rect.height() - ink.height()) / 2 + ink.above),
        text);
    painter.restore();
}

Pill::Pill(const QString& text, Theme::Color color, QWidget* parent) : QWidget(parent), text_(text), color_(color) {
    setFont(pillFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void Pill::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void Pill::setColor(Theme::Color color) {
    color_ = color;
    update();
}

QSize Pill::sizeHint() const { return pillSize(text_); }

void Pill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintPill(p, rect(), text_, color_, Theme::isDark(this));
}

}  // namespace vantrel

#include "optimizer/ui/OptRowParts.h"

#include "kit/ButtonLabel.h"
#include "kit/PrimaryButton.h"
#include "kit/Symbols.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

QFont RowButton::font() const {
    QFont f = QApplication::font();
    f.setPixelSize(13);
    if (kind == RowButtonKind::primary) f.setWeight(QFont::DemiBold);
    return f;
}

QSize RowButton::size() const {
    return kind == RowButtonKind::ghost ? ButtonLabel{title, icon, font(), 12, 7}.size()
                                        : ButtonLabel{title, icon, font(), 16, 7}.size();
}

void RowButton::paint(QPainter& painter, const QRect& cell, const QColor& ink, bool dark) const {
    const QSize s = size();
    const QRect r(cell.x() + (cell.width() - s.width()) / 2, cell.y() + (cell.height() - s.height()) / 2, s.width(),
                  s.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    if (kind == RowButtonKind::ghost) {
        shape.addRoundedRect(QRectF(r), 8, 8);
        painter.fillPath(shape, Theme::ink.opacity(0.07).resolve(dark));
        ButtonLabel{title, icon, font(), 12, 7}.paint(painter, r, ink);
    } else {
        shape.addRoundedRect(QRectF(r), 9, 9);
        painter.fillPath(shape, PrimaryButton::background(color, false).resolve(dark));
        ButtonLabel{title, icon, font(), 16, 7}.paint(painter, r, QColor(Qt::white));
    }
    painter.restore();
}

void paintSwitch(QPainter& painter, const QRect& rect, bool on, bool active, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!active) painter.setOpacity(0.4);
    const QRectF track(rect.x() + (rect.width() - switchSize.width()) / 2.0, rect.y(), switchSize.width(),
                       switchSize.height());
    const qreal r = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? Theme::green.resolve(dark) : Theme::ink.opacity(0.18).resolve(dark));
    painter.drawRoundedRect(track, r, r);
    const qreal knob = track.height() - 4;
    const qreal x = on ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(QColor(Qt::white));
    painter.setPen(QPen(Theme::ink.opacity(0.12).resolve(dark), 0.5));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    painter.restore();
}

void paintStatusDot(QPainter& painter, const QRectF& rect, std::optional<Theme::Color> fill, bool dark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill ? QBrush(fill->resolve(dark)) : QBrush(Qt::NoBrush));
    painter.setPen(QPen(Theme::gray.resolve(dark), 1));
    painter.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void paintAppIcon(QPainter& painter, const QRect& rect, const QString& icon, const QString& fallback, bool dark) {
    QIcon found;
    if (QFileInfo(icon).isAbsolute()) {
        if (QFileInfo(icon).isFile()) found = QIcon(icon);
    } else if (!icon.isEmpty()) {
        found = QIcon::fromTheme(icon);
    }
    if (!found.isNull()) {
        found.paint(&painter, rect);
        return;
    }
    paintSymbol(painter, QRectF(rect).adjusted(2, 2, -2, -2), fallback, Theme::secondary.resolve(dark));
}

}  // namespace vantrel

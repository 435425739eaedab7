/*
 * Paints a rounded square in a faint tint of one colour and the symbol over it at that colour's
 * own opacity, resolving both at each paint.
 */
#include "kit/SymbolTile.h"

#include "kit/Symbols.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

SymbolTile::SymbolTile(const QString& symbol, Theme::Color color, QWidget* parent)
    : QWidget(parent), symbol_(symbol), color_(color) {
    setFixedSize(30, 30);
}

void SymbolTile::setColor(Theme::Color color) {
    color_ = color;
    update();
}

void SymbolTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(shape, color_.opacity(0.15).resolve(this));
    // Insets of 7 leave the symbol a square of 16 within the 30.
    paintSymbol(p, QRectF(rect()).adjusted(7, 7, -7, -7), symbol_, color_.resolve(this));
}

}  // namespace vantrel

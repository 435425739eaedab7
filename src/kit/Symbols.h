#pragma once
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace vantrel {

// Named pictograms ("trash", "bell.badge", ...), drawn from small SVG files of our own in
// the program's resources. The drawings are black on transparent; they are tinted with
// the colour of the place they are shown in; white parts of a drawing are left clear.
const QStringList& symbolNames();

// The resource that draws `name`; empty for a name that has no drawing.
QString symbolResource(const QString& name);

// `name` drawn into an image of `pixelSize`, tinted with `color`; a transparent image
// when the name has no drawing.
QImage symbolImage(const QString& name, QSize pixelSize, const QColor& color);

// Draws `name` centred in `rect`, sharp on the painter's device.
void paintSymbol(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);

}  // namespace vantrel

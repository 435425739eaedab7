/*
 * Turns a symbol name into a tinted picture: the name is looked up in a fixed list, mapped to an
 * SVG resource, rendered at the wanted pixel size and recoloured pixel by pixel. paintSymbol
 * relies on symbolImage, which gets its path from symbolResource, and that goes through
 * symbolNames, where the resources are registered before a path is opened. Only the list of names
 * is kept between calls, so each paint loads and renders its drawing again.
 */
#include "kit/Symbols.h"

#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

// The drawings are compiled into the interface kit's static library, whose resource initialiser
// the linker keeps only when something refers to it.
static void initSymbolResources() { Q_INIT_RESOURCE(vantrel); }

namespace vantrel {

namespace {
// Each entry is also the drawing's file name without its extension. A name absent here draws
// nothing, even if the resources hold a file for it.
const char* const kNames[] = {
    "app",
    "arrow.clockwise",
    "arrow.down",
    "arrow.right",
    "arrow.triangle.2.circlepath",
    "arrow.up",
    "arrow.up.bin",
    "arrow.up.right.circle",
    "battery.100.bolt",
    "battery.75",
    "bell",
    "bell.badge",
    "bell.slash",
    "bolt.fill",
    "chart.line.uptrend.xyaxis",
    "chart.pie",
    "checklist",
    "checkmark",
    "checkmark.circle",
    "checkmark.circle.fill",
    "checkmark.shield",
    "checkmark.square",
    "chevron.left",
    "clock",
    "cpu",
    "desktopcomputer",
    "doc",
    "doc.on.doc",
    "doc.text",
    "doc.zipper",
    "eject",
    "exclamationmark.triangle",
    "exclamationmark.triangle.fill",
    "externaldrive",
    "externaldrive.badge.plus",
    "externaldrive.connected.to.line.below",
    "eye",
    "film",
    "flame",
    "folder",
    "folder.fill",
    "gear",
    "gearshape",
    "globe",
    "hammer",
    "hand.raised",
    "hourglass",
    "info.circle",
    "internaldrive",
    "line.3.horizontal.decrease.circle",
    "lock.fill",
    "lock.shield",
    "magnifyingglass",
    "memorychip",
    "minus.circle",
    "minus.circle.fill",
    "network",
    "opticaldiscdrive",
    "paperclip",
    "play.fill",
    "power",
    "questionmark.circle",
    "questionmark.circle.fill",
    "safari",
    "scalemass",
    "scope",
    "shippingbox",
    "sparkles",
    "sparkles.rectangle.stack",
    "speedometer",
    "square",
    "square.and.arrow.up",
    "square.grid.2x2",
    "terminal",
    "trash",
    "trash.circle",
    "tray.and.arrow.down",
    "tray.full",
    "tray.full.fill",
    "xmark",
    "xmark.circle",
};
}  // namespace

const QStringList& symbolNames() {
    // Built once, on the first call; later calls return the same list.
    static const QStringList names = [] {
        initSymbolResources();
        QStringList list;
        for (const char* n : kNames) list << QString::fromLatin1(n);
        return list;
    }();
    return names;
}

QString symbolResource(const QString& name) {
    if (!symbolNames().contains(name)) return {};
    return QStringLiteral(":/icons/symbols/") + name + QStringLiteral(".svg");
}

QImage symbolImage(const QString& name, QSize pixelSize, const QColor& color) {
    QImage drawing(pixelSize, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    const QString resource = symbolResource(name);
    // A size with a zero side makes a null image, which cannot be painted on, so it is returned as
    // it is.
    if (resource.isEmpty() || pixelSize.isEmpty()) return drawing;
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) return drawing;
    {
        // The enclosing block ends the painter before the pixels are read below.
        QPainter p(&drawing);
        p.setRenderHint(QPainter::Antialiasing);
        const QSizeF natural = renderer.defaultSize();
        // The drawing keeps its proportions: one of 24 by 12 in an image of 48 by 48 becomes 48 by
        // 24, placed 12 down.
        const QSizeF fitted = natural.scaled(QSizeF(pixelSize), Qt::KeepAspectRatio);
        const QPointF origin((pixelSize.width() - fitted.width()) / 2, (pixelSize.height() - fitted.height()) / 2);
        renderer.render(&p, QRectF(origin, fitted));
    }
    // Black becomes the colour; white parts of the drawing are holes (a tick cut out of
    // a filled circle), so the symbol reads the same on any background.
    QImage tinted(pixelSize, QImage::Format_ARGB32_Premultiplied);
    const double tintAlpha = color.alphaF();
    for (int y = 0; y < drawing.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < drawing.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Zero alpha would divide by zero below. The pixel must still be written, because the
            // new image starts with undefined contents.
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            // Premultiplied: the channel over alpha is the drawing's lightness.
            const double light = (qRed(in[x]) + qGreen(in[x]) + qBlue(in[x])) / (3.0 * a);
            // Darkness counts as opacity: an opaque grey of 51 has lightness 0.2, so coverage 0.8
            // and alpha 204, or 102 with a half-transparent tint. Opaque white gives 0.
            const double coverage = (a / 255.0) * (1.0 - std::clamp(light, 0.0, 1.0)) * tintAlpha;
            out[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), int(std::lround(coverage * 255))));
        }
    }
    return tinted;
}

void paintSymbol(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    const qreal side = std::min(rect.width(), rect.height());
    if (side <= 0) return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rendering in device pixels keeps the symbol sharp: a side of 15 at a ratio of 1.25 is 18.75,
    // rounded up to 19.
    const int px = int(std::ceil(side * dpr));
    QImage image = symbolImage(name, QSize(px, px), color);
    image.setDevicePixelRatio(dpr);
    // The target keeps the exact logical side, so the rounded-up image is fitted into it instead
    // of spilling over.
    const QRectF target(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.drawImage(target, image);
}

}  // namespace vantrel

/*
 * Finds icons by path or theme name through a cache and packs them into a row look that paints
 * itself. appIconLook() resolves the icon once, when the look is made; the closure then carries
 * the icon, fallback and colour, so painting a cell does no lookup.
 */
#include "kit/AppIcon.h"

#include "kit/Symbols.h"

#include <QFileInfo>
#include <QHash>
#include <QPainter>

namespace vantrel {

QIcon appIcon(const QString& iconName) {
    static QHash<QString, QIcon> cache;
    if (iconName.isEmpty()) return {};
    const auto it = cache.constFind(iconName);
    if (it != cache.constEnd()) return *it;
    QIcon icon;
    if (QFileInfo(iconName).isAbsolute()) {
        if (QFileInfo(iconName).isFile()) icon = QIcon(iconName);
    } else {
        icon = QIcon::fromTheme(iconName);
    }
    // A file that holds no picture gives an icon without sizes.
    if (!icon.isNull() && icon.availableSizes().isEmpty() && icon.pixmap(32).isNull()) icon = QIcon();
    // Failed lookups are stored too, as null icons, so a name that gave nothing is not tried again
    // while the program runs, even if its file appears later.
    cache.insert(iconName, icon);
    return icon;
}

RowLook appIconLook(const QString& iconName, const QString& fallback, int side, RowColor color) {
    RowLook look;
    look.kind = RowLook::Kind::custom;
    look.paint = [icon = appIcon(iconName), fallback, side, color](QPainter& painter, const QRect& cell,
                                                                   const QModelIndex&, const RowPaint& rp) {
        if (!icon.isNull()) {
            icon.paint(&painter, cell, Qt::AlignCenter, rp.enabled ? QIcon::Normal : QIcon::Disabled);
            return;
        }
        const QRectF symbol(cell.x() + (cell.width() - side) / 2.0, cell.y() + (cell.height() - side) / 2.0, side,
                            side);
        paintSymbol(painter, symbol, fallback, color ? color->resolve(rp.dark) : rp.ink);
    };
    return look;
}

}  // namespace vantrel

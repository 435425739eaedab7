#include "apps/ui/AppIcons.h"

#include <QFileInfo>
#include <QHash>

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
    cache.insert(iconName, icon);
    return icon;
}

}  // namespace vantrel

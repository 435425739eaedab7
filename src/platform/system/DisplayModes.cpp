/*
 * Builds the map in one pass over sysfs: an output's status decides whether its modes are read,
 * and an output that fails a step is skipped while the others go on.
 */
#include "platform/system/DisplayModes.h"

#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QDir>

namespace vantrel::platform {

QMap<QString, QSize> preferredDisplayModes() {
    QMap<QString, QSize> out;
    const QString drm = sysRoot() + QStringLiteral("/class/drm");
    const QStringList outputs =
        QDir(drm).entryList({QStringLiteral("card[0-9]*-*")}, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : outputs) {
        const QString base = drm + QLatin1Char('/') + folder + QLatin1Char('/');
        const auto status = readKernelFile(base + QStringLiteral("status"), 64);
        // The whole word is compared, as "disconnected" contains "connected" too.
        if (!status || status->trimmed() != "connected") continue;
        const auto modes = readKernelFile(base + QStringLiteral("modes"), 64 * 1024);
        if (!modes) continue;
        // An empty list gives an empty first line, which the search for 'x' then drops.
        const QByteArray first = modes->left(modes->indexOf('\n') < 0 ? modes->size() : modes->indexOf('\n'));
        const qsizetype x = first.indexOf('x');
        if (x < 0) continue;
        QByteArray height = first.mid(x + 1);
        if (height.endsWith('i')) height.chop(1);  // an interlaced mode
        const auto w = boundedInteger(first.left(x), 1, 65535), h = boundedInteger(height, 1, 65535);
        // Cut at the first dash only, so "card1-HDMI-A-1" gives "HDMI-A-1"; if two cards share a
        // connector name, the later folder's size replaces the earlier one's.
        if (w && h) out.insert(folder.mid(folder.indexOf(QLatin1Char('-')) + 1), QSize(int(*w), int(*h)));
    }
    return out;
}

}  // namespace vantrel::platform

/*
 * Finds what lies on the home volume and adds up its sizes. The first two functions ask the system
 * and give back what they have when stopped; homeVolumeLevelKB does arithmetic alone, on a set of
 * paths such as pathsOnHomeVolume returns.
 */
#include "history/HomeVolumeShare.h"

#include "core/Sizes.h"
#include "engine/CleanGroup.h"
#include "platform/system/SwapAreas.h"
#include "storage/VolumeProbes.h"

namespace vantrel {

qint64 homeSwapFileBytes(std::stop_token stop) {
    if (stop.stop_requested()) return 0;
    qint64 total = 0;
    for (const platform::SwapArea& a : platform::swapAreas()) {
        if (stop.stop_requested()) break;
        if (a.isFile && vantrel::onHomeVolume(a.path)) total = addSizes(total, a.sizeBytes);
    }
    return total;
}

QSet<QString> pathsOnHomeVolume(const QStringList& paths, std::stop_token stop) {
    QSet<QString> on;
    for (const QString& p : paths) {
        if (stop.stop_requested()) break;
        if (vantrel::onHomeVolume(p)) on.insert(p);
    }
    return on;
}

LevelKB homeVolumeLevelKB(const QList<Item>& items, const QHash<QString, qint64>& attributed,
                          const QSet<QString>& onHome) {
    LevelKB kb;
    for (const Item& it : items) {
        if (!onHome.contains(it.path)) continue;
        const qint64 size = attributed.value(it.path, 0);
        switch (it.level) {
        case Level::safe:
            kb.safe = addSizes(kb.safe, size);
            // Trash enters both sums: a safe trash finding of 100 KB raises safe and safeTrash by
            // 100 each, so adding the two together would count it twice.
            if (inTrashGroup(it.path)) kb.safeTrash = addSizes(kb.safeTrash, size);
            break;
        case Level::caution: kb.caution = addSizes(kb.caution, size); break;
        case Level::never: kb.never = addSizes(kb.never, size); break;
        }
    }
    return kb;
}

}  // namespace vantrel

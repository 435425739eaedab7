#include "engine/TrashBinFindings.h"

#include "core/Nesting.h"
#include "core/Tr.h"
#include "storage/MeasureDisk.h"
#include "storage/TrashBinPaths.h"
#include "storage/VolumeProbes.h"
#include "engine/Rule.h"
#include "platform/system/SystemPaths.h"
#include "platform/files/Trash.h"
#include "platform/system/Volumes.h"

namespace vantrel {

namespace {

// The name of the volume that holds a trash bin: the entry of the volumes folder it lies in,
// else the mounted volume's name, else the startup volume's.
QString volumeNameOfBin(const QString& bin) {
    // The volume's top: the bin without "/.Trash-<uid>" or "/.Trash/<uid>".
    QString top = bin.left(bin.lastIndexOf(QLatin1Char('/')));
    if (top.endsWith(QLatin1String("/.Trash"))) top.chop(7);
    const QString volumes = platform::volumesRoot();
    if (isInside(top, volumes)) return top.mid(volumes.size() + 1).section(QLatin1Char('/'), 0, 0);
    if (const auto volume = platform::volumeHolding(top.isEmpty() ? QStringLiteral("/") : top);
        volume && !volume->name.isEmpty())
        return volume->name;
    return startupVolumeName();
}

}  // namespace

QList<Item> trashBinFindings(std::stop_token stop, const BlockersFound& found) {
    QString homeTrashWhy;
    for (const Rule& r : rules()) {
        if (r.rel == QLatin1String(".Trash")) {
            homeTrashWhy = r.why;
            break;
        }
    }
    const QString homeTrash = platform::homeTrashFolder();
    QList<Item> out;
    for (const QString& bin : trashBinPaths()) {
        if (stop.stop_requested()) break;
        if (!platform::trashFolderHoldsEntries(bin)) continue;
        const qint64 kb = measureDisk(bin, stop, found).kb;
        if (kb < 1) continue;
        Item it;
        it.path = bin;
        it.level = Level::safe;
        it.why = bin == homeTrash ? homeTrashWhy
                                  : Vantrel::tr("Thùng rác của ổ %1 — xoá vĩnh viễn.").arg(volumeNameOfBin(bin));
        it.kb = kb;
        out << it;
    }
    return out;
}

}  // namespace vantrel

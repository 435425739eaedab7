#include "menubar/FreeSpaceAnswer.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "storage/VolumeProbes.h"

namespace vantrel {

FreeSpaceAnswer freeSpaceAnswer(const HomeDisk& disk, const QString& volumeName, const QString& homeFolder) {
    if (disk.total <= 0) return {false, Vantrel::tr("Không đọc được dung lượng của ổ chứa %1.").arg(homeFolder)};
    return {true, Vantrel::tr("%1 còn %2 trống / %3.").arg(volumeName, bytes(disk.free), bytes(disk.total))};
}

FreeSpaceAnswer freeSpaceAnswer() {
    // Free and total only: the purgeable figure is not part of the answer.
    const HomeDisk disk = homeDiskFree();
    if (disk.total <= 0) return freeSpaceAnswer(disk, QString(), home());
    return freeSpaceAnswer(disk, startupVolumeName(), home());
}

}  // namespace vantrel

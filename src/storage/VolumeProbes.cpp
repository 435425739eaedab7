/*
 * Answers questions about mounted volumes by asking the platform layer again on each call, so
 * nothing is cached here.
 */
#include "storage/VolumeProbes.h"

#include "core/Home.h"
#include "core/DiskName.h"
#include "platform/files/FileFacts.h"
#include "platform/system/Volumes.h"

namespace vantrel {

QString startupVolumeName() {
    const auto v = platform::volumeHolding(home());
    // With no volume found, homeDiskName still runs on two empty strings and decides the name.
    return v ? homeDiskName(v->label, v->point) : homeDiskName(QString(), QString());
}

QString homeVolumePath() {
    const auto v = platform::volumeHolding(home());
    return v ? v->path : QString();
}

bool onHomeVolume(const QString& path) { return platform::sameDevice(path, home()); }

bool isDiskImage(const QString& mountPath) { return platform::isLoopMount(mountPath); }

}  // namespace vantrel

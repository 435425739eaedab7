#include "storage/VolumeProbes.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/files/FileFacts.h"
#include "platform/system/Volumes.h"

namespace vantrel {

QString startupVolumeName() {
    const auto v = platform::volumeHolding(home());
    if (v && !v->name.isEmpty()) return v->name;
    return Vantrel::tr("Ổ khởi động");
}

QString homeVolumePath() {
    const auto v = platform::volumeHolding(home());
    return v ? v->path : QString();
}

bool onHomeVolume(const QString& path) { return platform::sameDevice(path, home()); }

bool isDiskImage(const QString& mountPath) { return platform::isLoopMount(mountPath); }

}  // namespace vantrel

/*
 * Answers questions about volumes: the startup volume's name, whether a path shares the home
 * folder's volume, and whether a mount is a disk image.
 */
#include "engine/DiskProbes.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "platform/Volumes.h"

#include <QFile>
#include <sys/stat.h>

namespace vantrel {

QString startupVolumeName() {
    const auto v = platform::volumeHolding(home());
    if (v && !v->name.isEmpty()) return v->name;
    return Vantrel::tr("Ổ khởi động");
}

bool onHomeVolume(const QString& path) {
    struct stat a {}, b {};
    // stat() follows links, so a link counts by its target's device.
    if (::stat(QFile::encodeName(path).constData(), &a) != 0) return false;
    if (::stat(QFile::encodeName(home()).constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev;
}

bool isDiskImage(const QString& mountPath) { return platform::isLoopMount(mountPath); }

}  // namespace vantrel

#pragma once
#include <QString>

namespace vantrel {

// The name of the volume that holds the home folder (homeDiskName).
QString startupVolumeName();

// The mount folder of the volume that holds the home folder (a separate home partition's,
// not "/"); empty when no mount is found for it.
QString homeVolumePath();

// Whether the path lies on the same device as the home folder.
bool onHomeVolume(const QString& path);

// Whether the volume mounted at this folder is a disk image.
bool isDiskImage(const QString& mountPath);

}  // namespace vantrel

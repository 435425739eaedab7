#pragma once
#include "engine/DiskMeasurement.h"
#include "engine/FdaNote.h"
#include "platform/DiskUsage.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

// Stateless probes of the disks and the machine. None of them throws or shows anything:
// when the system refuses, each returns a neutral value (zero, false, an empty list or a
// default text). All may be called from any thread.

// Size of a path as `du -skx` counts it (KB of 1024 bytes), and whether the whole tree
// could be read, measured in this process by the platform's walker. Unreadable keychain
// folders (by design) alone do not make a measurement incomplete. A stopped measurement is
// incomplete, with no size.
DiskMeasurement measureDisk(const QString& path);
DiskMeasurement measureDisk(const QString& path, std::stop_token stop);

// measureDisk that also finds, in the same walk, the sub-folders a removal of the path's
// contents may not touch (platform::UsageBlockers) and hands them to `found` with the path;
// nothing is handed on when the measurement was stopped.
using BlockersFound = std::function<void(const QString& path, const platform::UsageBlockers& blockers)>;
DiskMeasurement measureDisk(const QString& path, std::stop_token stop, const BlockersFound& found);

// The walker's request for measureDisk's rules at a path (the file system's bytes), for
// callers that measure more in the same walk.
platform::UsageRequest usageRequest(const QByteArray& nativePath);
inline DiskMeasurement fromUsage(const platform::DiskUsage& u) { return {u.kb, u.complete}; }

// The same figure as `du -skx` itself prints it, from a child process: the reference the
// walker is held to. A requested stop kills the child; a measurement stopped or cut short
// by its time limit is incomplete, with no size.
DiskMeasurement measureDiskByDu(const QString& path, std::stop_token stop = {});

// The name of the volume that holds the home folder.
QString startupVolumeName();

// Whether the path lies on the same device as the home folder.
bool onHomeVolume(const QString& path);

// The user's trash folders that exist as real folders of the user's own, reached without
// following any link: the home trash ("Trash" in the user's data folder), then each
// volume's per-user trash; one folder reached through two paths is listed once.
QStringList trashBinPaths();

// Whether a path has the form of one of the user's trash folders: the home trash, or a
// volume's "<top>/.Trash/<uid>" or "<top>/.Trash-<uid>". Only the text is compared.
bool isTrashBinPath(const QString& path);

struct SwapUsage {
    qint64 used = 0;   // bytes
    qint64 total = 0;  // bytes
};
SwapUsage swapUsage();

struct HomeDisk {
    qint64 free = 0;       // bytes available to the user
    qint64 total = 0;      // bytes
    qint64 purgeable = 0;  // bytes the system could free on demand
};
HomeDisk homeDisk();
HomeDisk homeDiskFree();  // free and total only; purgeable stays 0

// Alert levels 0 (fine), 1 (warning) and 2 (critical), from the alert settings as they
// stand at the moment of the call.
int diskLevel(qint64 free, qint64 total);
int tempLevel(double celsius);

// "+<size> ..." for a purgeable amount worth mentioning; nothing below 100,000,000 bytes.
std::optional<QString> purgeableNote(qint64 bytes);

// Whether the volume mounted at this folder is a disk image.
bool isDiskImage(const QString& mountPath);

// Whether protected user data can be listed; true when none of the probed folders exists.
bool hasFullDiskAccess();

}  // namespace vantrel

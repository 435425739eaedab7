#pragma once
#include "engine/Item.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <stop_token>

namespace vantrel {

// What of the findings and of the swap takes room on the home volume: the overview splits
// that volume's used space by level, so a finding on another volume (a trash bin of an
// external drive, a temporary folder on a tmpfs) and swap that is not a file on the home
// volume (a partition, zram) have no place in it.

// The total size of the swap files on the home volume (not their use). Reads /proc/swaps
// and the file system: call it off the main thread. Once `stop` is requested it looks at
// no more files, and the figure is incomplete.
qint64 homeSwapFileBytes(std::stop_token stop = {});

// Which of `paths` lie on the home volume (links followed); reads the file system: call it
// off the main thread. Once `stop` is requested it looks at no more paths, and the answer
// is incomplete.
QSet<QString> pathsOnHomeVolume(const QStringList& paths, std::stop_token stop = {});

// Attributed KB of the findings of each level that lie on the home volume, by level:
// [safe, caution, never], and of the trash bins among the safe ones. `attributed` gives
// each finding's size without the findings nested in it; a finding without one counts 0.
struct LevelKB {
    qint64 safe = 0;
    qint64 caution = 0;
    qint64 never = 0;
    qint64 safeTrash = 0;  // part of `safe`
};
LevelKB homeVolumeLevelKB(const QList<Item>& items, const QHash<QString, qint64>& attributed,
                          const QSet<QString>& onHome);

}  // namespace vantrel

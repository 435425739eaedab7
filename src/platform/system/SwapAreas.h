#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

namespace vantrel::platform {

// One swap area the kernel lists in /proc/swaps.
struct SwapArea {
    QString path;          // the device or file, its octal escapes undone
    bool isFile = false;   // a swap file; else a partition (zram among them)
    qint64 sizeBytes = 0;  // set aside
    qint64 usedBytes = 0;  // in use, at most sizeBytes
};

// The areas a text of /proc/swaps lists, in its order. A line counts only whole: five
// fields (a name with a space is escaped), an absolute path, a type, a size and a use in KB
// that are plain decimal numbers of at most 2^44 (16 PiB) with the use no larger than the
// size, and a priority. Any other line, the header among them, is skipped, so a text
// without its header loses no area.
QList<SwapArea> parseSwapAreas(const QByteArray& text);

// The areas of /proc/swaps (under VANTREL_ROOT when that is set); empty when it cannot be
// read.
QList<SwapArea> swapAreas();

}  // namespace vantrel::platform

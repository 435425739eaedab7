#pragma once
#include <QtGlobal>

namespace vantrel {

// Swap space of the machine, in use and in all.
struct SwapUsage {
    qint64 used = 0;   // bytes
    qint64 total = 0;  // bytes
};
SwapUsage swapUsage();

// The swap in use that lies on a disk, in bytes: what a restart gives back to the disk.
// Compressed swap in memory (zram) takes no disk space and is left out, and so is swap
// space that is set aside but unused. Every test and text about swap taking disk space
// uses this figure; 0 when /proc/swaps cannot be read.
qint64 diskSwapInUse();

}  // namespace vantrel

#pragma once
#include <QtGlobal>

namespace vantrel {

// Swap space of the machine, in use and in all.
struct SwapUsage {
    qint64 used = 0;   // bytes
    qint64 total = 0;  // bytes
};
SwapUsage swapUsage();

}  // namespace vantrel

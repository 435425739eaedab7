#pragma once
#include <QtGlobal>

namespace vantrel {

// Physical memory, what of it is available, and how hard the system is pressed for it.
struct MemInfo {
    quint64 total = 0;      // bytes
    quint64 available = 0;  // bytes the system can hand out without swapping
    int pressure = 1;       // 1 normal, 2 warning, 4 critical
};

}  // namespace vantrel

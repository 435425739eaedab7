#pragma once
#include "kit/RowColumns.h"

#include <functional>

namespace vantrel {

// The rows of the system page's lists (HeaviestRowsModel, DeviceRowsModel), painted by
// the kit's RowDelegate.

// The heaviest applications by memory: the name, then the resident memory in bold.
RowColumns memoryRowColumns();

// The heaviest by processor: the name, the process count, the share (yellow from 50 %)
// in a column 70 wide, and in one 80 wide the quit button, or "hệ thống" for a process
// the user may not quit.
RowColumns processorRowColumns(std::function<void(const QModelIndex&)> quit);

// A volume: its symbol, its name over its mount folder, its usage over a bar when its
// capacity is known, and the eject button.
RowColumns deviceRowColumns(std::function<void(const QModelIndex&)> eject);

}  // namespace vantrel

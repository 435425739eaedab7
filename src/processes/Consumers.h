#pragma once
#include "processes/Consumer.h"
#include "platform/processes/ProcessTable.h"

#include <QList>

namespace vantrel {

// The process table grouped by application: the processes that share an application
// unit make one Consumer, every other process one of its own kind by name. `cpu` holds
// each entry's processor use (same order as `table`). The application's first process is
// the one that started first (the lower pid on a tie); it is its `pid` (with its start
// time) when it belongs to `ownUid` and is not `ownPid`. In the order the groups first
// appear in the table.
QList<Consumer> groupConsumers(const QList<platform::ProcessEntry>& table, const QList<double>& cpu, qint32 ownPid,
                               quint32 ownUid);

}  // namespace vantrel

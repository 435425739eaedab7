#pragma once
#include "kit/RowColumns.h"

#include <functional>

namespace vantrel {

// The rows of the optimizer's four lists, painted by the kit's row delegate. A button of a
// row calls its handler with the row's index; the model asks the user before acting.
using OptRowCall = std::function<void(const QModelIndex&)>;

// ServiceRowsModel: status dot · the unit name in monospace with its level, "unclassified"
// and state pills · the advice · the path · for a system unit the administrator line ·
// why its last switch did not complete · the copy-the-command button (system units that
// can be switched) and the switch, or a lock for units that must stay.
RowColumns serviceRowColumns(OptRowCall toggle, OptRowCall copy);
// LoginRowsModel: icon · name with its pill · the note · the path · the remove button.
RowColumns loginRowColumns(OptRowCall remove);
// HungRowsModel: icon · bold name · "PID n · không phản hồi" in red · quit · force quit.
RowColumns hungRowColumns(OptRowCall quit, OptRowCall forceQuit);
// ConsumerRowsModel: name and process count · bar · memory · processor · quit or "hệ thống".
RowColumns consumerRowColumns(OptRowCall quit);

}  // namespace vantrel

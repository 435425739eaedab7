#pragma once
#include "core/Questions.h"

namespace vantrel {

// The questions the system monitor asks before it acts, the same wherever the action is
// offered (the system page, the tray panel).

// Before asking the application called `name` to quit.
ConfirmQuestion quitAppQuestion(const QString& name);
// Before ejecting the volume called `name`.
ConfirmQuestion ejectQuestion(const QString& name);

}  // namespace vantrel

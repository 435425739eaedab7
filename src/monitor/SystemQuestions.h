#pragma once
#include "core/Questions.h"

namespace vantrel {

// The question the system monitor asks before it ejects the volume called `name`, the same
// wherever ejecting is offered (the system page, the tray panel). The question before a
// quit is the process library's (processes/QuitQuestion.h).
ConfirmQuestion ejectQuestion(const QString& name);

}  // namespace vantrel

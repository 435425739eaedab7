#pragma once
#include "core/Questions.h"
#include "optimizer/LoginItems.h"
#include "optimizer/Service.h"

namespace vantrel {

// The questions asked before the optimizer changes the system.

// Before switching the service to the opposite of its state: its advice, what switching
// off does, and for a service outside the user's folder that the administrator is asked
// and the exact command that will run.
ConfirmQuestion toggleQuestion(const Service& service);
// Before stopping a login item from starting with the session.
ConfirmQuestion removeLoginQuestion(const LoginItem& item);

}  // namespace vantrel

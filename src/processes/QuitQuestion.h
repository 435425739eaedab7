#pragma once
#include "core/Questions.h"

#include <QString>

namespace vantrel {

// The question asked before an application called `name` is asked to quit, or, with
// `force`, is force-quitted: the same wherever a process is ended (the system page, the
// tray panel, the optimizer). Each title is one sentence with the name in it, so that a
// language puts the name where its word order wants it.
ConfirmQuestion quitQuestion(const QString& name, bool force);

}  // namespace vantrel

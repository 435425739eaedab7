#pragma once
#include "core/RevealText.h"

#include <QString>
#include <functional>

class QObject;

namespace vantrel {

// Shows `path` in the desktop's file manager. When no file manager answers, calls `tell`
// (while `context` exists) with the message-line text that says so, so a click on a
// reveal button never does nothing silently.
void revealItem(const QString& path, const QObject* context, std::function<void(const QString& message)> tell);

}  // namespace vantrel

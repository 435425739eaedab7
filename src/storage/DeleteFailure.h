#pragma once
#include "platform/files/FileError.h"

#include <QString>

namespace vantrel {

// One short reason line for a failed removal or move: the path in "~/" form, " — " and
// why it failed, looked up on disk for permission errors.
QString deleteFailure(const platform::FileError& error, const QString& path);

}  // namespace vantrel

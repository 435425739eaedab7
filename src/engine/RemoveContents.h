#pragma once
#include "platform/FileError.h"
#include "platform/RemoveTree.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

using RemovalErrorHandler = platform::RemovalErrorHandler;

// Deletes everything inside a folder for good, except the kept paths and the folders
// that lead to them; links are never followed and no other file system is entered.
// The engine's name for platform::removeContents, whose header has the full rules.
std::optional<platform::FileError> removeContents(const QString& folder, const QStringList& keeping,
                                                  const RemovalErrorHandler& onError);

}  // namespace vantrel

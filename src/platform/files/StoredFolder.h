#pragma once
#include "platform/files/FileError.h"

#include <optional>

namespace vantrel::platform {

// Makes the folder a stored file (the settings, the histories) is written into, with the
// folders missing above it, as the first write of a new user needs. The user's home folder
// is never made: a folder at or inside a home that is not there is refused with ENOENT
// naming the home (the program said at its start that nothing would be stored).
[[nodiscard]] std::optional<FileError> makeStoredFolder(const QString& folder);

}  // namespace vantrel::platform

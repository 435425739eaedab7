#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// The line under the top bar: the warning about folders a scan could not read in full;
// nothing when every folder was read.
std::optional<QString> incompleteScanWarning(int unreadFolders);

}  // namespace vantrel

#pragma once
#include "engine/RelocationBackup.h"

namespace vantrel {

// The names the relocation gives on disk.
inline constexpr char incomingPrefix[] = ".vantrel-incoming-";
inline constexpr char backupPrefix[] = ".vantrel-backup-";

// Whether a stored record names a backup of the relocation's own form: absolute, clean
// paths, the backup beside the source as its name + ".vantrel-backup-" + an identifier
// that holds no "/". A stored record is outside input: any other is never acted on.
bool isOwnBackupForm(const RelocationBackup& record);

}  // namespace vantrel

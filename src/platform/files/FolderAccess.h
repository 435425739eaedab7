#pragma once
#include <QString>

namespace vantrel::platform {

// Whether the folder at the path (a link followed) can be opened for listing. Opening it
// tells a refusal apart from an empty folder; a missing path cannot be listed.
bool canListFolder(const QString& path);

}  // namespace vantrel::platform

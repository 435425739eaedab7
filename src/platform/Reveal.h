#pragma once
#include <QString>
#include <functional>

namespace vantrel::platform {

// Shows a file or folder in the desktop's file manager with the item selected; where no
// file manager answers that request, opens the folder that holds it. Never opens or runs
// the item itself. Returns at once.
void revealInFileManager(const QString& path);

// Tests receive the request instead; an empty function restores the real one.
void setRevealerForTesting(std::function<void(const QString&)> revealer);

}  // namespace vantrel::platform

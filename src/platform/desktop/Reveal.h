#pragma once
#include "platform/tasks/Tasks.h"

#include <QString>
#include <functional>

namespace vantrel::platform {

// Shows a file or folder in the desktop's file manager with the item selected; where no
// file manager answers that request, opens the folder that holds it. Never opens or runs
// the item itself. Returns at once; when neither way answers, `failed` is called later on
// this thread (an opener still running after a while counts as having answered).
void revealInFileManager(const QString& path, std::function<void()> failed = {});

// Looks the folder opener (xdg-open) up among the tool folders on `pool`, so that a
// reveal that falls back to it never searches on the window's thread. The program's entry
// calls it once, with the pool; until the lookup has landed, a fallback fails (`failed`).
void findFolderOpener(TaskPool& pool);

// Tests receive the request instead; an empty function restores the real one. The second
// is also handed what to call when no file manager answers.
void setRevealerForTesting(std::function<void(const QString&)> revealer);
void setAnsweringRevealerForTesting(std::function<void(const QString&, const std::function<void()>& failed)> revealer);

}  // namespace vantrel::platform

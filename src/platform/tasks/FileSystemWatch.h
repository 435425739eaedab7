#pragma once
#include <functional>

namespace vantrel::platform {

// Some of the platform's file-system work, as tests may watch it: the window's thread must
// never wait on any of it (a dead network mount or a large folder would freeze the window).
enum class FileSystemWork {
    mounts,       // the mount table read (Volumes.h)
    processes,    // the user's process table read (UserProcesses.h)
    themeIcons,   // the icon folder walked for a theme icon's files (ThemeIconFiles.h)
    storedWrite,  // a stored file written through a temporary file (StoredFile.h)
    storedRead,   // a stored file read whole (StoredFile.h)
};

// Called by those places on the thread that does the work, before doing it. With a watcher
// installed, calls it there; otherwise does nothing.
void fileSystemWork(FileSystemWork work);

// Tests: `watcher(work)` is called as above (it may record the thread, or wait there to
// hold the work); an empty function removes it.
void setFileSystemWatcherForTesting(std::function<void(FileSystemWork)> watcher);

}  // namespace vantrel::platform

#pragma once
#include <functional>

namespace vantrel::platform {

// Some of the platform's file-system work, as tests and debug builds may watch it: the
// window's thread must never wait on any of it (a dead network mount, a failing disk or a
// large folder would freeze the window).
enum class FileSystemWork {
    mounts,          // the mount table read (Volumes.h)
    processes,       // the user's process table read (UserProcesses.h)
    themeIcons,      // the icon folder walked for a theme icon's files (ThemeIconFiles.h)
    storedWrite,     // a stored file written through a temporary file (StoredFile.h)
    storedRead,      // a stored file read whole (StoredFile.h)
    volumeFigures,   // a volume's capacity (statvfs), or the device a path lies on (VolumeCapacity.h, FileFacts.h)
    kernelFiles,     // a file under /proc or /sys read (KernelFile.h)
    fileContents,    // the beginning of a user's file read for its preview (FileStart.h)
    programSearch,   // a program looked for along PATH or among the tool folders (AutostartSettings.h, Process.h)
    folderCreation,  // a folder made where it is missing (AutostartSettings.h)
    linkedFacts,     // an entry's facts read through links (FileFacts.h)
};

// The work's name, for messages.
const char* fileSystemWorkName(FileSystemWork work);

// Called by those places on the thread that does the work, before doing it. With a watcher
// installed, calls it there. When the watch is armed and this is the application's main
// thread (the window's), ends the program with a message naming the work: a fault to mend,
// never a condition to handle.
void fileSystemWork(FileSystemWork work);

// Arms or disarms the watch for the whole process. The program arms it in debug builds
// once its window runs, and a test arms it where it checks that the window's thread never
// waits on the file system; other tests leave it unarmed, so that their own calls of the
// platform on their main thread stay allowed. Any thread.
void armFileSystemWatch(bool armed);
bool fileSystemWatchArmed();

// Tests: `watcher(work)` is called as above (it may record the thread, or wait there to
// hold the work); an empty function removes it. The watcher runs before the armed check.
void setFileSystemWatcherForTesting(std::function<void(FileSystemWork)> watcher);

}  // namespace vantrel::platform

/*
 * Lets file-system work announce itself before it starts, so that a test can observe it and an
 * armed watch can end the program when the work runs on the main thread. Both the watcher and the
 * armed flag are shared by the whole process.
 */
#include "platform/tasks/FileSystemWatch.h"

#include "platform/tasks/TestHook.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>

namespace vantrel::platform {

namespace {
TestHook<std::function<void(FileSystemWork)>>& watcherHook() {
    static TestHook<std::function<void(FileSystemWork)>> hook;
    return hook;
}

std::atomic<bool>& armed() {
    static std::atomic<bool> on{false};
    return on;
}

// False while no application object exists, so work done before then does not end the program.
bool onMainThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
}  // namespace

const char* fileSystemWorkName(FileSystemWork work) {
    switch (work) {
    case FileSystemWork::mounts: return "the mount table read";
    case FileSystemWork::processes: return "the process table read";
    case FileSystemWork::themeIcons: return "an icon folder walked";
    case FileSystemWork::storedWrite: return "a stored file written";
    case FileSystemWork::storedRead: return "a stored file read";
    case FileSystemWork::volumeFigures: return "a volume's figures read";
    case FileSystemWork::kernelFiles: return "a file under /proc or /sys read";
    case FileSystemWork::fileContents: return "a file's contents read";
    case FileSystemWork::programSearch: return "a program looked for along PATH";
    case FileSystemWork::folderCreation: return "a folder made";
    case FileSystemWork::linkedFacts: return "an entry's facts read through links";
    }
    // Reached only by a value outside the enum.
    return "file-system work";
}

void fileSystemWork(FileSystemWork work) {
    // The watcher is called on a copy of its own, so replacing it meanwhile does not affect this
    // call.
    if (const auto watcher = watcherHook().get()) watcher(work);
    // Relaxed order is enough, as the flag guards no other data.
    if (armed().load(std::memory_order_relaxed) && onMainThread())
        qFatal("Vantrel: %s on the window's thread, which must never wait on the file system",
               fileSystemWorkName(work));
}

void armFileSystemWatch(bool on) { armed().store(on, std::memory_order_relaxed); }

bool fileSystemWatchArmed() { return armed().load(std::memory_order_relaxed); }

void setFileSystemWatcherForTesting(std::function<void(FileSystemWork)> watcher) {
    watcherHook().set(std::move(watcher));
}

}  // namespace vantrel::platform

#include "platform/tasks/FileSystemWatch.h"

#include "platform/tasks/TestHook.h"

namespace vantrel::platform {

namespace {
TestHook<std::function<void(FileSystemWork)>>& watcherHook() {
    static TestHook<std::function<void(FileSystemWork)>> hook;
    return hook;
}
}  // namespace

void fileSystemWork(FileSystemWork work) {
    if (const auto watcher = watcherHook().get()) watcher(work);
}

void setFileSystemWatcherForTesting(std::function<void(FileSystemWork)> watcher) {
    watcherHook().set(std::move(watcher));
}

}  // namespace vantrel::platform

#include "platform/LibraryEntry.h"

#include <dlfcn.h>
#include <cstdio>

namespace vantrel::platform {

int runLibraryEntry(const char* library, const char* entry, int argc, char** argv) {
    // Every symbol now: a library that cannot be completed fails here, not half-way
    // through the start. Its symbols stay its own, so they never replace the program's.
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "vantrel: %s\n", ::dlerror());
        return 127;
    }
    using Entry = int (*)(int, char**);
    const auto run = reinterpret_cast<Entry>(::dlsym(handle, entry));
    if (!run) {
        std::fprintf(stderr, "vantrel: %s\n", ::dlerror());
        return 127;
    }
    // The library stays loaded until the process ends: its objects may run at exit.
    return run(argc, argv);
}

}  // namespace vantrel::platform

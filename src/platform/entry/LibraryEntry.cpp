#include "platform/entry/LibraryEntry.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace vantrel::platform {

namespace {
// The folder of the running program, from the kernel's link to it; empty when unreadable.
std::string programFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    const std::string path(buffer, std::size_t(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
}  // namespace

int runLibraryEntry(const char* library, std::initializer_list<const char*> folders, const char* entry, int argc,
                    char** argv) {
    // Every symbol now: a library that cannot be completed fails here, not half-way
    // through the start. Its symbols stay its own, so they never replace the program's.
    // The path is a whole one: a loader that stands between the program and dlopen (the
    // address sanitizer's does) would not apply the program's run path.
    void* handle = nullptr;
    std::string error;
    const std::string base = programFolder();
    for (const char* folder : folders) {
        if (base.empty()) break;
        const std::string path = base + '/' + folder + '/' + library;
        if (::access(path.c_str(), F_OK) != 0) continue;
        handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) break;
        error = ::dlerror();
    }
    if (!handle && error.empty()) {
        handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle) error = ::dlerror();
    }
    if (!handle) {
        std::fprintf(stderr, "vantrel: %s\n", error.c_str());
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

#pragma once
#include <initializer_list>

namespace vantrel::platform {

// Loads a shared library that lies beside the program and runs its entry
// `int entry(int argc, char** argv)`. The library is looked for in each of `folders`, taken
// relative to the folder that holds the program itself (so neither the working folder nor
// the loader's search path can put another library in its place); the program's run path
// is the last resort. Returns the entry's status, or 127 with the loader's message on
// standard error when the library or the entry cannot be found. Used before any Qt object
// exists.
int runLibraryEntry(const char* library, std::initializer_list<const char*> folders, const char* entry, int argc,
                    char** argv);

}  // namespace vantrel::platform

#pragma once

namespace vantrel::platform {

// Loads a shared library beside the program (found through the program's own run path)
// and runs its entry `int entry(int argc, char** argv)`. Returns the entry's status, or
// 127 with the loader's message on standard error when the library or the entry cannot be
// found. Used before any Qt object exists.
int runLibraryEntry(const char* library, const char* entry, int argc, char** argv);

}  // namespace vantrel::platform

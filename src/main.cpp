#include "app/InterfaceEntry.h"
#include "platform/LibraryEntry.h"
#include "shell/FreeSpaceCommand.h"

// The program's entry links only what the free-space answer needs (Qt's core library and
// the model code behind the answer): that answer comes at once, with no display and no
// hand-over to a running copy. Everything else runs in the interface's library, loaded
// here, in this same process.
int main(int argc, char** argv) {
    using namespace vantrel;
    if (asksFreeSpace(argc, argv) && !asksFreeSpaceNotice(argc, argv)) return answerFreeSpace(argc, argv);
    // Beside the program in the build tree; in its own folder under the library folder
    // when installed.
    const auto folders = {".", VANTREL_INSTALLED_LIBRARY_FOLDER};
    if (asksFreeSpace(argc, argv)) return platform::runLibraryEntry(interfaceLibrary, folders, freeSpaceNoticeEntry, argc, argv);
    return platform::runLibraryEntry(interfaceLibrary, folders, interfaceEntry, argc, argv);
}

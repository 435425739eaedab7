#include "app/InterfaceEntry.h"
#include "platform/entry/EntryArguments.h"
#include "platform/entry/LibraryEntry.h"
#include "platform/entry/PlainFreeSpace.h"

// The program's entry links no Qt library: the free-space answer is written in plain C++
// and comes at once, with no display and no hand-over to a running copy. Everything else
// runs in the interface's library, loaded here, in this same process.
int main(int argc, char** argv) {
    using namespace vantrel;
    if (platform::asksFreeSpace(argc, argv) && !platform::asksFreeSpaceNotice(argc, argv))
        return platform::plain::answerFreeSpaceCommand();
    // Beside the program in the build tree; in its own folder under the library folder
    // when installed.
    const auto folders = {".", VANTREL_INSTALLED_LIBRARY_FOLDER};
    if (platform::asksFreeSpace(argc, argv))
        return platform::runLibraryEntry(interfaceLibrary, folders, freeSpaceNoticeEntry, argc, argv);
    return platform::runLibraryEntry(interfaceLibrary, folders, interfaceEntry, argc, argv);
}

#include "app/InterfaceEntry.h"
#include "platform/entry/EntryArguments.h"
#include "platform/entry/LibraryEntry.h"
#include "platform/entry/PlainFreeSpace.h"
#include "platform/entry/PlainHome.h"
#include "platform/entry/PlainUsage.h"

// The program's entry links no Qt library: the free-space answer, the usage and the version
// are written in plain C++ and come at once, with no display and no hand-over to a running
// copy. Everything else runs in the interface's library, loaded here, in this same process.
int main(int argc, char** argv) {
    using namespace vantrel;
    using platform::EntryRequest;
    // Every stored file lies in the home the scan reads, whatever HOME holds.
    platform::plain::settleHome();
    const platform::EntryCommand command = platform::entryCommand(argc, argv);
    // Beside the program in the build tree; in its own folder under the library folder
    // when installed.
    const auto folders = {".", VANTREL_INSTALLED_LIBRARY_FOLDER};
    switch (command.request) {
    case EntryRequest::help:
    case EntryRequest::version:
    case EntryRequest::unknownOption:
    case EntryRequest::notifyAlone:
    case EntryRequest::strayArgument: return platform::plain::answerUsageCommand(command);
    case EntryRequest::freeSpace: return platform::plain::answerFreeSpaceCommand();
    case EntryRequest::freeSpaceNotice:
        return platform::runLibraryEntry(interfaceLibrary, folders, freeSpaceNoticeEntry, argc, argv);
    case EntryRequest::interface: break;
    }
    return platform::runLibraryEntry(interfaceLibrary, folders, interfaceEntry, argc, argv);
}

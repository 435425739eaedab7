#pragma once
#include <string>

namespace vantrel::platform {

// What the command line asks of the program's entry, read before anything else starts.
enum class EntryRequest {
    interface,        // the program: its window, or the running copy's (with --scan or links)
    freeSpace,        // --free-space: the answer on standard output
    freeSpaceNotice,  // --free-space --notify: the answer as a desktop notice too (for the
                      // desktop entry's action, whose standard output nobody sees)
    help,             // --help or -h: the usage on standard output
    version,          // --version: the name and version on standard output
    unknownOption,    // an option the program does not know: the usage on standard error
};

struct EntryCommand {
    EntryRequest request = EntryRequest::interface;
    std::string unknownOption;  // the first option not known, for unknownOption
};

// Reads the command line. Arguments that do not start with "-" are links (vantrel://<page>)
// and are left to the interface; Qt's own options (-platform, -session as the session
// manager restarts the program, -style …) are known, with their values. An unknown option
// wins over everything else; then --help, then --version, then --free-space.
EntryCommand entryCommand(int argc, char** argv);

}  // namespace vantrel::platform

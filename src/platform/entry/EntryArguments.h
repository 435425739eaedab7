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
    notifyAlone,      // --notify without --free-space: refused, with the usage on standard error
    strayArgument,    // an argument that is neither an option nor a vantrel link (or a link
                      // beside --free-space, which opens nothing): refused the same way
};

struct EntryCommand {
    EntryRequest request = EntryRequest::interface;
    std::string option;  // the argument refused: the first one not known, --notify alone, or
                         // the stray argument
};

// Reads the command line. Arguments that do not start with "-" are links, left to the
// interface when they start with "vantrel:" (a page it does not know opens the overview);
// any other such argument is stray. Qt's own options (-platform, -session as the session
// manager restarts the program, -style …) are known, with their values. An unknown option
// or a stray argument wins over everything else, the first one written; then --notify
// without --free-space (it has nothing to notify and would otherwise open the window), then
// a link beside --free-space, then --help, then --version, then --free-space.
EntryCommand entryCommand(int argc, char** argv);

// How many arguments Qt's own option at argv[i] takes up: 1 for a flag or an option written
// with "=value", 2 for an option followed by its value (1 when no value follows), 0 when
// argv[i] is not one of Qt's options. For programs that read their command line before the
// application object has taken Qt's options out of it.
int qtOptionArguments(int argc, char** argv, int i);

}  // namespace vantrel::platform

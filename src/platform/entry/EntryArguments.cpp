#include "platform/entry/EntryArguments.h"

#include <cstring>

namespace vantrel::platform {

namespace {
bool entryArgumentGiven(int argc, char** argv, const char* wanted) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], wanted) == 0) return true;
    return false;
}
}  // namespace

bool asksFreeSpace(int argc, char** argv) { return entryArgumentGiven(argc, argv, "--free-space"); }

bool asksFreeSpaceNotice(int argc, char** argv) { return entryArgumentGiven(argc, argv, "--notify"); }

}  // namespace vantrel::platform

#pragma once
#include "platform/entry/EntryArguments.h"

#include <string>

namespace vantrel::platform::plain {

// `vantrel --help`, `--version` and an unknown option, answered in plain C++ like the
// free-space answer: no display, no Qt library, no hand-over to a running copy.

// The names a vantrel://<page> link may give, as the interface reads them.
inline constexpr char linkPageNames[] = "simple, overview, map, clean, large, dupes, apps, optimize, system, basket";

// The usage in `language` (UTF-8, each line ending in a line feed).
std::string usageTextIn(const std::string& language);

// "Vantrel <version>" and a line feed.
std::string versionText();

// Prints what the command asks for and returns the program's status: the usage or the
// version on standard output and 0; for an unknown option, or --notify without --free-space,
// the option named and the usage on standard error and 2. The texts are in the interface
// language.
int answerUsageCommand(const EntryCommand& command);

}  // namespace vantrel::platform::plain

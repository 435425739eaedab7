#pragma once
#include "platform/entry/EntryArguments.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace vantrel::platform::plain {

// `vantrel --help`, `--version` and an unknown option, answered in plain C++ like the
// free-space answer: no display, no Qt library, no hand-over to a running copy.

// The names a vantrel://<page> link may give, as the interface reads them.
inline constexpr char linkPageNames[] = "simple, overview, map, clean, large, dupes, apps, optimize, system, basket";

// The usage in `language` (UTF-8, each line ending in a line feed).
std::string usageTextIn(const std::string& language);

// An option's line of a usage: the option in a column of its own, then what it does.
std::string usageOptionLine(std::string_view option, std::string_view description);

// "Vantrel <version>" and a line feed.
std::string versionText();

// Prints what the command asks for and returns the program's status: the usage or the
// version on standard output and 0; for an unknown option, --notify without --free-space or
// a stray argument, the argument named and the usage on standard error and 2. The texts are
// in the interface language.
int answerUsageCommand(const EntryCommand& command);

// Says on standard error in one line, "<program>: " and the text in `language`, that no
// display can show a window; returns the status of a start that needed one: 1.
int answerNoDisplay(const std::string& program, const std::string& language);

// Prints the text on standard output or standard error at once.
void printNow(std::FILE* out, const std::string& text);

}  // namespace vantrel::platform::plain

#pragma once
#include "menubar/FreeSpaceAnswer.h"

namespace vantrel {

// `vantrel --free-space` answered with Qt, without an interface, a display or the running
// copy: prints the free space of the home volume on standard output and returns 0, or the
// error text on standard error and returns 1. Builds a core application only, for the
// translations. (The program's entry gives the same answer without loading Qt; this one is
// what that answer is compared with.)
int answerFreeSpace(int argc, char** argv);

// Prints an answer as the command does (its text on standard output, or on standard error
// when it is an error) and returns the command's status: 0, or 1 for an error.
int printFreeSpaceAnswer(const FreeSpaceAnswer& answer);

}  // namespace vantrel

#pragma once

namespace vantrel {

// `vantrel --free-space`: whether the command line asks for it (read before any
// application object exists).
bool asksFreeSpace(int argc, char** argv);

// Answers it without an interface, a display or the running copy: prints the free space
// of the home volume on standard output and returns 0, or the error text on standard
// error and returns 1. Builds a core application only, for the translations.
int answerFreeSpace(int argc, char** argv);

}  // namespace vantrel

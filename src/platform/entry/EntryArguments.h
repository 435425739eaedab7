#pragma once

namespace vantrel::platform {

// `vantrel --free-space`: whether the command line asks for it (read before anything else
// starts).
bool asksFreeSpace(int argc, char** argv);
// `--notify` beside it: the answer is also shown as a desktop notice (for the desktop
// entry's action, whose standard output nobody sees).
bool asksFreeSpaceNotice(int argc, char** argv);

}  // namespace vantrel::platform

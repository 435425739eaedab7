#pragma once

namespace vantrel {

// `vantrel --free-space --notify`: the free-space answer printed as `--free-space` prints
// it, and also shown as a desktop notice, since a launcher shows no standard output.
// Returns the answer's status (0, or 1 for an error), or 1 when no notice could be shown.
int showFreeSpaceNotice(int argc, char** argv);

}  // namespace vantrel

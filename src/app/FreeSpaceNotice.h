#pragma once

namespace vantrel {

// `vantrel --free-space --notify`: the free-space answer printed as `--free-space` prints
// it, and also shown as a desktop notice, since a launcher shows no standard output.
// Returns the answer's status (0, or 1 when the disk's figures cannot be read); a notice that
// could not be shown is said on standard error and does not change the status.
int showFreeSpaceNotice(int argc, char** argv);

}  // namespace vantrel

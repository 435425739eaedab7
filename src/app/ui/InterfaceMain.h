#pragma once

namespace vantrel {

// The program with its interface: windows, status item and models, or the hand-over of
// the command line to a running copy. Returns the exit status.
int runInterface(int argc, char** argv);

}  // namespace vantrel

#include "shell/FreeSpaceCommand.h"

// `vantrel --free-space` as the Qt model code answers it: what the program's own plain
// answer is compared with.
int main(int argc, char** argv) { return vantrel::answerFreeSpace(argc, argv); }

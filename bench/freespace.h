#pragma once

// Prints the line of the free-space shortcut: `vantrel --free-space` (the program built
// beside this one) against `df -h` of the home folder, each as a whole process, the
// median of `runs` runs after one unmeasured run.
void benchFreeSpace(int runs);

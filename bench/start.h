#pragma once
#include <QJsonObject>

// The line of the program's start: `vantrel` started offscreen on a fixture home with a
// fresh settings folder, timed from its start to its first painted frame (the median of
// `runs` starts after one unmeasured start), its resident memory then, and, for the last
// start, the processor time and the wake-ups of its threads over `restSeconds` of rest
// with its window closed (the program staying in the background).
QJsonObject startLine(int runs, int restSeconds);

#pragma once
#include "platform/processes/Process.h"

#include <QString>

namespace vantrel {

// Why a run of a tool (named as the user knows it) did not succeed, for the outcome line:
// stopped, out of time, too much output, not started, else what the tool itself wrote.
QString toolFailureText(const QString& tool, const platform::RawProcessResult& run);

}  // namespace vantrel

#pragma once
#include <QDateTime>
#include <functional>

namespace vantrel::platform {

// The current time. Tests set it wherever time is counted (cut-offs, spacing, intervals).
QDateTime now();
void setClockForTesting(std::function<QDateTime()> clock);  // empty: the real clock

}  // namespace vantrel::platform

#pragma once
#include <QString>

namespace vantrel {

// Whether protected user data can be listed; true when none of the probed folders exists.
bool hasFullDiskAccess();

// The note appended to removal failures that may come from missing access rights,
// looked up once, on first use.
const QString& fdaNote();

}  // namespace vantrel

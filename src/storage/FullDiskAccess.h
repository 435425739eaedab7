#pragma once
#include <QString>

namespace vantrel {

// The note appended to removal failures that may come from missing access rights,
// looked up once, on first use.
const QString& fdaNote();

}  // namespace vantrel

#pragma once
#include <QString>

// The note appended to removal failures that may come from missing access rights,
// looked up once, on first use.
const QString& fdaNote();

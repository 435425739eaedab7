#pragma once
#include <QString>

namespace vantrel {

// The wording of the basket page.

// "<n> mục · <size>": the number of entries and their total size.
QString basketSummary(qsizetype count, qint64 kb);
QString basketNote();
QString basketEmptyText();

}  // namespace vantrel

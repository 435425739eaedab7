#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace vantrel {

// Alert levels 0 (fine), 1 (warning) and 2 (critical), from the alert settings as they
// stand at the moment of the call.
int diskLevel(qint64 free, qint64 total);
int tempLevel(double celsius);

// "+<size> ..." for a purgeable amount worth mentioning; nothing below 100,000,000 bytes.
std::optional<QString> purgeableNote(qint64 bytes);

}  // namespace vantrel

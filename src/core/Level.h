#pragma once
#include <QString>
#include <optional>

namespace vantrel {

// Safety level of a finding: safe contents are deleted for good, caution findings go to
// the Trash, never findings are listed but cannot be removed.
enum class Level { safe, caution, never };

QString levelRawValue(Level level);                          // "SAFE", "CAUTION", "NEVER"
std::optional<Level> levelFromRawValue(const QString& raw);  // exact, upper case only

}  // namespace vantrel

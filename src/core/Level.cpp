/*
 * Converts levels to text and back; the reverse search reuses levelRawValue(), so both directions
 * agree.
 */
#include "core/Level.h"

namespace vantrel {

QString levelRawValue(Level level) {
    switch (level) {
    case Level::safe: return QStringLiteral("SAFE");
    case Level::caution: return QStringLiteral("CAUTION");
    case Level::never: return QStringLiteral("NEVER");
    }
    return {};
}

std::optional<Level> levelFromRawValue(const QString& raw) {
    // A level left out of this list would not be recognised.
    for (Level l : {Level::safe, Level::caution, Level::never})
        if (levelRawValue(l) == raw) return l;
    return std::nullopt;
}

}  // namespace vantrel

#include "core/Sizes.h"

#include <limits>

namespace vantrel {

qint64 addSizes(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Both parts have the same sign when the sum overflows.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

std::optional<qint64> jsonSize(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt;
    // toInteger answers its fallback for values that are not whole or do not fit; two
    // different fallbacks tell that apart from a stored value equal to one of them.
    const qint64 a = value.toInteger(0), b = value.toInteger(1);
    if (a != b || a < 0) return std::nullopt;
    return a;
}

}  // namespace vantrel

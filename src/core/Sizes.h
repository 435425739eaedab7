#pragma once
#include <QJsonValue>
#include <QtGlobal>
#include <optional>

namespace vantrel {

// The sum of two sizes, held at the largest (or smallest) value a 64-bit size can take
// instead of wrapping round: a total never turns negative because its parts were large.
qint64 addSizes(qint64 a, qint64 b);

// A stored size: a JSON number holding a whole value from 0 up to the largest 64-bit
// integer. Anything else (text, a fraction, a negative or too large number) is none.
std::optional<qint64> jsonSize(const QJsonValue& value);

}  // namespace vantrel

#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace vantrel {

// Dates in the history files: ISO 8601 in UTC with whole seconds and the zone letter Z,
// for example 2025-03-01T08:00:00Z. Fractions of a second are dropped when writing.
QString isoDateText(const QDateTime& t);

// Reads exactly that form and nothing else (no fractions, offsets, lower-case letters
// or impossible dates).
std::optional<QDateTime> parseIsoDate(const QString& text);

}  // namespace vantrel

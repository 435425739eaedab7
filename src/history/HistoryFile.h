#pragma once
#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace vantrel {

// The whole content of a file; none when it is missing or cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);

// Replaces the file with the data through a temporary file in the same folder, renamed
// over the name itself (a link there is replaced, never written through), so a reader
// sees the old or the new content and never a part. False on any failure, which leaves
// the old file as it was.
bool writeAtomically(const QString& path, const QByteArray& data);

// A member that is a JSON number holding a whole value that fits in 64 bits.
std::optional<qint64> jsonInteger(const QJsonValue& v);

}  // namespace vantrel

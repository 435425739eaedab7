#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel::platform {

// File names and paths are the file system's bytes. Their text form (QFile::decodeName)
// puts U+FFFD in place of every byte that is not UTF-8, so the name "\xff.bin" and the
// valid name "\u{FFFD}.bin" have one text form, and that text names only the second file
// (or none): acting on it acts on a different file. The rule everywhere: never act on a
// decoded name. A path the program will act on is either kept as bytes from the listing
// to the action, or taken as text only when the text encodes back to exactly the same
// bytes; a name that does not round-trip is skipped (and reported where the caller has a
// way to say so), never named by its look-alike text.

// Whether the native name or path comes back unchanged through its text form.
bool roundTrips(const QByteArray& native);

// The text form of a native name or path when it round-trips; nothing when it does not.
std::optional<QString> exactText(const QByteArray& native);

}  // namespace vantrel::platform

#pragma once
#include "platform/files/FileError.h"
#include "platform/files/RemoveTree.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <stop_token>

namespace vantrel {

using RemovalErrorHandler = platform::RemovalErrorHandler;

// Deletes everything inside a folder for good, except the kept paths and the folders
// that lead to them; links are never followed and no other file system is entered.
// The kept paths are the file system's bytes, matched byte for byte (never through their
// text, which can name a different file). The engine's name for platform::removeContents,
// whose header has the full rules (a stop among them).
std::optional<platform::FileError> removeContents(const QString& folder, const QList<QByteArray>& keeping,
                                                  const RemovalErrorHandler& onError, std::stop_token stop);

// The size in KB of the paths a removal keeps, each measured by du (completeness ignored:
// other users' folders are seldom readable whole). du takes a path as text, so a kept path
// whose bytes do not round-trip through text is not measured: its text would name another
// file. `unmeasured` counts those; the size then leaves them out.
struct KeptSize {
    qint64 kb = 0;
    int unmeasured = 0;
};
KeptSize measureKept(const QList<QByteArray>& kept, std::stop_token stop = {});

}  // namespace vantrel

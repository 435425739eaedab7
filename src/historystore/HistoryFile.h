#pragma once
#include "platform/files/StoredFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel {

// The whole content of a stored file; none when it is missing or cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path);

// Replaces the file with the data through a temporary file in the same folder, renamed
// over the name itself (a link there is replaced, never written through). False on any
// failure, which leaves the old file as it was.
bool writeAtomically(const QString& path, const QByteArray& data);

// Moves a file that was read but does not decode (or is too large to read) out of the way, never replacing
// anything: it is renamed to its name + ".unreadable-" + the time in UTC (for example
// "history.json.unreadable-20261216T171500Z"), and HistoryNotifier says so once. False
// when it could not be moved; the file must then be left as it is.
bool setAsideUndecodable(const QString& path);

// Entries dated after `now` are dropped when a stored list is read: a clock that was
// set back, or a hand-edited file, must neither show them nor stop the recording.
template <typename Entry>
QList<Entry> withoutFuture(QList<Entry> list, const QDateTime& now) {
    list.removeIf([&](const Entry& e) { return e.t > now; });
    return list;
}

// What the writer of a stored list starts from. A missing file gives an empty list, a
// readable one its entries (those dated after `now` dropped). A file that reads but does
// not decode, or a regular file too large to read, is set aside first and gives an empty list. None when the file is there but
// cannot be read, or could not be set aside: the writer must then write nothing, so a
// history that is only out of reach for a while is never replaced.
template <typename Entry, typename Decode>
std::optional<QList<Entry>> listToRewrite(const QString& path, Decode decode, const QDateTime& now);

// The entries of a stored list for a reader, entries dated after `now` dropped; empty
// when the file is missing, unreadable or does not decode.
template <typename Entry, typename Decode>
QList<Entry> listToRead(const QString& path, Decode decode, const QDateTime& now) {
    const auto data = readWholeFile(path);
    if (!data) return {};
    const std::optional<QList<Entry>> decoded = decode(*data);
    return decoded ? withoutFuture(*decoded, now) : QList<Entry>{};
}

// ---- implementation ----

template <typename Entry, typename Decode>
std::optional<QList<Entry>> listToRewrite(const QString& path, Decode decode, const QDateTime& now) {
    const platform::StoredRead stored = platform::readStoredFile(path);
    // A file too large to read is set aside like one that does not decode: left in place it
    // would stop the recording for good.
    if (stored.tooLarge()) {
        if (!setAsideUndecodable(path)) return std::nullopt;
        return QList<Entry>{};
    }
    switch (stored.state) {
    case platform::StoredRead::State::missing: return QList<Entry>{};
    case platform::StoredRead::State::unreadable: return std::nullopt;
    case platform::StoredRead::State::read: break;
    }
    const std::optional<QList<Entry>> decoded = decode(stored.data);
    if (decoded) return withoutFuture(*decoded, now);
    if (!setAsideUndecodable(path)) return std::nullopt;
    return QList<Entry>{};
}

}  // namespace vantrel

#pragma once
#include "duplicates/DupFile.h"
#include "platform/files/FileFacts.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel {

// The duplicate finder's search: the walk that buckets candidate files by size, the
// streaming SHA-256 digest, and the task that turns the buckets into ordered groups.
// Everything here runs in the background (the digests on every core); nothing touches a model.

// The regular files under `root` of at least minBytes, by size, each bucket in walk order.
// Hidden files and folders, and the home folder's "Library" and ".Trash" met as entries,
// are neither considered nor entered; links are never followed; each file (device and
// inode) counts once. `progress` receives the number of files recorded at every 500th.
// `complete`, when given, is set to whether the tree could be walked whole.
QMap<qint64, QList<DupFile>> collectBySize(const QString& root, qint64 minBytes,
                                           const std::function<void(qint64 count)>& progress,
                                           const std::stop_token& stop = {}, bool* complete = nullptr);

// The content digest of one file: the regular file at the path (never a link, a pipe or a
// device, see platform::ReadOnlyFile), read in chunks of 128 KiB (never more than 1 MiB).
struct FileDigest {
    std::optional<QString> digest;  // 64 lowercase hexadecimal digits; nothing when unread
    platform::FileFacts facts;      // the file read, from its open descriptor
    qint64 bytesRead = 0;
};
// Digests the first `limit` bytes (the whole file without one). With `expectedSize` a
// file of another size gives no digest. A stop requested before a read gives no digest.
FileDigest digestFile(const QString& path, std::optional<qint64> limit, std::optional<qint64> expectedSize,
                      const std::stop_token& stop = {});

// The digest text alone.
std::optional<QString> hash(const QString& path, std::optional<qint64> limit, const std::stop_token& stop = {});

// The bytes of the partial digest that splits same-size files before they are read whole.
constexpr qint64 partialDigestBytes = 65536;

struct DupSearchResult {
    QList<DupGroup> groups;  // most space wasted first
    bool cancelled = false;  // a stop was seen after ordering
    qint64 bytesRead = 0;    // by every digest of the search
    bool incomplete = false; // part of the folder could not be walked, so copies may be missing
};

// The whole search. `status` receives the two status texts (the walk's count, the
// comparing text), in order, on the searching thread.
DupSearchResult searchDuplicates(const QString& root, qint64 minBytes, const std::stop_token& stop,
                                 const std::function<void(const QString&)>& status);

}  // namespace vantrel

#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// The in-process disk-usage walker. It gives the figures `du -sk -x` gives for a path:
// allocated blocks in KB of 1024 bytes (rounded up), a file with several hard links
// counted once within one measurement, no other file system entered (entries of another
// file system are not counted at all), and no other mount either, unlike du: a folder that
// is a mount point, a bind mount of the same file system included, is neither entered nor
// counted (MountBoundary.h). Symbolic links are never followed (a link counts its
// own blocks, the path itself included). A measurement is incomplete when an entry below
// it could not be read or examined, when the path itself cannot be examined, and when the
// walk was stopped; a stopped measurement reports no size.

// One measurement's figure.
struct DiskUsage {
    qint64 kb = 0;
    bool complete = false;
};

// The sub-folders that a removal of a folder's contents may not touch, as
// `find <path> -type d ( ! -user <me> -print -prune ) -o -type d ! -perm -u+w -print`
// prints them (the path itself included), within the walk's file system: folders owned by
// other users (not looked into further for this purpose), each with its own measurement,
// and the first folder of the user's own without owner write permission. "First" and the
// order of `foreign` are find's: depth first, each folder before its contents, entries in
// the order the file system lists them.
struct UsageBlockers {
    QList<QByteArray> foreign;
    QList<DiskUsage> foreignUsage;  // one per entry of `foreign`
    std::optional<QByteArray> readOnly;
};

// A path to measure, as the file system's bytes.
struct UsageTarget {
    QByteArray path;
    bool blockers = false;  // also collect its UsageBlockers
};

// One measured path.
struct MeasuredUsage {
    QByteArray path;
    DiskUsage usage;
    bool isDirectory = false;  // the entry itself (a link is not a folder)
    bool isLink = false;
    UsageBlockers blockers;  // when asked for
};

// A regular file met by a walk that asks for them (UsageRequest::fileFound).
struct FoundFile {
    QByteArray path;          // the root followed by the names on the way
    qint64 allocated = 0;     // the space it occupies: its allocated blocks, in bytes
    qint64 accessedSecs = 0;  // last access, seconds since the epoch
};

// One walk from `root`. Each path of `inside` lying below the root is measured on its own
// in the same walk, exactly as if it were measured alone, when the walk reaches it without
// following a link and without leaving the root's file system; paths it does not reach
// are not in the result, and the caller measures them alone. With `eachChild`, every
// direct child of the root is such a path too (the space map's children).
struct UsageRequest {
    UsageTarget root;
    QList<UsageTarget> inside;
    bool eachChild = false;
    // Errors at paths that contain these bytes leave a measurement complete (folders that
    // are unreadable by design).
    QByteArray toleratedErrorPart;
    // Threads that walk at once, the caller's included; 0 for one per core. The caller reads
    // the first folders alone (a small tree is walked on the calling thread only); helpers
    // start only when folders are still waiting after that, and run at a low priority.
    int maxThreads = 0;
    // Called from the walking threads each time one of the inside paths or children has
    // been measured completely (not for the root); never after the walk has returned.
    std::function<void(const MeasuredUsage&)> partDone;
    // Folders at exactly these paths are neither counted nor entered.
    QList<QByteArray> skipFolders;
    // Other file systems and mounts met below the root are entered and counted too.
    bool crossFileSystems = false;
    // Called from the walking threads for every regular file met (each path, hard links
    // included) that occupies more than `filesAbove` bytes; never after the walk returned.
    std::function<void(const FoundFile&)> fileFound;
    qint64 filesAbove = 0;
};

struct UsageResult {
    MeasuredUsage root;
    QList<MeasuredUsage> parts;  // the inside paths reached and the children, in the order they finished
};

// Walks as the request says. A requested stop ends the walk soon; every measurement is
// then incomplete.
UsageResult measureUsage(const UsageRequest& request, std::stop_token stop = {});

// Several walks at once: the folders of all of them are shared among one set of threads (as
// many as the request that allows the most may use), so that no core waits while any walk
// has folders left, and the largest tree ends with every core on it. `finished` is called
// with a request's index as its walk completes, from a walking thread; the results are
// also returned, in the requests' order.
using WalkFinished = std::function<void(qsizetype index, const UsageResult& result)>;
QList<UsageResult> measureUsageTogether(const QList<UsageRequest>& requests, std::stop_token stop = {},
                                        const WalkFinished& finished = {});

// The size of one path.
DiskUsage diskUsage(const QByteArray& path, std::stop_token stop = {});

// What the walker counts for an entry of `blocks` allocated blocks of 512 bytes measured on
// its own: KB of 1024 bytes, rounded up.
qint64 kbOfBlocks(qint64 blocks);

// Always the real walker, bypassing a measurer set for tests (fakes delegate to it).
UsageResult measureUsageDirect(const UsageRequest& request, std::stop_token stop = {});
QList<UsageResult> measureUsageTogetherDirect(const QList<UsageRequest>& requests, std::stop_token stop = {},
                                              const WalkFinished& finished = {});

// Tests replace the walker; pass an empty function to restore the real one. A request
// whose stop was requested before it starts does not reach it.
using UsageMeasurer = std::function<UsageResult(const UsageRequest& request, std::stop_token stop)>;
void setUsageMeasurerForTesting(UsageMeasurer measurer);

// Tests: a file reported to UsageRequest::fileFound counts its length where that is more
// than the space it occupies, so that sparse fixture files, which cost no disk space, can
// stand for large ones. Off again with false.
void setFoundFilesByLengthForTesting(bool byLength);

}  // namespace vantrel::platform

#pragma once
#include "storage/DiskMeasurement.h"
#include "platform/files/FileError.h"
#include "platform/files/RemoveTree.h"
#include "platform/files/Trash.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace vantrel {

// What one trash bin held when it was listed: its entries, their size together, and why it
// could not be read whole, when it could not.
struct TrashBinContents {
    QString path;
    QList<platform::TrashEntry> entries;
    qint64 kb = 0;
    std::optional<platform::FileError> error;
};

// What the trash bins held at one moment, as a question about emptying them states it and
// the emptying then removes: the entries of each bin, their size (items and records) and
// the number of items. Whatever comes into a bin later is not part of it.
struct TrashSnapshot {
    QList<TrashBinContents> bins;
    qint64 kb = 0;
    int items = 0;         // entries with an item in "files/"; a lone record is no item
    bool complete = true;  // every bin was read whole and every entry measured whole

    QStringList paths() const;
    bool holdsEntries() const;
};

// Lists the given paths that are trash bins now (trashBinPaths()) and measures what each
// entry takes up: its item and its record. A given path of a trash folder's form
// (isTrashBinPath) that is there but cannot be opened as a trash folder is listed too,
// with that error and no entries, so that it is said, never called empty. Off the main
// thread; a stop leaves the snapshot incomplete.
TrashSnapshot takeTrashSnapshot(const QStringList& bins, std::stop_token stop);

// The same without measuring: each bin's entries and the number of items, no size
// (`complete` says whether every bin was read whole). For an emptying that measures each
// entry as it removes it.
TrashSnapshot listTrashBins(const QStringList& bins);

// The size of one listed entry where it lies: its item and its record together.
DiskMeasurement measureTrashEntry(const QString& bin, const platform::TrashEntry& entry, std::stop_token stop);

// What emptying a bin's listed entries freed: each entry that went is credited with its
// measurement just before, less what stayed of it; `unmeasured` names (in "~/" form) the
// entries whose size could not be measured whole, which are not credited.
struct EmptiedEntries {
    qint64 kb = 0;
    QStringList unmeasured;
};

// Removes the entries of a bin as they were listed (platform::removeTrashEntries: an entry
// that is no longer the one listed stays, as does everything trashed since), keeping the
// kept paths. Each failure, the bin's own included, goes to the handler.
EmptiedEntries emptyTrashEntries(const TrashBinContents& bin, const QList<QByteArray>& keeping,
                                 const platform::RemovalErrorHandler& onError, std::stop_token stop);

}  // namespace vantrel

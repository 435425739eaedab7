#pragma once
#include "platform/files/FileError.h"
#include "platform/files/FileFacts.h"
#include "platform/files/RemoveTree.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// The desktop's Trash, laid out as file managers expect it: a trash
// folder holds "files/" (the trashed items under their trash names), "info/" (one
// "<trash name>.trashinfo" record per item, with its original path and the date) and may
// hold a "directorysizes" cache. The home trash is "Trash" in the user's data folder; a
// volume's trash is "<top>/.Trash/<uid>" when "<top>/.Trash" is a real folder with the
// sticky bit, else "<top>/.Trash-<uid>".

struct TrashOutcome {
    bool ok = false;
    bool refused = false;  // the check said no: nothing was touched
    QString destination;   // where the item now lies ("<trash>/files/<name>"), when ok
    QString infoFile;      // its record ("<trash>/info/<name>.trashinfo"), when ok
    FileError error;       // what went wrong, when neither ok nor refused
};

// Decides whether the reached entry may move: its path as reached (no link was followed on
// the way, so the path names the entry's real place) and its facts, read without following
// a link on the handle of the folder that holds it, the handle it then moves from.
using TrashCheck = std::function<bool(const QString& path, const FileFacts& facts)>;

// Moves a file or folder (a link itself, never its target) into the Trash of its volume:
// the home trash for an item on the same file system as the home trash, else the trash of
// the volume that holds it (an entry of the volumes folder, or a mounted volume found in the
// mount table). The item's folder is reached without following any link (see openFolder)
// and `check` runs on that folder's handle before anything is written. The record is
// written first, created exclusively; then the item is renamed from that handle into
// "files/" under the same name, never replacing anything. A taken name gives "name 2.ext",
// "name 3.ext" … for both. When the rename fails, the record is removed again. Nothing is
// ever copied or deleted instead: an item on a file system without a usable trash is
// refused with EXDEV, an item at or inside a trash folder (its own volume's or the home
// trash) with EINVAL, and every other failure is reported.
TrashOutcome moveToTrash(const QString& path, const TrashCheck& check = {});

// The home trash folder: "Trash" in userDataHome(). It may not exist.
QString homeTrashFolder();

// One trash folder of the user that exists as a real folder owned by the user, reached
// without following any link, with its identity.
struct TrashFolder {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
};

// The user's trash folders: the home trash, then for each entry of the volumes folder in
// name order (links left out) and then each mounted volume, its "<top>/.Trash/<uid>" (only
// when ".Trash" is a real, sticky folder) and its "<top>/.Trash-<uid>". A folder that is a
// link, lies behind one, is not a folder or belongs to someone else is no trash folder.
QList<TrashFolder> trashFolders();

// Deletes for good what a trash folder holds: the contents of "files/" and "info/" (never
// the two folders) and the "directorysizes" cache, except the kept paths. The trash folder
// is opened as trashFolders() accepts it, and each part relative to it without following a
// link. A part that cannot be opened, and each child that cannot be removed, is told to the
// handler. Returns the error when the trash folder itself cannot be opened; then nothing is
// removed. A stop is obeyed between two entries, as removeContents obeys it.
std::optional<FileError> emptyTrashFolder(const QString& folder, const QList<QByteArray>& keeping,
                                          const RemovalErrorHandler& onError, std::stop_token stop = {});

// One entry of a trash folder as it was listed: an item in "files/" with its record in
// "info/" ("<item>.trashinfo"), an item without a record, or a record (or any other file
// of "info/") without an item. Each part is known by its name and by the file it was then
// (device, inode and the time of its last status change, which a rename sets: an item put
// back and trashed again is not the one listed, even under the same name and inode), so
// that a later act tells it from whatever has taken its name since.
struct TrashFileId {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 changedNs = 0;
    bool operator==(const TrashFileId&) const = default;
};
struct TrashEntry {
    QByteArray item;  // its name in "files/"; empty for a record without an item
    TrashFileId itemId;
    QByteArray record;  // its name in "info/"; empty when it has none
    TrashFileId recordId;
};

struct TrashListing {
    QList<TrashEntry> entries;
    // The trash folder could not be opened (then nothing is listed), or "files/" or "info/"
    // could not be read to its end (then only what was read is listed).
    std::optional<FileError> error;
};

// Lists what a trash folder holds, the folder opened as trashFolders() accepts it and its
// parts without following a link. A missing "files/" or "info/" holds nothing.
TrashListing listTrashFolder(const QString& folder);

// Deletes for good the listed entries of a trash folder that are still the very ones
// listed, and nothing else: an item whose name now holds another file, or whose record is
// not the one listed (an item put back and trashed again), stays with its record, as does
// everything trashed since. The item of an entry that is still the one listed is first
// moved to a name of its own in "files/", and what moved is checked again there (device and
// inode); the measuring and the removal then act on that name, so a file put under the
// item's name meanwhile is never touched, and an item that is not the one listed goes back.
// An item goes as removeContents removes a child (kept paths stay, matched under the item's
// own name; links are never followed; no mount is entered), and what stays of it goes back
// under its name. Its record goes only once the item is gone whole, checked again right
// before it goes; a record without an item only while no item of its name has come
// meanwhile. The trash folder is opened as trashFolders() accepts it, its parts without
// following a link; the checks and the removals act on those handles. `before` is told
// each entry that is still the one listed, just before it is removed, with the name its
// item now lies under and the blocks found at the checks; `after` whether it went whole (item and record), with its own names. Each failure is told to the handler, a
// failure deep inside an item included. Returns the error when the trash folder itself
// cannot be opened; then nothing is removed. A stop is obeyed between two entries. The
// "directorysizes" cache goes too.
// The allocated blocks (of 512 bytes) of an entry's parts as the emptying found them when it
// checked them: its record's, and its item's when the item is no folder. A folder is counted
// as it is removed where nothing in it is kept (`itemCounted`: its count then comes through
// `removedItem`); else it is left to whoever wants its size, to walk.
struct CheckedBlocks {
    std::optional<qint64> item;
    std::optional<qint64> record;
    bool itemCounted = false;
};
// Told about each entry that passed its checks: `before` anything of it goes, `removedItem`
// with the blocks of what went of a counted folder, `after` with whether all of it went.
struct TrashEntryWatch {
    std::function<void(const TrashEntry& entry, const CheckedBlocks& blocks)> before;
    std::function<void(qint64 blocks)> removedItem;
    std::function<void(const TrashEntry& entry, bool whole)> after;
};
std::optional<FileError> removeTrashEntries(const QString& folder, const QList<TrashEntry>& entries,
                                            const QList<QByteArray>& keeping, const TrashEntryWatch& watch,
                                            const RemovalErrorHandler& onError, std::stop_token stop = {});

// Whether a trash folder holds any entry in "files/" or "info/". An emptied one does not,
// although its folders still take up a few blocks.
bool trashFolderHoldsEntries(const QString& folder);

}  // namespace vantrel::platform

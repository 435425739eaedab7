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

// Whether a trash folder holds any entry in "files/" or "info/". An emptied one does not,
// although its folders still take up a few blocks.
bool trashFolderHoldsEntries(const QString& folder);

}  // namespace vantrel::platform

#pragma once
#include "platform/files/FileError.h"

#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// The outcome of copying a folder tree.
struct TreeCopyOutcome {
    bool madeTarget = false;             // the target folder was made: what the copy holds is in it
    std::optional<FileError> error;      // an entry could not be read, made or written
    bool stopped = false;                // its stop was requested before the end
    std::optional<QString> specialFile;  // the first pipe, socket or device met: no copy carries one
    bool copied() const { return !error && !stopped && !specialFile; }
};

// Copies the folder tree at `source` into the new folder `target`, which must not exist yet
// (its parent must): a copy never merges into anything already there. Below the top every
// folder, regular file and symbolic link is copied with its owner and group (where the
// process may set them), its mode, its extended attributes (access lists included, where
// the drive takes them) and its access and modification times; a link is copied as a link
// with its own text, never followed; files that are hard links of one another stay so
// within the copy, and holes in a file stay holes.
//
// The source's top is opened as openFolder opens it (no link followed below the deepest
// trusted folder, none at the top's own name); below it every folder and file is opened
// relative to its parent's handle without following a link, and a file without waiting (a
// file swapped for a named pipe in between is never waited on). A folder on another mount,
// a bind mount included (EXDEV, MountBoundary.h), is never entered: the copy fails there. A
// pipe, socket or device ends the copy and is named. The walk keeps its place on the
// walkers' shared stack (FolderStack.h), with a bounded number of descriptors per tree, so
// a chain of folders of any depth is copied; a folder left for a deeper one that is no
// longer where it was on the way back is an error.
//
// `progress` receives the bytes of file contents copied so far, after every few megabytes
// or few hundred entries. A requested stop ends the copy between two entries or two chunks
// of a file; what was copied so far stays, as does everything after a failure: removing it
// is the caller's choice.
TreeCopyOutcome copyTree(const QString& source, const QString& target, std::stop_token stop = {},
                         const std::function<void(qint64 bytesCopied)>& progress = {});

}  // namespace vantrel::platform

#pragma once
#include "platform/files/FileError.h"

#include <QString>
#include <functional>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// The outcome of comparing a folder tree with its supposed copy.
struct TreeComparison {
    bool matches = false;
    std::optional<FileError> error;  // a folder or file could not be opened, listed or read
    bool stopped = false;            // its stop was requested before the end
    std::optional<QString> specialFile;  // the first pipe, socket or device met in the first tree
};

// Compares the tree at `first` with the tree at `second` entry by entry: the same
// relative names below both (hidden entries included), the same kind for each (folder,
// regular file, symbolic link), the same link text for links (broken links included),
// the same size and then the same bytes for regular files. Any other kind of entry
// (device, pipe, socket) makes the trees differ, and the first tree's is named. The two top folders themselves are not
// compared, nor owners, modes, dates or extended attributes.
//
// Both tops are opened as openFolder opens them (no link followed below the deepest
// trusted folder, none at the top's own name); below them every folder and file is opened
// relative to its parent's handle without following a link, and a file without waiting (a
// file swapped for a named pipe in between is never waited on): what was opened is
// examined on its descriptor before anything is read. A folder or file that cannot
// be opened, listed or read is an error, never a difference; so is a folder on another
// mount, a bind mount included (EXDEV, MountBoundary.h), which is never entered. Memory stays bounded: one
// folder's names per level of depth and one fixed buffer per tree for contents. The walk
// keeps its place on the walkers' shared stack (FolderStack.h), with a bounded number of
// descriptors per tree, so a chain of folders of any depth is compared; a folder left for a
// deeper one that is no longer where it was on the way back is an error.
//
// `progress` receives the bytes of file contents compared so far, at most every few
// megabytes. A requested stop ends the walk, which then reports neither a match nor an
// error.
TreeComparison compareTrees(const QString& first, const QString& second, std::stop_token stop = {},
                            const std::function<void(qint64 bytesCompared)>& progress = {});

}  // namespace vantrel::platform

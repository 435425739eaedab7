#pragma once
#include "duplicates/DupFile.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <stop_token>

namespace vantrel {

struct DupTrashingOutcome {
    int moved = 0;
    int skipped = 0;
    QList<DupGroup> remaining;  // the groups rebuilt from the files still on disk
};

// Moves the selected copies of each group to the Trash, each only while an identical copy
// stays. A group's reference is its first unselected file; a copy goes only when, just
// before its move, its content and the reference's both still have the reference's
// digest, it is not the reference's own inode (a hard link, or the reference reached
// again through a bind mount), and the path still names the very file that was read
// (device, inode, size and time, checked on the handle the move is made from). Files of
// another size, pipes, devices and links are never opened as copies, so nothing waits on
// them. Everything else is counted as skipped. Afterwards every group keeps its files
// that still exist, in their order, when two or more remain. Runs on a background
// thread; a stop (the program ending) skips the copies not yet moved.
//
// `hook`, for tests, runs between the steps for each copy: after the copy's content was
// checked, and after the reference's was checked again, just before the move.
enum class DupStep { copyChecked, referenceChecked };
using DupStepHook = std::function<void(DupStep step, const QString& copy)>;
DupTrashingOutcome trashVerified(const QList<DupGroup>& groups, const QSet<QString>& selected,
                                 const std::stop_token& stop = {}, const DupStepHook& hook = {});

}  // namespace vantrel

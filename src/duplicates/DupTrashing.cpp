/*
 * Moves selected duplicates to the Trash after reading their contents again, then rebuilds the
 * groups from what is left on disk. For each group one unselected file serves as the reference,
 * and its first digest is the value that later reads must match. The facts taken while a copy was
 * read are carried into the move, which compares them with the entry it is about to take.
 */
#include "duplicates/DupTrashing.h"

#include "duplicates/DupSearch.h"
#include "platform/files/FileFacts.h"
#include "platform/files/Trash.h"

namespace vantrel {

namespace {

bool sameInode(const platform::FileFacts& a, const platform::FileFacts& b) {
    return a.device == b.device && a.inode == b.inode;
}

// Whether the entry about to move is still the file whose content was checked.
bool unchanged(const platform::FileFacts& now, const platform::FileFacts& checked) {
    return now.kind == platform::FileKind::regular && sameInode(now, checked) && now.size == checked.size &&
           now.modifiedNs == checked.modifiedNs;
}

}  // namespace

DupTrashingOutcome trashVerified(const QList<DupGroup>& groups, const QSet<QString>& selected,
                                 const std::stop_token& stop, const DupStepHook& hook) {
    DupTrashingOutcome out;
    for (const DupGroup& group : groups) {
        QList<DupFile> kept;
        QList<DupFile> removing;
        for (const DupFile& f : group.files) (selected.contains(f.path) ? removing : kept) << f;
        if (removing.isEmpty()) continue;
        // With every file selected there is nothing to compare against or to leave behind, so the
        // whole group is skipped.
        if (kept.isEmpty()) {
            out.skipped += int(removing.size());
            continue;
        }
        const DupFile& reference = kept.first();
        // The size the search recorded is demanded of each read, so a file that has since grown or
        // shrunk gives no digest.
        const qint64 size = group.files.first().size;
        const FileDigest first = digestFile(reference.path, std::nullopt, size, stop);
        if (!first.digest) {
            out.skipped += int(removing.size());
            continue;
        }
        for (const DupFile& f : removing) {
            const FileDigest copy = digestFile(f.path, std::nullopt, size, stop);
            // Equal digests are not enough: two paths to one inode hold the data once, so moving
            // one would leave no separate copy.
            if (!copy.digest || *copy.digest != *first.digest || sameInode(copy.facts, first.facts)) {
                ++out.skipped;
                continue;
            }
            if (hook) hook(DupStep::copyChecked, f.path);
            // The reference is read again for each copy, because it may have changed or vanished
            // while the copy was being read.
            const FileDigest again = digestFile(reference.path, std::nullopt, size, stop);
            if (!again.digest || *again.digest != *first.digest || sameInode(again.facts, copy.facts)) {
                ++out.skipped;
                continue;
            }
            if (hook) hook(DupStep::referenceChecked, f.path);
            const platform::FileFacts checked = copy.facts;
            const platform::TrashOutcome moved = platform::moveToTrash(
                f.path, [checked](const QString&, const platform::FileFacts& now) { return unchanged(now, checked); });
            if (moved.ok)
                ++out.moved;
            else
                ++out.skipped;
        }
    }
    // Goes over untouched groups too. Of three files, one moved leaves a group of two; two moved
    // leave a single file, and the group is dropped.
    for (const DupGroup& group : groups) {
        DupGroup left;
        for (const DupFile& f : group.files)
            if (platform::factsOf(f.path)) left.files << f;
        if (left.files.size() >= 2) out.remaining << left;
    }
    return out;
}

}  // namespace vantrel

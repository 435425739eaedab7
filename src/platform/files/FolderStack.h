#pragma once
#include "platform/files/FolderHandle.h"

#include <QtGlobal>
#include <utility>
#include <vector>

namespace vantrel::platform {

// One folder on a depth-first walk's stack: its descriptor, and its identity, by which it
// is recognised when it has to be opened again.
struct StackedFolder {
    FolderHandle folder;  // closed while deeper folders are worked on, past the stack's bound
    quint64 device = 0;
    quint64 inode = 0;
};

// Fills in the identity of the folder open at `level.folder`; false (errno set) when it
// cannot be examined.
bool identify(StackedFolder& level);

// Opens again the folder above the one open at `childFd` through "..", for reading, and
// keeps it when it is still `above` (same device and inode): a folder moved away meanwhile
// is never mistaken for it.
bool reopenAbove(int childFd, StackedFolder& above);

// The open folders of a depth-first walk, from the first one down to the one being worked
// on. Past `openBound` open folders, the folder above a new one gives up its descriptor,
// and gets it back through ".." when the walk returns to it: a chain of folders of any
// depth is walked with a bounded number of descriptors. `Level` derives from
// StackedFolder and carries what the walk keeps for each folder.
template <typename Level>
class FolderStack {
public:
    static constexpr qsizetype defaultBound = 64;
    // For each of two trees walked side by side (a copy and its source, two trees compared):
    // together they hold no more than one walk.
    static constexpr qsizetype pairedBound = defaultBound / 2;
    explicit FolderStack(qsizetype openBound = defaultBound) : bound_(openBound) {}

    bool empty() const { return levels_.empty(); }
    Level& top() { return levels_.back(); }

    // Hands each folder on the stack to `visit`, the innermost first.
    template <typename Visit>
    void eachFromTop(Visit&& visit) {
        for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) visit(*it);
    }

    // Takes a deeper folder, open, onto the stack.
    void push(Level level) {
        if (open_ >= bound_ && !levels_.empty() && levels_.back().folder.isOpen()) {
            levels_.back().folder = FolderHandle();
            --open_;
        }
        levels_.push_back(std::move(level));
        ++open_;
    }

    // Takes the innermost folder off the stack, its descriptor still open, and opens the
    // folder above it again when it gave up its descriptor. When that folder is no longer
    // where it was, it and the other closed folders above it are dropped too, and `lost`
    // receives each of them, innermost first; `reached` is then false.
    template <typename Lost>
    Level pop(bool& reached, Lost&& lost) {
        Level done = std::move(levels_.back());
        levels_.pop_back();
        --open_;
        reached = true;
        if (levels_.empty() || levels_.back().folder.isOpen()) return done;
        if (reopenAbove(done.folder.fd(), levels_.back())) {
            ++open_;
            return done;
        }
        reached = false;
        while (!levels_.empty() && !levels_.back().folder.isOpen()) {
            Level gone = std::move(levels_.back());
            levels_.pop_back();
            lost(gone);
        }
        return done;
    }

private:
    qsizetype bound_;
    std::vector<Level> levels_;
    qsizetype open_ = 0;
};

}  // namespace vantrel::platform

#include "platform/files/FolderWalk.h"

#include "platform/files/FileFacts.h"
#include "platform/files/FolderReader.h"
#include "platform/files/FolderStack.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace vantrel::platform {

namespace {

// One folder on the walk's stack: its path, and the names read from it, in the order the
// file system gave them, those before `next` examined already.
struct SearchLevel : StackedFolder {
    QString path;
    std::vector<QByteArray> names;
    std::size_t next = 0;

    std::size_t waiting() const { return names.size() - next; }
};

class FolderSearch {
public:
    FolderSearch(int maxEntries, const std::function<bool(const QString&)>& stopAt)
        : bound_(std::max(maxEntries, 0)), stopAt_(stopAt) {}

    std::optional<QString> walk(FolderHandle root, const QString& path) {
        enter(std::move(root), path);
        while (!stack_.empty()) {
            SearchLevel& level = stack_.top();
            if (level.waiting() == 0) {
                // A folder above that is no longer where it was is passed over with the rest.
                bool reached = true;
                stack_.pop(reached, [](const SearchLevel&) {});
                continue;
            }
            if (examined_ == bound_) break;
            ++examined_;
            const QByteArray name = std::move(level.names[level.next++]);
            const QString childPath = level.path + QLatin1Char('/') + QFile::decodeName(name);
            const int at = level.folder.fd();
            const auto facts = factsAt(at, name);
            if (!facts || !facts->isDirectory()) continue;
            if (stopAt_(childPath)) return childPath;
            // Opened through the folder above without following a link: a folder swapped for
            // a link since it was examined is not entered.
            enter(openChildFolder(at, name.constData()), childPath);
        }
        return std::nullopt;
    }

private:
    // Takes an opened folder onto the stack with its names. Only the names that can still be
    // examined are read (a large folder is not read past the bound), and the names waiting
    // on the stack are kept within the entries left: the deeper folder's come first, so a
    // shallower folder's names past them would never be examined.
    void enter(FolderHandle folder, const QString& path) {
        if (!folder.isOpen()) return;
        SearchLevel level;
        level.folder = std::move(folder);
        if (!identify(level)) return;
        const std::size_t room = static_cast<std::size_t>(bound_ - examined_);
        {
            FolderReader reader(level.folder.fd());
            if (!reader.isOpen()) return;
            while (level.names.size() < room) {
                const char* name = reader.next();
                if (!name) break;
                level.names.emplace_back(name);
            }
        }
        level.path = path;
        std::size_t left = room - level.names.size();
        stack_.eachFromTop([&left](SearchLevel& above) {
            const std::size_t kept = std::min(above.waiting(), left);
            above.names.resize(above.next + kept);
            left -= kept;
        });
        stack_.push(std::move(level));
    }

    const int bound_;
    const std::function<bool(const QString&)>& stopAt_;
    int examined_ = 0;
    FolderStack<SearchLevel> stack_;
};

}  // namespace

std::optional<QString> findFolderBelow(const QString& root, int maxEntries,
                                       const std::function<bool(const QString& folder)>& stopAt) {
    // The root is opened without following a link at its name; below it every folder is
    // opened through the one above it.
    FolderSearch search(maxEntries, stopAt);
    return search.walk(openFolderPath(QFile::encodeName(root)), root);
}

}  // namespace vantrel::platform

#include "platform/files/FolderWalk.h"

#include "platform/files/FileFacts.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <vector>

namespace vantrel::platform {

std::optional<QString> findFolderBelow(const QString& root, int maxEntries,
                                       const std::function<bool(const QString& folder)>& stopAt) {
    struct Level {
        DIR* dir;
        QString path;
    };
    // The open folders from the root down to the one being read; entries are read one at a
    // time, so a stop leaves the rest of a large folder unread.
    std::vector<Level> stack;
    // Opened without following a link, so a folder swapped for a link is not entered.
    auto enter = [&](const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        if (DIR* d = ::fdopendir(fd))
            stack.push_back({d, path});
        else
            ::close(fd);
    };
    int examined = 0;
    std::optional<QString> found;
    enter(root);
    while (!stack.empty()) {
        const dirent* e = ::readdir(stack.back().dir);
        if (!e) {
            ::closedir(stack.back().dir);
            stack.pop_back();
            continue;
        }
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") continue;
        if (examined == maxEntries) break;
        ++examined;
        const QString path = stack.back().path + QLatin1Char('/') + QFile::decodeName(name);
        const auto facts = factsOf(path);
        if (!facts || !facts->isDirectory()) continue;
        if (stopAt(path)) {
            found = path;
            break;
        }
        enter(path);
    }
    for (Level& l : stack) ::closedir(l.dir);
    return found;
}

}  // namespace vantrel::platform

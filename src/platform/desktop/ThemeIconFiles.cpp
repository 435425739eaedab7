#include "platform/desktop/ThemeIconFiles.h"

#include "platform/files/FileFacts.h"
#include "platform/files/FolderReader.h"
#include "platform/files/FolderStack.h"
#include "platform/files/NativeName.h"
#include "platform/tasks/FileSystemWatch.h"

#include <dirent.h>  // the entry types
#include <QFile>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace vantrel::platform {

namespace {

struct IconEntry {
    QByteArray name;
    unsigned char type;
};

// One folder of the icon search on its stack.
struct IconLevel : StackedFolder {
    QString path;
    std::vector<IconEntry> entries;  // in name order
    std::size_t next = 0;
};

class IconSearch {
public:
    IconSearch(const QString& iconName, int maxEntries) : bound_(std::max(maxEntries, 0)) {
        for (const char* suffix : {".png", ".svg", ".svgz", ".xpm"})
            wanted_.push_back(QFile::encodeName(iconName + QLatin1String(suffix)));
    }

    QStringList search(FolderHandle root, const QString& path) {
        enter(std::move(root), path);
        while (!stack_.empty()) {
            IconLevel& level = stack_.top();
            if (level.next == level.entries.size()) {
                bool reached = true;
                stack_.pop(reached, [](const IconLevel&) {});
                continue;
            }
            const IconEntry& e = level.entries[level.next++];
            const int at = level.folder.fd();
            // The listing's type where the file system gives one, else the entry's own (a link
            // examined, never followed); links, devices, pipes and sockets are neither.
            bool file = e.type == DT_REG;
            bool folder = e.type == DT_DIR;
            if (e.type == DT_UNKNOWN) {
                const auto facts = factsAt(at, e.name);
                if (!facts) continue;
                file = facts->kind == FileKind::regular;
                folder = facts->isDirectory();
            }
            const QString childPath = level.path + QLatin1Char('/') + QFile::decodeName(e.name);
            if (file && std::find(wanted_.begin(), wanted_.end(), e.name) != wanted_.end())
                found_ << childPath;  // the name is a text's own bytes, so it round-trips
            else if (folder && roundTrips(e.name))
                enter(openChildFolder(at, e.name.constData(), FolderUse::list, Mounts::cross), childPath);
        }
        return found_;
    }

private:
    // Takes an opened folder onto the stack with its entries, read while the bound allows,
    // when it was not entered before (a bind mount can show a folder again inside itself).
    void enter(FolderHandle folder, const QString& path) {
        if (!folder.isOpen()) return;
        IconLevel level;
        level.folder = std::move(folder);
        if (!identify(level) || !entered_.insert({level.device, level.inode}).second) return;
        FolderReader reader(level.folder.fd());
        if (!reader.isOpen()) return;
        while (read_ < bound_) {
            unsigned char type = DT_UNKNOWN;
            const char* name = reader.next(&type);
            if (!name) break;
            ++read_;
            if (name[0] != '.') level.entries.push_back({QByteArray(name), type});
        }
        std::sort(level.entries.begin(), level.entries.end(),
                  [](const IconEntry& a, const IconEntry& b) { return a.name < b.name; });
        level.path = path;
        stack_.push(std::move(level));
    }

    const int bound_;
    std::vector<QByteArray> wanted_;
    int read_ = 0;
    std::set<std::pair<quint64, quint64>> entered_;
    FolderStack<IconLevel> stack_;
    QStringList found_;
};

}  // namespace

QStringList themeIconFiles(const QString& iconsFolder, const QString& iconName, int maxEntries) {
    if (iconName.isEmpty() || iconsFolder.isEmpty()) return {};
    fileSystemWork(FileSystemWork::themeIcons);
    IconSearch search(iconName, maxEntries);
    return search.search(openFolderPath(QFile::encodeName(iconsFolder)), iconsFolder);
}

}  // namespace vantrel::platform

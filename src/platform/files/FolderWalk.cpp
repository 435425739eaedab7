#include "platform/files/FolderWalk.h"

#include "platform/files/FileFacts.h"
#include "platform/files/FolderReader.h"

#include <QFile>
#include <memory>
#include <vector>

namespace vantrel::platform {

std::optional<QString> findFolderBelow(const QString& root, int maxEntries,
                                       const std::function<bool(const QString& folder)>& stopAt) {
    struct Level {
        FolderHandle folder;
        std::unique_ptr<FolderReader> reader;
        QString path;
    };
    // The open folders from the root down to the one being read; entries are read one at a
    // time, so a stop leaves the rest of a large folder unread.
    std::vector<Level> stack;
    auto enter = [&](FolderHandle folder, const QString& path) {
        if (!folder.isOpen()) return;
        auto reader = std::make_unique<FolderReader>(folder.fd());
        if (reader->isOpen()) stack.push_back({std::move(folder), std::move(reader), path});
    };
    int examined = 0;
    // The root is opened without following a link at its name; below it every folder is
    // opened through the one above it, so a folder swapped for a link is not entered.
    enter(openFolderPath(QFile::encodeName(root)), root);
    while (!stack.empty()) {
        const char* entry = stack.back().reader->next();
        if (!entry) {
            stack.pop_back();
            continue;
        }
        if (examined == maxEntries) break;
        ++examined;
        const QByteArray name(entry);
        const QString path = stack.back().path + QLatin1Char('/') + QFile::decodeName(name);
        const auto facts = factsAt(stack.back().folder.fd(), name);
        if (!facts || !facts->isDirectory()) continue;
        if (stopAt(path)) return path;
        const int at = stack.back().folder.fd();
        enter(openChildFolder(at, name.constData()), path);
    }
    return std::nullopt;
}

}  // namespace vantrel::platform

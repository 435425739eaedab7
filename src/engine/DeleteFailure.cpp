#include "engine/CleanResult.h"

#include "engine/FdaNote.h"
#include "core/Home.h"
#include "core/Tr.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vantrel {

namespace {

// The walk below the failed path looks at no more entries than this.
constexpr int walkLimit = 20000;

// Why a folder may stop the current user: read-only for its owner, or owned by someone
// else. Files, links and paths that cannot be examined say nothing.
std::optional<QString> folderReason(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    if (st.st_uid == ::getuid()) {
        if (st.st_mode & S_IWUSR) return std::nullopt;
        return Vantrel::tr("chỉ đọc (quyền %1)").arg(QString::number(st.st_mode & 0777, 8));
    }
    QString owner;
    if (const passwd* pw = ::getpwuid(st.st_uid); pw && pw->pw_name) owner = QString::fromLocal8Bit(pw->pw_name);
    if (owner.isEmpty()) owner = QString::number(st.st_uid);
    return Vantrel::tr("thuộc %1, không phải tài khoản của bạn").arg(owner);
}

// Walks below `root` depth first, parents before their contents, without following
// links, and returns the first folder with a reason. Stops after `walkLimit` entries;
// folders that cannot be opened are passed over.
std::optional<std::pair<QString, QString>> reasonBelow(const QString& root) {
    int examined = 0;
    struct Level {
        DIR* dir;
        QString path;
    };
    std::vector<Level> stack;
    // Opened without following a link, so a folder swapped for a link is not entered.
    auto open = [&](const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return;
        if (DIR* d = ::fdopendir(fd)) stack.push_back({d, path});
        else ::close(fd);
    };
    std::optional<std::pair<QString, QString>> found;
    open(root);
    while (!stack.empty() && !found) {
        const dirent* e = ::readdir(stack.back().dir);
        if (!e) {
            ::closedir(stack.back().dir);
            stack.pop_back();
            continue;
        }
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") continue;
        if (examined == walkLimit) break;
        ++examined;
        const QString path = stack.back().path + QLatin1Char('/') + QFile::decodeName(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        if (auto why = folderReason(path)) {
            found = std::make_pair(path, *why);
            break;
        }
        open(path);
    }
    for (Level& l : stack) ::closedir(l.dir);
    return found;
}

// Whether the item carries the immutable inode flag, which even its owner cannot
// override. Only files and folders are opened to read the flag.
bool isImmutable(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return false;
    const int fd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    const bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return ok && (flags & FS_IMMUTABLE_FL);
}

QString parentOf(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return QFileInfo(p).path();
}

QString line(const QString& path, const QString& reason) {
    return displayPath(path) + QStringLiteral(" — ") + reason;
}

}  // namespace

QString deleteFailure(const platform::FileError& error, const QString& path) {
    const QString named = error.path.isEmpty() ? path : error.path;
    if (error.posixCode != EACCES && error.posixCode != EPERM) return line(named, error.description);

    for (const QString& candidate : {parentOf(named), named})
        if (auto why = folderReason(candidate)) return line(candidate, *why);
    if (auto below = reasonBelow(named)) return line(below->first, below->second);

    if (isImmutable(named)) return line(named, Vantrel::tr("tệp bị khoá (immutable)"));
    return line(named, fdaNote());
}

}  // namespace vantrel

/*
 * Turns levels, scanned paths and reasons into the wording shown to the user. itemTitle tries its
 * cases in order and the first match wins: the shared cache folder, known folders under home,
 * trash bins, cache folders, then the bare last component. The path helpers work on the text alone
 * and never look at the disk.
 */
#include "engine/Texts.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "storage/TrashBinPaths.h"
#include "engine/Rule.h"



namespace vantrel {

namespace {

// Path components as the file system writes them: trailing "/" ignored, and the last
// component of "/" is "/".
QString trimmedPath(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

QString lastComponent(const QString& path) {
    const QString p = trimmedPath(path);
    if (p == QLatin1String("/")) return p;
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

// Empty when there is no parent, as for "/" or a name without a slash. "/a" gives "/", and
// "/a//b/" gives "/a" because the remainder is trimmed again.
QString parentPath(const QString& path) {
    const QString p = trimmedPath(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || p == QLatin1String("/")) return QString();
    if (slash == 0) return QStringLiteral("/");
    return trimmedPath(p.left(slash));
}

}  // namespace


QString levelName(Level level) {
    switch (level) {
    case Level::safe: return Vantrel::tr("AN TOÀN");
    case Level::caution: return Vantrel::tr("CÂN NHẮC");
    case Level::never: return Vantrel::tr("KHÔNG XOÁ");
    }
    return {};
}

QString serviceLevelName(Level level) {
    if (level == Level::never) return Vantrel::tr("KHÔNG TẮT");
    return levelName(level);
}

QString itemTitle(const QString& foundPath) {
    // A row's Linux place is titled as the row's own path.
    const QString path = tableFormOf(foundPath);
    static const struct {
        const char* relative;
        const char* title;
    } known[] = {
        {"Library/Developer/Xcode/DerivedData", QT_TRANSLATE_NOOP("Vantrel", "Cache build Xcode")},
        {"Library/Developer/Xcode/Archives", QT_TRANSLATE_NOOP("Vantrel", "Bản lưu trữ Xcode")},
        {"Library/Developer/CoreSimulator/Devices", QT_TRANSLATE_NOOP("Vantrel", "Dữ liệu máy ảo iOS")},
        {"Library/Logs", QT_TRANSLATE_NOOP("Vantrel", "Nhật ký ứng dụng")},
    };
    const QString prefix = home() + QLatin1Char('/');
    // The desktop's shared cache folder is titled as itself, not after the row it stands for.
    if (foundPath == prefix + QStringLiteral(".cache")) return Vantrel::tr("Bộ nhớ đệm chung của ứng dụng");
    // The table only marks its titles for translation; the lookup happens here at each call, so
    // the static data holds no translated text.
    for (const auto& row : known)
        if (path == prefix + QString::fromUtf8(row.relative)) return Vantrel::tr(row.title);

    if (path == home() + QStringLiteral("/.Trash") || path.contains(QStringLiteral("/.Trashes/")) ||
        isTrashBinPath(path))
        return Vantrel::tr("Thùng rác");

    const QString name = lastComponent(path);
    // Case is ignored in the test only. A bare cache folder name says little, so the parent is
    // added: "/x/Foo/Caches" ends in "· Foo".
    const QString lower = name.toLower();
    if (lower == QLatin1String("cache") || lower == QLatin1String("caches"))
        return Vantrel::tr("Bộ nhớ đệm") + QStringLiteral(" · ") + lastComponent(parentPath(path));
    return name;
}

QString shownReason(const QString& reason) {
    QString shown = reason;
    shown.remove(QLatin1Char('`'));
    return shown;
}

}  // namespace vantrel

/*
 * Sorts files into kinds by extension and supplies each kind's label and deletion advice. One
 * table holds all of it: fileKindOf searches its extensions, fileKindFromRawValue its raw texts,
 * and the title and advice functions index it directly through info(). The texts are stored
 * untranslated and translated when asked for.
 */
#include "engine/BigFile.h"

#include "core/Tr.h"

#include <QFileInfo>

namespace vantrel {

namespace {
// The raw text serves both as an identifier independent of the interface language and as the
// translation key, so rewording it changes both.
struct KindInfo {
    FileKind kind;
    const char* raw;
    const char* why;
    QStringList extensions;
};
// The entries must stand in the order of the FileKind enum, because info() uses the enum's number
// as the index: archive is 2 and has to be the third entry. The table is built at the first call
// and then shared.
const QList<KindInfo>& kindTable() {
    static const QList<KindInfo> table = {
        {FileKind::video,
         QT_TRANSLATE_NOOP("Vantrel", "Video"),
         QT_TRANSLATE_NOOP("Vantrel", "Video cá nhân — xem lại trước khi xoá (chuyển vào Thùng rác)."),
         {QStringLiteral("mp4"), QStringLiteral("mov"), QStringLiteral("mkv"), QStringLiteral("avi"),
          QStringLiteral("m4v"), QStringLiteral("wmv"), QStringLiteral("flv"), QStringLiteral("webm"),
          QStringLiteral("mpg"), QStringLiteral("mpeg"), QStringLiteral("ts"), QStringLiteral("mts")}},
        {FileKind::installer,
         QT_TRANSLATE_NOOP("Vantrel", "Bộ cài đặt"),
         QT_TRANSLATE_NOOP("Vantrel", "Bộ cài; thường xoá được sau khi đã cài, tải lại được từ nhà phát hành."),
         {QStringLiteral("dmg"), QStringLiteral("pkg"), QStringLiteral("mpkg"), QStringLiteral("xip"),
          // Linux packages and bundles; compared lower-cased, so "AppImage" is "appimage".
          QStringLiteral("deb"), QStringLiteral("rpm"), QStringLiteral("appimage"), QStringLiteral("flatpak"),
          QStringLiteral("flatpakref"), QStringLiteral("snap")}},
        {FileKind::archive,
         QT_TRANSLATE_NOOP("Vantrel", "Nén"),
         QT_TRANSLATE_NOOP("Vantrel", "Tệp nén; kiểm tra đã giải nén/sao lưu chưa trước khi xoá."),
         {QStringLiteral("zip"), QStringLiteral("tar"), QStringLiteral("gz"), QStringLiteral("tgz"),
          QStringLiteral("bz2"), QStringLiteral("xz"), QStringLiteral("7z"), QStringLiteral("rar")}},
        {FileKind::diskImage,
         QT_TRANSLATE_NOOP("Vantrel", "Disk image"),
         QT_TRANSLATE_NOOP("Vantrel", "Ổ đĩa ảo/máy ảo; xoá là mất dữ liệu trong máy ảo — kiểm tra kỹ."),
         {QStringLiteral("iso"), QStringLiteral("vdi"), QStringLiteral("vmdk"), QStringLiteral("raw"),
          QStringLiteral("img"), QStringLiteral("qcow2"), QStringLiteral("vhd"), QStringLiteral("vhdx"),
          QStringLiteral("sparseimage")}},
        {FileKind::other,
         QT_TRANSLATE_NOOP("Vantrel", "Khác"),
         QT_TRANSLATE_NOOP("Vantrel",
                           "Tệp cá nhân — không có quy tắc, hãy tự kiểm tra trước khi xoá (chuyển vào Thùng rác)."),
         {}},
    };
    return table;
}
// There is no range check, so the kind must be one of the enum's values and have its own table
// entry.
const KindInfo& info(FileKind k) { return kindTable()[static_cast<int>(k)]; }
}  // namespace

const QList<FileKind>& allFileKinds() {
    static const QList<FileKind> kinds = {FileKind::video, FileKind::installer, FileKind::archive, FileKind::diskImage,
                                          FileKind::other};
    return kinds;
}

// Decoded as UTF-8 because some raw texts contain Vietnamese letters.
QString fileKindRawValue(FileKind kind) { return QString::fromUtf8(info(kind).raw); }
QString fileKindTitle(FileKind kind) { return Vantrel::tr(info(kind).raw); }
QString fileKindWhy(FileKind kind) { return Vantrel::tr(info(kind).why); }

// Expects the untranslated text, matched exactly and with case. A translated title that differs
// from it gives no kind.
std::optional<FileKind> fileKindFromRawValue(const QString& raw) {
    for (const KindInfo& k : kindTable())
        if (raw == QString::fromUtf8(k.raw)) return k.kind;
    return std::nullopt;
}

FileKind fileKindOf(const QString& path) {
    // The text after the last dot of the last component; a name starting with its only
    // dot (".profile") has no extension.
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers both a name without a dot, where the index is -1, and one whose only dot comes first,
    // at index 0.
    if (dot <= 0) return FileKind::other;
    // Only the last extension counts, in lower case: "Photos.TAR.GZ" gives "gz" and so an archive.
    const QString ext = name.mid(dot + 1).toLower();
    for (const KindInfo& k : kindTable())
        if (k.extensions.contains(ext)) return k.kind;
    // An unlisted extension ends here, since the table's entry for other has no extensions to
    // match.
    return FileKind::other;
}

}  // namespace vantrel

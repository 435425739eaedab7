#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace vantrel {

// The kind of a large file, from its last extension.
enum class FileKind { video, installer, archive, diskImage, other };

const QList<FileKind>& allFileKinds();
QString fileKindRawValue(FileKind kind);  // also the title's translation key
QString fileKindTitle(FileKind kind);
QString fileKindWhy(FileKind kind);
FileKind fileKindOf(const QString& path);
std::optional<FileKind> fileKindFromRawValue(const QString& raw);

// One file found by the large-file search.
struct BigFile {
    QUuid id = QUuid::createUuid();
    QString path;
    qint64 kb = 0;
    std::optional<QDateTime> opened;  // last opened, when known
    bool selected = false;
};

}  // namespace vantrel

#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QtGlobal>

namespace vantrel {

// The date of a file the system gives none for: 1 January of year 1, earlier than any
// real file's date, so such a file sorts after every dated copy of its group.
inline QDateTime distantPast() { return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC); }

// One file found by the duplicate search.
struct DupFile {
    QString path;  // as the walk reported it: the root followed by the names on the way
    qint64 size = 0;
    QDateTime modified;  // the content's modification date, distantPast() when it has none

    const QString& id() const { return path; }
    bool operator==(const DupFile&) const = default;
};

// Files of identical content, the newest first (the copy kept by default). All have the
// same size; the search gives at least two.
struct DupGroup {
    QList<DupFile> files;

    // The newest file's path. A group is never empty.
    const QString& id() const {
        Q_ASSERT(!files.isEmpty());
        return files.first().path;
    }
    // The space the copies beyond the first take.
    qint64 wasted() const { return files.isEmpty() ? 0 : (files.size() - 1) * files.first().size; }
    bool operator==(const DupGroup&) const = default;
};

}  // namespace vantrel

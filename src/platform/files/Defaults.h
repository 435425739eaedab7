#pragma once
#include "platform/files/FileError.h"
#include "platform/tasks/Tasks.h"

#include <QMutex>
#include <QObject>
#include <QVariantMap>
#include <optional>

namespace vantrel::platform {

// The application's settings store: an INI file with registered defaults kept in memory
// (never written). Typed reads accept INI's text forms, since INI reads numbers and
// booleans back as strings and a one-element list as a plain string.
//
// The file follows the rules of every stored file. It is read once, when the store opens;
// changes are kept in memory, where every read sees them at once, and written soon after
// or at once by `sync()`, through a temporary file renamed over the name itself: a link
// at the name is replaced, never written through. Soon after is on the task pool the
// store is given (writeOn), so that the window's thread never waits on the disk, else on
// the store's thread; many changes before a write starts make one write of the last
// values. A file that does not decode, or is too large to read,
// is moved aside as "<name>.unreadable-<time>" and the store starts empty (`keptAside()`
// names it, for the one message that says so). A file that is there but cannot be read is
// never overwritten: every write then fails and says why.
class Defaults : public QObject {
    Q_OBJECT
public:
    static Defaults& shared();
    // A program with a settings file of its own (vantrel-widget) names it before the store
    // is first used: the store then opens that file in place of the application's.
    static void useFile(const QString& iniPath);

    void registerDefaults(const QVariantMap& values);
    bool contains(const QString& key) const;  // stored or registered

    QVariant value(const QString& key) const;     // stored, else registered, else invalid
    long long integer(const QString& key) const;  // absent or unreadable: 0
    bool boolean(const QString& key) const;       // absent: false
    QString string(const QString& key) const;
    QStringList stringList(const QString& key) const;
    QByteArray data(const QString& key) const;  // absent: empty
    bool hasStored(const QString& key) const;

    // Changes the value in memory at once and in the file soon after.
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes the changes not yet written. The error when the file could not be written
    // (the file is left as it was, the changes stay pending, and the next write tries
    // again); none when it was written or nothing was pending. Whether it was asked for
    // here or came on its own after a change, a failed write is also signalled by
    // writeFailed, once until a write succeeds again. Waits for a write in progress: file-
    // system work, never on the window's thread.
    std::optional<FileError> sync();

    // The pool the writes soon after a change run on, from now on; none: the store's
    // thread. Taking the pool away waits for a write on it that has begun, and the changes
    // still waiting are then written on the store's thread. The pool outlives the time it
    // is set; its shutdown waits for a write in flight, so the last change is not lost.
    void writeOn(TaskPool* pool);

    QString fileName() const;

    // The settings file found unusable when the store opened, and the name it was moved to.
    struct KeptAside {
        QString file;
        QString keptAs;
    };
    std::optional<KeptAside> keptAside() const;

    // Tests point the store at a file of their own.
    void reopenForTesting(const QString& iniPath);

Q_SIGNALS:
    void changed(const QString& key);
    // The first write that failed after the store opened or after a write that succeeded:
    // the file it was for and the system's description of the failure. From the writing
    // thread.
    void writeFailed(const QString& file, const QString& reason);

private:
    Defaults();
    void open(const QString& path);  // mutex held
    void scheduleWrite();
    void scheduleOnThread();
    bool startOn(TaskPool& pool);
    void writeScheduled();

    // One write at a time, taken before mutex_: a write holds it while on the disk, and
    // the values only while it copies them, so reads never wait on the disk.
    mutable QMutex writing_;
    mutable QMutex mutex_;
    TaskPool* pool_ = nullptr;  // writing_ and mutex_ both held to change it
    quint64 version_ = 0;       // counts the changes
    QString path_;
    QVariantMap stored_;
    QVariantMap registered_;
    std::optional<FileError> unreadable_;  // the file there could not be read: never write it
    std::optional<KeptAside> keptAside_;
    bool pending_ = false;
    bool writeScheduled_ = false;
    bool failing_ = false;  // the last write failed, and writeFailed said so
};

}  // namespace vantrel::platform

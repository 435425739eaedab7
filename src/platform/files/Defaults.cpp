#include "platform/files/Defaults.h"

#include "platform/files/IniCodec.h"
#include "platform/files/StoredFile.h"
#include "platform/files/StoredFolder.h"
#include "platform/tasks/FileSystemWatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QStandardPaths>
#include <cerrno>
#include <iterator>

namespace vantrel::platform {

namespace {
QString& fileToUse() {
    static QString file;
    return file;
}
}  // namespace

void Defaults::useFile(const QString& iniPath) { fileToUse() = iniPath; }

Defaults& Defaults::shared() {
    static Defaults* instance = [] {
        auto* d = new Defaults();  // lives for the process
        // Its pending writes run on the application's thread, whichever thread came first.
        if (auto* app = QCoreApplication::instance()) d->moveToThread(app->thread());
        return d;
    }();
    return *instance;
}

Defaults::Defaults() {
    QMutexLocker lock(&mutex_);
    open(!fileToUse().isEmpty() ? fileToUse()
                                : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                      QStringLiteral("/Vantrel/Vantrel.ini"));
}

void Defaults::reopenForTesting(const QString& iniPath) {
    // A write that has begun ends first: nothing of the old file is written after this.
    QMutexLocker writing(&writing_);
    QMutexLocker lock(&mutex_);
    registered_.clear();
    open(iniPath);
}

void Defaults::open(const QString& path) {
    path_ = path;
    stored_.clear();
    unreadable_.reset();
    keptAside_.reset();
    pending_ = false;
    failing_ = false;

    const StoredRead read = readStoredFile(path);
    if (read.state == StoredRead::State::missing) return;
    IniDecoded decoded;
    if (read.state == StoredRead::State::read) {
        decoded = decodeIni(read.data);
        if (decoded.state == IniDecoded::State::decoded) {
            stored_ = decoded.values;
            return;
        }
    }
    if (read.tooLarge() || decoded.state == IniDecoded::State::undecodable) {
        if (const std::optional<QString> aside = setStoredFileAside(path)) {
            keptAside_ = KeptAside{path, *aside};
            return;
        }
    }
    // Out of reach for now (no permission, not a regular file, could not be set aside):
    // what it holds may still be wanted, so it is never replaced.
    unreadable_ = read.error ? *read.error : FileError::fromErrno(path, EIO);
}

QString Defaults::fileName() const {
    QMutexLocker lock(&mutex_);
    return path_;
}

std::optional<Defaults::KeptAside> Defaults::keptAside() const {
    QMutexLocker lock(&mutex_);
    return keptAside_;
}

void Defaults::registerDefaults(const QVariantMap& values) {
    QMutexLocker lock(&mutex_);
    for (auto it = values.begin(); it != values.end(); ++it) registered_.insert(it.key(), it.value());
}

bool Defaults::contains(const QString& key) const {
    QMutexLocker lock(&mutex_);
    return stored_.contains(key) || registered_.contains(key);
}

bool Defaults::hasStored(const QString& key) const {
    QMutexLocker lock(&mutex_);
    return stored_.contains(key);
}

QVariant Defaults::value(const QString& key) const {
    QMutexLocker lock(&mutex_);
    if (stored_.contains(key)) return stored_.value(key);
    return registered_.value(key);
}

long long Defaults::integer(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid()) return 0;
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1 : 0;
    const QString s = v.toString().trimmed();
    if (s == QLatin1String("true")) return 1;
    if (s == QLatin1String("false")) return 0;
    bool ok = false;
    const long long n = s.toLongLong(&ok);
    if (ok) return n;
    const double d = s.toDouble(&ok);
    return ok ? static_cast<long long>(d) : 0;
}

bool Defaults::boolean(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString s = v.toString().trimmed().toLower();
    if (s == QLatin1String("true") || s == QLatin1String("yes")) return true;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok && d != 0;
}

QString Defaults::string(const QString& key) const {
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::QStringList) {
        const QStringList l = v.toStringList();
        return l.isEmpty() ? QString() : l.first();
    }
    return v.toString();
}

QStringList Defaults::stringList(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QStringList) return v.toStringList();
    if (v.typeId() == QMetaType::QVariantList) return v.toStringList();
    return {v.toString()};
}

QByteArray Defaults::data(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid()) return {};
    return v.toByteArray();
}

void Defaults::setValue(const QString& key, const QVariant& v) {
    {
        QMutexLocker lock(&mutex_);
        stored_.insert(key, v);
        pending_ = true;
        ++version_;
    }
    scheduleWrite();
    Q_EMIT changed(key);
}

void Defaults::remove(const QString& key) {
    {
        QMutexLocker lock(&mutex_);
        // As in QSettings, a key's removal takes the keys under it ("key/...") too.
        const QString below = key + QLatin1Char('/');
        for (auto it = stored_.begin(); it != stored_.end();)
            it = it.key() == key || it.key().startsWith(below) ? stored_.erase(it) : std::next(it);
        pending_ = true;
        ++version_;
    }
    scheduleWrite();
    Q_EMIT changed(key);
}

// Many changes before the write starts make one write, of the values as they are then.
void Defaults::scheduleWrite() {
    TaskPool* pool = nullptr;
    {
        QMutexLocker lock(&mutex_);
        if (writeScheduled_) return;
        writeScheduled_ = true;
        pool = pool_;
    }
    if (!pool || !startOn(*pool)) scheduleOnThread();
}

bool Defaults::startOn(TaskPool& pool) {
    // The write ignores its stop: once queued it runs, also during the pool's shutdown,
    // which waits for it. A pool already shut down runs nothing.
    return pool.start(std::stop_source(), [this](std::stop_token) { writeScheduled(); }, QThread::LowPriority);
}

void Defaults::scheduleOnThread() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A pool given since this was queued takes the write over.
            TaskPool* pool = nullptr;
            {
                QMutexLocker lock(&mutex_);
                pool = pool_;
            }
            if (!pool || !startOn(*pool)) writeScheduled();
        },
        Qt::QueuedConnection);
}

void Defaults::writeScheduled() {
    {
        QMutexLocker lock(&mutex_);
        writeScheduled_ = false;
    }
    static_cast<void>(sync());
}

void Defaults::writeOn(TaskPool* pool) {
    bool waiting = false;
    {
        QMutexLocker writing(&writing_);
        QMutexLocker lock(&mutex_);
        pool_ = pool;
        // A write queued on the pool being taken away may never run: the store's thread
        // takes the waiting changes over.
        waiting = !pool && pending_;
    }
    if (waiting) scheduleOnThread();
}

std::optional<FileError> Defaults::sync() {
    // Marked even when nothing is pending: it waits for a write in progress, on the disk.
    fileSystemWork(FileSystemWork::storedWrite);
    QMutexLocker writing(&writing_);
    QString path;
    QVariantMap values;
    quint64 version = 0;
    std::optional<FileError> error;
    {
        QMutexLocker lock(&mutex_);
        if (!pending_) return std::nullopt;
        path = path_;
        values = stored_;
        version = version_;
        error = unreadable_;
    }
    if (!error) {
        if (const std::optional<QByteArray> text = encodeIni(values)) {
            // The folder is made when missing, as the first write of a new user needs.
            error = makeStoredFolder(QFileInfo(path).path());
            if (!error) error = writeFileReplacing(path, *text);
        } else {
            error = FileError::fromErrno(path, EIO);
        }
    }
    bool tell = false;
    {
        QMutexLocker lock(&mutex_);
        // A change made while the file was written waits for the next write.
        if (!error && version_ == version) pending_ = false;
        tell = error && !failing_;
        failing_ = error.has_value();
    }
    // Told after the write has let go, so that whoever hears it may write again at once.
    writing.unlock();
    if (tell) Q_EMIT writeFailed(error->path, error->description);
    return error;
}

}  // namespace vantrel::platform

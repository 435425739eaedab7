#pragma once
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <QVariantMap>
#include <memory>

namespace vantrel::platform {

// The application's settings store: an INI file with registered defaults kept in memory
// (never written). Typed reads accept INI's text forms, since INI reads numbers and
// booleans back as strings and a one-element list as a plain string.
class Defaults : public QObject {
    Q_OBJECT
public:
    static Defaults& shared();

    void registerDefaults(const QVariantMap& values);
    bool contains(const QString& key) const;  // stored or registered

    QVariant value(const QString& key) const;     // stored, else registered, else invalid
    long long integer(const QString& key) const;  // absent or unreadable: 0
    bool boolean(const QString& key) const;       // absent: false
    QString string(const QString& key) const;
    QStringList stringList(const QString& key) const;
    QByteArray data(const QString& key) const;  // absent: empty
    bool hasStored(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void sync();

    QString fileName() const;

    // Tests point the store at a file of their own.
    void reopenForTesting(const QString& iniPath);

Q_SIGNALS:
    void changed(const QString& key);

private:
    Defaults();
    mutable QMutex mutex_;
    std::unique_ptr<QSettings> settings_;
    QVariantMap registered_;
};

}  // namespace vantrel::platform

/*
 * Looks a key up in the INI file first and then among the registered values, and converts the
 * result to the type asked for. The typed readers take no lock themselves: they go through
 * value(), which holds the mutex for the lookup and returns a copy. The mutex covers both the
 * settings object and the registered map, and it is not recursive, so no method may call another
 * locking one while holding it.
 */
#include "platform/Defaults.h"

#include <QMetaObject>
#include <QThread>

namespace vantrel::platform {

Defaults& Defaults::shared() {
    static Defaults* instance = new Defaults();  // lives for the process
    return *instance;
}

Defaults::Defaults()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantrel"),
                                            QStringLiteral("Vantrel"))) {}

void Defaults::reopenForTesting(const QString& iniPath) {
    QMutexLocker lock(&mutex_);
    settings_ = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    // Registered values go too, so they must be registered again after the switch.
    registered_.clear();
}

QString Defaults::fileName() const {
    QMutexLocker lock(&mutex_);
    return settings_->fileName();
}

void Defaults::registerDefaults(const QVariantMap& values) {
    QMutexLocker lock(&mutex_);
    // Merges into what is there: a key registered twice takes the later value, and other keys
    // stay.
    for (auto it = values.begin(); it != values.end(); ++it) registered_.insert(it.key(), it.value());
}

bool Defaults::contains(const QString& key) const {
    QMutexLocker lock(&mutex_);
    return settings_->contains(key) || registered_.contains(key);
}

bool Defaults::hasStored(const QString& key) const {
    QMutexLocker lock(&mutex_);
    return settings_->contains(key);
}

QVariant Defaults::value(const QString& key) const {
    QMutexLocker lock(&mutex_);
    // A stored value wins even when it is empty; the registered one counts only when the key is
    // not in the file.
    if (settings_->contains(key)) return settings_->value(key);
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
    // Reached only when the text is no whole number: "2.9" gives 2 and "-2.9" gives -2, as the
    // cast cuts toward zero.
    const double d = s.toDouble(&ok);
    return ok ? static_cast<long long>(d) : 0;
}

bool Defaults::boolean(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // Lower-cased first, so "TRUE" and "Yes" count as true. Other text must be a number other than
    // zero: "0.5" is true, "0" and "on" are false.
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
        // A list is reduced to its first item, and an empty list to a null string.
        return l.isEmpty() ? QString() : l.first();
    }
    return v.toString();
}

QStringList Defaults::stringList(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid()) return {};
    if (v.typeId() == QMetaType::QStringList) return v.toStringList();
    if (v.typeId() == QMetaType::QVariantList) return v.toStringList();
    // A plain value becomes a list of one, so a stored empty string gives one empty item, unlike
    // an absent key, which gives no items.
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
        settings_->setValue(key, v);
    }
    // Emitted after the lock is released, because a directly connected slot that reads a setting
    // would otherwise deadlock. It is sent even when the value did not change.
    Q_EMIT changed(key);
}

void Defaults::remove(const QString& key) {
    {
        QMutexLocker lock(&mutex_);
        // QSettings also removes the keys nested under this one, while the signal names just this
        // key. Later reads fall back to the registered value.
        settings_->remove(key);
    }
    Q_EMIT changed(key);
}

void Defaults::sync() {
    QMutexLocker lock(&mutex_);
    settings_->sync();
}

}  // namespace vantrel::platform

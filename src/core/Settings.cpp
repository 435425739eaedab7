/*
 * Applies the key table to the store's defaults and to boolean reads, and builds names for values
 * set aside.
 */
#include "core/Settings.h"

#include "platform/files/Defaults.h"

#include <QVariantMap>

namespace vantrel::settings {

void registerDefaults() {
    QVariantMap values;
    for (const Key* key : all())
        if (key->registered) values.insert(key->name, key->fallback);
    platform::Defaults::shared().registerDefaults(values);
}

QString keptAsideName(const Key& key, const QDateTime& when, int attempt) {
    // Converted to UTC first, because the Z in the format is a quoted literal that does not follow
    // the date's own zone.
    QString name =
        key.name + QStringLiteral(".unreadable-") + when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    if (attempt > 1) name += QLatin1Char('-') + QString::number(attempt);
    return name;
}

bool boolean(const Key& key) {
    const auto& d = platform::Defaults::shared();
    // An unregistered key has no default in the store, so its fallback, such as true for
    // mapTreemap, has to come from the key.
    return d.contains(key.name) ? d.boolean(key.name) : key.fallback.toBool();
}

}  // namespace vantrel::settings

/*
 * Reads and writes the widget's position and size under two keys of one settings store, checking
 * stored values on the way in so that callers get either a usable value or nothing.
 */
#include "WidgetPlace.h"

#include "platform/files/Defaults.h"

#include <QGuiApplication>
#include <QScreen>

namespace vantrel::widget {

namespace {
const QString placeKey = QStringLiteral("place");
const QString familyKey = QStringLiteral("family");
}  // namespace

std::optional<QPoint> storedPlace(const platform::Defaults& settings) {
    const QVariant value = settings.value(placeKey);
    if (!value.canConvert<QPoint>()) return std::nullopt;
    const QPoint place = value.toPoint();
    // screenAt gives null for a point outside every screen, where the window would open out of
    // sight.
    if (!QGuiApplication::screenAt(place)) return std::nullopt;
    return place;
}

void storePlace(platform::Defaults& settings, QPoint place) { settings.setValue(placeKey, place); }

std::optional<Family> storedFamily(const platform::Defaults& settings) {
    return familyNamed(settings.string(familyKey));
}

void storeFamily(platform::Defaults& settings, Family family) {
    // These spellings must match familyNames, which storedFamily looks them up in.
    settings.setValue(familyKey, family == Family::small ? QStringLiteral("small") : QStringLiteral("medium"));
}

}  // namespace vantrel::widget

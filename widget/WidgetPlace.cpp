#include "WidgetPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace vantrel::widget {

namespace {
const QString placeKey = QStringLiteral("place");
const QString familyKey = QStringLiteral("family");
}  // namespace

std::optional<QPoint> storedPlace(const QSettings& settings) {
    const QVariant value = settings.value(placeKey);
    if (!value.canConvert<QPoint>()) return std::nullopt;
    const QPoint place = value.toPoint();
    if (!QGuiApplication::screenAt(place)) return std::nullopt;
    return place;
}

void storePlace(QSettings& settings, QPoint place) { settings.setValue(placeKey, place); }

std::optional<Family> storedFamily(const QSettings& settings) {
    return familyNamed(settings.value(familyKey).toString());
}

void storeFamily(QSettings& settings, Family family) {
    settings.setValue(familyKey, family == Family::small ? QStringLiteral("small") : QStringLiteral("medium"));
}

}  // namespace vantrel::widget

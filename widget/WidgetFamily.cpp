/*
 * Maps size names to sizes by their index in familyNames, so that array and the enum must keep the
 * same order.
 */
#include "WidgetFamily.h"

namespace vantrel::widget {

std::optional<Family> familyNamed(const QString& name) {
    for (std::size_t i = 0; i < std::size(familyNames); ++i)
        if (name == QLatin1String(familyNames[i])) return Family(i);
    return std::nullopt;
}

QSize familySize(Family family) { return family == Family::small ? QSize(170, 170) : QSize(364, 170); }

}  // namespace vantrel::widget

#include "WidgetFamily.h"

namespace vantrel::widget {

std::optional<Family> familyNamed(const QString& name) {
    if (name == QLatin1String("small")) return Family::small;
    if (name == QLatin1String("medium")) return Family::medium;
    return std::nullopt;
}

QSize familySize(Family family) { return family == Family::small ? QSize(170, 170) : QSize(364, 170); }

}  // namespace vantrel::widget

#pragma once
#include "kit/Theme.h"

#include <QRectF>
#include <optional>

class QPainter;

namespace vantrel {

// A part the optimizer's rows draw themselves: the status dot of a unit.

// A 9-point dot in `fill` (none: hollow), ringed in grey.
void paintStatusDot(QPainter& painter, const QRectF& rect, std::optional<Theme::Color> fill, bool dark);

}  // namespace vantrel

#pragma once
#include "WidgetFamily.h"

#include <QPoint>
#include <optional>

namespace vantrel::platform {
class Defaults;
}

namespace vantrel::widget {

// What the widget remembers in its own settings store (none of the application's): where
// the user put it and the size chosen in its menu.

// The place stored, when it is a point on one of the screens now attached (a screen taken
// away since, or a damaged entry, gives nothing).
std::optional<QPoint> storedPlace(const platform::Defaults& settings);
void storePlace(platform::Defaults& settings, QPoint place);

// The size stored; nothing when none was chosen yet or the entry names no size.
std::optional<Family> storedFamily(const platform::Defaults& settings);
void storeFamily(platform::Defaults& settings, Family family);

}  // namespace vantrel::widget

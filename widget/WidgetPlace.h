#pragma once
#include "WidgetFamily.h"

#include <QPoint>
#include <optional>

class QSettings;

namespace vantrel::widget {

// What the widget remembers in its own settings (none of the application's): where the
// user put it and the size chosen in its menu.

// The place stored, when it is a point on one of the screens now attached (a screen taken
// away since, or a damaged entry, gives nothing).
std::optional<QPoint> storedPlace(const QSettings& settings);
void storePlace(QSettings& settings, QPoint place);

// The size stored; nothing when none was chosen yet or the entry names no size.
std::optional<Family> storedFamily(const QSettings& settings);
void storeFamily(QSettings& settings, Family family);

}  // namespace vantrel::widget

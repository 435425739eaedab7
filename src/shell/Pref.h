#pragma once
#include "core/Settings.h"

#include <QString>

namespace vantrel {

// The background alerts' keys under their short names, as references to the settings
// table's entries: the table is the only place that spells a key or its default.
namespace Pref {

inline const QString& alertDiskOn = settings::alertDiskOn.name;
inline const QString& alertTempOn = settings::alertTempOn.name;
inline const QString& diskYellowPct = settings::diskYellowPct.name;
inline const QString& diskRedPct = settings::diskRedPct.name;
inline const QString& diskRedGB = settings::diskRedGB.name;
inline const QString& tempYellow = settings::tempYellow.name;
inline const QString& tempRed = settings::tempRed.name;
inline const QString& alertTrashOn = settings::alertTrashOn.name;
inline const QString& trashGB = settings::trashGB.name;
inline const QString& remindOn = settings::remindOn.name;
inline const QString& remindDays = settings::remindDays.name;

// Registers the table's defaults with the settings store ("register" itself is a
// reserved word in C++).
inline void registerDefaults() { settings::registerDefaults(); }

}  // namespace Pref

}  // namespace vantrel

#pragma once
#include <QString>

namespace vantrel {

// The eleven settings of the background alerts and their registered defaults. The
// defaults live only in memory, so every reader sees them from the first launch on and
// nothing is written until the user changes a value.
namespace Pref {

inline const QString alertDiskOn = QStringLiteral("alertDiskOn");
inline const QString alertTempOn = QStringLiteral("alertTempOn");
inline const QString diskYellowPct = QStringLiteral("diskYellowPct");
inline const QString diskRedPct = QStringLiteral("diskRedPct");
inline const QString diskRedGB = QStringLiteral("diskRedGB");
inline const QString tempYellow = QStringLiteral("tempYellow");
inline const QString tempRed = QStringLiteral("tempRed");
inline const QString alertTrashOn = QStringLiteral("alertTrashOn");
inline const QString trashGB = QStringLiteral("trashGB");
inline const QString remindOn = QStringLiteral("remindOn");
inline const QString remindDays = QStringLiteral("remindDays");

// Registers the defaults with the settings store; called once at launch, before any
// reader runs. ("register" itself is a reserved word in C++.)
void registerDefaults();

}  // namespace Pref

}  // namespace vantrel

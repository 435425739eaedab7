/*
 * Hands the shared settings store one map of fallback values for the background alerts, under the
 * key names that Pref.h takes from the settings table.
 */
#include "shell/Pref.h"

#include "platform/Defaults.h"

#include <QVariantMap>

namespace vantrel {

namespace Pref {

void registerDefaults() {
    platform::Defaults::shared().registerDefaults(QVariantMap{
        {alertDiskOn, true},
        {alertTempOn, true},
        {diskYellowPct, 15},
        {diskRedPct, 5},
        {diskRedGB, 10},
        {tempYellow, 80},
        {tempRed, 90},
        {alertTrashOn, true},
        {trashGB, 2},
        {remindOn, true},
        {remindDays, 30},
    });
}

}  // namespace Pref

}  // namespace vantrel

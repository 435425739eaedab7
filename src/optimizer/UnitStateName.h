#pragma once
#include <QString>

namespace vantrel {

// The pill word of a unit state that has no switch: "static" is "TĨNH", "generated"
// "TỰ SINH", "masked" "ĐÃ CHẶN", …; a "-runtime" form (this boot only) is named as its
// plain form. A state this program does not know is shown in capitals as given.
QString unitStateName(const QString& state);

}  // namespace vantrel

/*
 * Reads the environment again at each call; an empty value counts as unset.
 */
#include "platform/entry/StartReport.h"

#include <QtGlobal>

namespace vantrel::platform {

bool reportsFirstFrame() { return !qEnvironmentVariableIsEmpty("VANTREL_REPORT_FIRST_FRAME"); }

}  // namespace vantrel::platform

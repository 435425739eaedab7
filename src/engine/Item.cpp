/*
 * Both values are worked out from the path at each call.
 */
#include "engine/Item.h"

#include "core/Home.h"
#include "engine/CleanGroup.h"

namespace vantrel {

QString Item::display() const { return displayPath(path); }
CleanGroup Item::group() const { return cleanGroupOf(path); }

}  // namespace vantrel

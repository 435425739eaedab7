#include "engine/Item.h"

#include "engine/CleanGroup.h"
#include "engine/Home.h"

QString Item::display() const { return displayPath(path); }
CleanGroup Item::group() const { return cleanGroupOf(path); }

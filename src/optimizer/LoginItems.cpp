/*
 * Copies the platform's autostart entries in their order, giving each a random id and leaving the
 * error unset.
 */
#include "optimizer/LoginItems.h"

#include "platform/desktop/AutostartItems.h"

namespace vantrel {

LoginItemsLoad loadLoginItems() {
    LoginItemsLoad load;
    for (const platform::AutostartItem& item : platform::autostartItems())
        load.items << LoginItem{QUuid::createUuid(), item.file, item.name, item.path, item.icon};
    return load;
}

}  // namespace vantrel

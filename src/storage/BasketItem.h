#pragma once
#include <QString>

namespace vantrel {

// A path collected for removal later, with its size in KB when it was added. Also the
// entry type handed to the trash routine.
struct BasketItem {
    QString path;
    qint64 kb = 0;
    bool operator==(const BasketItem&) const = default;
};

}  // namespace vantrel

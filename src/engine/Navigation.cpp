#include "engine/Navigation.h"

#include "core/Assign.h"

namespace vantrel {

void Navigation::setPage(Page p) {
    if (assign(page_, p)) Q_EMIT changed();
}

void Navigation::setSimpleStep(SimpleStep s) {
    if (assign(simpleStep_, s)) Q_EMIT changed();
}

}  // namespace vantrel

/*
 * Changes the two progress values and emits changed() only when assign() reports a difference.
 */
#include "engine/Relocation.h"

#include "core/Assign.h"

namespace vantrel {

void Relocation::setRelocating(bool on) {
    if (assign(relocating_, on)) Q_EMIT changed();
}

void Relocation::setStatus(const QString& text) {
    if (assign(status_, text)) Q_EMIT changed();
}

}  // namespace vantrel

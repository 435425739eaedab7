/*
 * Passes deletion on to the platform layer and adds up the sizes of the paths a removal keeps.
 */
#include "engine/RemoveContents.h"

#include "core/Sizes.h"

#include "storage/MeasureDisk.h"
#include "platform/files/NativeName.h"

namespace vantrel {

std::optional<platform::FileError> removeContents(const QString& folder, const QList<QByteArray>& keeping,
                                                  const RemovalErrorHandler& onError, std::stop_token stop) {
    return platform::removeContents(folder, keeping, onError, std::move(stop));
}

KeptSize measureKept(const QList<QByteArray>& kept, std::stop_token stop) {
    KeptSize out;
    for (const QByteArray& native : kept) {
        // Only a name with an exact text form can be measured; others are counted, so the caller
        // knows the sum is incomplete.
        if (const auto path = platform::exactText(native))
            out.kb = addSizes(out.kb, measureDisk(*path, stop).kb);
        else
            out.unmeasured += 1;
    }
    return out;
}

}  // namespace vantrel

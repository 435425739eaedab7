/*
 * The label is returned as given; only the two fallback texts go through Vantrel::tr.
 */
#include "core/DiskName.h"

#include "core/Tr.h"

namespace vantrel {

QString homeDiskName(const QString& label, const QString& mountPoint) {
    if (!label.isEmpty()) return label;
    if (mountPoint.isEmpty()) return Vantrel::tr("Ổ chính");
    return Vantrel::tr("Ổ chính (%1)").arg(mountPoint);
}

}  // namespace vantrel

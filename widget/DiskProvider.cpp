/*
 * Serves either the sample entry or a fresh call of the stored reader, keeping no result between
 * calls.
 */
#include "DiskProvider.h"

namespace vantrel::widget {

DiskEntry DiskProvider::placeholder() const { return sampleDiskEntry(); }

DiskEntry DiskProvider::snapshot(bool preview) const { return preview ? sampleDiskEntry() : read_(); }

DiskTimeline DiskProvider::timeline(const QDateTime& now) const {
    return DiskTimeline{{read_()}, now.addSecs(reloadSeconds)};
}

}  // namespace vantrel::widget

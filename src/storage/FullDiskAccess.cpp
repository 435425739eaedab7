/*
 * Builds the note on the first call and returns that same string afterwards.
 */
#include "storage/FullDiskAccess.h"

#include "core/Tr.h"

namespace vantrel {

const QString& fdaNote() {
    static const QString note = Vantrel::tr("có thể cần cấp Full Disk Access");
    return note;
}

}  // namespace vantrel

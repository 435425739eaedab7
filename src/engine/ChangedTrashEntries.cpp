/*
 * Explains why a trash bin that was asked about still holds its entries.
 */
#include "engine/ChangedTrashEntries.h"

#include "core/Home.h"
#include "core/Tr.h"

namespace vantrel {

std::optional<QString> changedTrashEntriesLine(const TrashBinContents& listed, qint64 creditedKB, bool failed) {
    // With a listed size below 1 KB, a credit of 0 cannot show that the entries stayed, so nothing
    // is claimed.
    if (failed || listed.error || listed.entries.isEmpty() || listed.kb < 1 || creditedKB > 0) return std::nullopt;
    return displayPath(listed.path) + QStringLiteral(" — ") +
           Vantrel::tr("các mục đã đếm đều đã thay đổi kể từ lúc hỏi (được lấy lại, đổi tên hoặc thay bằng tệp khác) "
                       "nên được giữ nguyên");
}

}  // namespace vantrel

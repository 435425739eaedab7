/*
 * Turns a run's result into one message, testing stopped, timedOut and tooLong before the tool's
 * own output is considered.
 */
#include "apps/ToolFailure.h"

#include "core/Tr.h"

namespace vantrel {

QString toolFailureText(const QString& tool, const platform::RawProcessResult& run) {
    if (run.stopped) return Vantrel::tr("%1 đã bị dừng trước khi xong.").arg(tool);
    if (run.timedOut) return Vantrel::tr("%1 không trả lời kịp thời gian cho phép nên đã bị dừng.").arg(tool);
    if (run.tooLong) return Vantrel::tr("%1 in ra quá nhiều nội dung nên đã bị dừng.").arg(tool);
    const QString said = QString::fromUtf8(run.output).trimmed();
    // Status -1 alone is not enough: if anything was printed, that text is returned instead.
    if (run.status == -1 && said.isEmpty()) return Vantrel::tr("Không chạy được %1.").arg(tool);
    return said;
}

}  // namespace vantrel

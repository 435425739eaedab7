#include "engine/BigFileSearch.h"

#include "core/Home.h"
#include "platform/FileFacts.h"
#include "platform/NativeName.h"
#include "platform/Process.h"

#include <algorithm>

namespace vantrel {

BigFileSearch findBigFiles(int minMB, std::stop_token stop) {
    BigFileSearch out;
    const QString& h = home();
    // Paths are NUL-separated, so a file name holding a line feed stays one path.
    const QStringList args = {
        h,
        QStringLiteral("-path"),
        h + QStringLiteral("/Library"),
        QStringLiteral("-prune"),
        QStringLiteral("-o"),
        QStringLiteral("-type"),
        QStringLiteral("f"),
        QStringLiteral("-size"),
        QStringLiteral("+") + QString::number(static_cast<qint64>(minMB) * 1'000'000) + QStringLiteral("c"),
        QStringLiteral("-print0")};
    const platform::RawProcessResult r = platform::runRaw(platform::toolPath(QStringLiteral("find")), args,
                                                          platform::RunOptions{true, platform::defaultTimeLimit, stop});
    if (r.status == -1) return out;
    out.started = true;
    out.exitStatus = r.status;
    for (const QByteArray& raw : r.output.split('\0')) {
        if (raw.isEmpty()) continue;
        const auto path = platform::exactText(raw);
        if (!path) {
            out.skippedNames += 1;
            continue;
        }
        BigFile f;
        f.path = *path;
        if (const auto facts = platform::resolvedFactsOf(raw)) {
            f.kb = facts->size / 1024;
            f.opened = QDateTime::fromSecsSinceEpoch(facts->accessedSecs, Qt::UTC);
        }
        out.files << f;
    }
    std::stable_sort(out.files.begin(), out.files.end(),
                     [](const BigFile& a, const BigFile& b) { return a.kb > b.kb; });
    return out;
}

}  // namespace vantrel

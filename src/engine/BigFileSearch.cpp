#include "engine/BigFileSearch.h"

#include "core/Home.h"
#include "engine/TrashBinPaths.h"
#include "platform/FileFacts.h"
#include "platform/NativeName.h"
#include "platform/Process.h"

#include <algorithm>

namespace vantrel {

namespace {

// A path as find's -path pattern matching that path alone: its wildcard characters escaped.
QString findPattern(const QString& path) {
    QString out;
    for (const QChar c : path) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

}  // namespace

BigFileSearch findBigFiles(int minMB, std::stop_token stop) {
    BigFileSearch out;
    const QString& h = home();
    // The Library and the trash folders (the home trash, and a volume's trash should one
    // lie under the home folder) are not entered: a file in the Trash is not one to trash.
    QStringList args = {h};
    for (const QString& skipped : QStringList{h + QStringLiteral("/Library")} + trashBinPaths())
        args << QStringLiteral("-path") << findPattern(skipped) << QStringLiteral("-prune") << QStringLiteral("-o");
    // Paths are NUL-separated, so a file name holding a line feed stays one path.
    args << QStringLiteral("-type") << QStringLiteral("f") << QStringLiteral("-size")
         << QStringLiteral("+") + QString::number(static_cast<qint64>(minMB) * 1'000'000) + QStringLiteral("c")
         << QStringLiteral("-print0");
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

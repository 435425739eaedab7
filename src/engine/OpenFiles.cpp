#include "engine/OpenFiles.h"

#include "core/Nesting.h"
#include "engine/TempFolders.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"
#include "platform/processes/Process.h"

#include <QFile>

namespace vantrel {

namespace {

// The tool's output split at line feeds, empty lines dropped. Each line is decoded on
// its own, so one file name that is not valid UTF-8 cannot blank the whole list. `complete`
// turns false when the tool did not run to its end.
QList<QByteArray> outputLines(const QString& tool, const QStringList& args, std::stop_token stop, bool& complete) {
    platform::RunOptions options;
    options.timeLimit = std::chrono::minutes(1);
    options.stop = std::move(stop);
    const platform::RawProcessResult result = platform::runRaw(platform::toolPath(tool), args, options);
    if (result.status < 0) complete = false;
    QList<QByteArray> lines = result.output.split('\n');
    lines.removeIf([](const QByteArray& l) { return l.isEmpty(); });
    return lines;
}

// Whether the item's modification time lies after the cut-off (nanosecond precision).
bool modifiedAfter(const QString& path, qint64 cutoffMs) {
    const auto facts = platform::factsOf(path);
    return facts && facts->modifiedNs > cutoffMs * 1'000'000;
}

}  // namespace

OpenFileSnapshot openFileSnapshot(std::stop_token stop) {
    OpenFileSnapshot s;
    // Name lines of open files read "n/path"; process, descriptor and other name lines
    // are skipped. The exit status says nothing useful (lsof exits 1 on any warning).
    for (const QByteArray& line :
         outputLines(QStringLiteral("lsof"),
                     {QStringLiteral("-b"), QStringLiteral("-w"), QStringLiteral("-nP"), QStringLiteral("-Fn")}, stop,
                     s.complete))
        if (line.startsWith("n/")) s.files << QFile::decodeName(line.mid(1));
    for (const QByteArray& line :
         outputLines(QStringLiteral("ps"), {QStringLiteral("-Awwo"), QStringLiteral("command=")}, stop, s.complete))
        s.commands << QFile::decodeName(line);
    return s;
}

bool dirInUse(const QString& path, const OpenFileSnapshot& snapshot) {
    if (!snapshot.complete) return true;
    for (const QString& f : snapshot.files)
        if (isAtOrInside(f, path)) return true;

    // A command line may name the folder through the unresolved form of the shared folder.
    QString shortForm = path;
    const QString resolvedTmp = sharedTmpFolder(), shortTmp = sharedTmpShortForm();
    if (resolvedTmp != shortTmp) shortForm.replace(resolvedTmp, shortTmp);
    for (const QString& c : snapshot.commands)
        if (c.contains(path) || c.contains(shortForm)) return true;

    const qint64 cutoffMs = platform::now().toMSecsSinceEpoch() - 900'000;
    for (const char* suffix : {"", "/Build", "/Build/Products", "/Logs/Build"})
        if (modifiedAfter(path + QLatin1String(suffix), cutoffMs)) return true;
    return false;
}

}  // namespace vantrel

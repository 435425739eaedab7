#include "storage/MeasureDisk.h"

#include "platform/files/DiskUsage.h"
#include "platform/processes/Process.h"

#include <QFile>

#include <limits>

namespace vantrel {

namespace {

// A whole piece of optional sign and decimal digits that fits in 64 bits.
std::optional<qint64> decimal(QStringView piece) {
    qsizetype i = 0;
    bool negative = false;
    if (i < piece.size() && (piece[i] == QLatin1Char('+') || piece[i] == QLatin1Char('-'))) {
        negative = piece[i] == QLatin1Char('-');
        ++i;
    }
    if (i == piece.size()) return std::nullopt;
    qint64 value = 0;
    for (; i < piece.size(); ++i) {
        const char16_t c = piece[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        const int digit = c - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// The line up to its first tab or space, leading ones skipped.
QStringView firstPiece(QStringView line) {
    const auto blank = [](QChar c) { return c == QLatin1Char('\t') || c == QLatin1Char(' '); };
    qsizetype start = 0;
    while (start < line.size() && blank(line[start])) ++start;
    qsizetype end = start;
    while (end < line.size() && !blank(line[end])) ++end;
    return line.mid(start, end - start);
}

}  // namespace

DiskMeasurement measureDisk(const QString& path) { return measureDisk(path, std::stop_token()); }

DiskMeasurement measureDisk(const QString& path, std::stop_token stop) {
    return fromUsage(platform::measureUsage(usageRequest(QFile::encodeName(path)), std::move(stop)).root.usage);
}

DiskMeasurement measureDisk(const QString& path, std::stop_token stop, const BlockersFound& found) {
    if (!found) return measureDisk(path, std::move(stop));
    platform::UsageRequest request = usageRequest(QFile::encodeName(path));
    request.root.blockers = true;
    const platform::UsageResult r = platform::measureUsage(request, stop);
    if (!stop.stop_requested()) found(path, r.root.blockers);
    return fromUsage(r.root.usage);
}

platform::UsageRequest usageRequest(const QByteArray& nativePath) {
    platform::UsageRequest request;
    request.root.path = nativePath;
    request.toleratedErrorPart = QByteArrayLiteral("/Library/Keychains");
    return request;
}

DiskMeasurement measureDiskByDu(const QString& path, std::stop_token stop) {
    const QString du = platform::toolPath(QStringLiteral("du"));
    platform::RunOptions options;
    options.stop = std::move(stop);
    const platform::ProcessResult r = platform::run(du, {QStringLiteral("-skx"), path}, options);
    // Not started, stopped or out of time: nothing to say about the size.
    if (r.status == -1) return {};

    // du names itself at the start of its error lines: "du:" or, when started by its
    // full path, that path.
    const QString ownPrefix = du + QLatin1Char(':');
    std::optional<qint64> kb;
    int errorLines = 0;
    bool onlyKeychains = true;
    for (const QString& line : r.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!kb) kb = decimal(firstPiece(line));
        if (line.startsWith(QLatin1String("du:")) || line.startsWith(ownPrefix)) {
            ++errorLines;
            if (!line.contains(QLatin1String("/Library/Keychains"))) onlyKeychains = false;
        }
    }
    if (!kb) return {};
    // Keychain folders are unreadable by design; they alone do not make a size incomplete.
    const bool complete = r.status == 0 || (errorLines > 0 && onlyKeychains);
    return {*kb, complete};
}

}  // namespace vantrel

/*
 * Turns the kernel's swap table into SwapArea values: swapAreas() reads the text and
 * parseSwapAreas() checks and converts it line by line, without touching the file system.
 */
#include "platform/system/SwapAreas.h"

#include "platform/entry/OctalEscapes.h"
#include "platform/system/KernelFile.h"
#include "platform/system/KernelNumbers.h"
#include "platform/system/SystemPaths.h"

#include <QFile>
#include <limits>

namespace vantrel::platform {

namespace {

// No size a kernel reports: 16 PiB in KB, which also keeps the bytes within qint64.
constexpr qint64 largestKB = qint64(1) << 44;

}  // namespace

QList<SwapArea> parseSwapAreas(const QByteArray& text) {
    QList<SwapArea> areas;
    for (const QByteArray& line : text.split('\n')) {
        // Filename Type Size Used Priority
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The header fails here because its first word has no leading slash, and the empty piece
        // after the last newline because it is a single field.
        if (fields.size() != 5 || !fields[0].startsWith('/')) continue;
        const std::optional<qint64> sizeKB = boundedInteger(fields[2], 0, largestKB);
        const std::optional<qint64> usedKB = boundedInteger(fields[3], 0, largestKB);
        // The priority may be negative. It is checked only as a sign of a whole line and is not
        // kept.
        const std::optional<qint64> priority =
            boundedInteger(fields[4], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        if (!sizeKB || !usedKB || !priority || *usedKB > *sizeKB) continue;
        // Unescaping has to follow the split: \040 becomes a space, which would otherwise add a
        // field.
        const QByteArray name = QByteArray::fromStdString(plain::unescapeOctal(fields[0].toStdString()));
        areas << SwapArea{QFile::decodeName(name), fields[1] == "file", *sizeKB * 1024, *usedKB * 1024};
    }
    return areas;
}

QList<SwapArea> swapAreas() {
    const std::optional<QByteArray> text = readKernelFile(procRoot() + QStringLiteral("/swaps"));
    return text ? parseSwapAreas(*text) : QList<SwapArea>{};
}

}  // namespace vantrel::platform

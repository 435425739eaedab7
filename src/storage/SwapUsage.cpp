#include "storage/SwapUsage.h"

#include "platform/system/SystemPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace vantrel {

namespace {

struct SwapArea {
    QByteArray name;  // device or file, with /proc's escapes
    qint64 size = 0;  // bytes
    qint64 used = 0;  // bytes
};

// /proc/swaps: a header line, then one line per swap area whose first field is its
// device or file and whose last four fields are type, size and used space in KB, and
// priority.
QList<SwapArea> swapAreas() {
    QFile f(platform::procRoot() + QStringLiteral("/swaps"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    QList<SwapArea> areas;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 5) continue;
        bool okSize = false, okUsed = false;
        const qint64 sizeKB = fields[fields.size() - 3].toLongLong(&okSize);
        const qint64 usedKB = fields[fields.size() - 2].toLongLong(&okUsed);
        if (!okSize || !okUsed || sizeKB < 0 || usedKB < 0) continue;
        areas << SwapArea{fields[0], sizeKB * 1024, usedKB * 1024};
    }
    return areas;
}

bool inMemory(const SwapArea& area) {
    return QFileInfo(QFile::decodeName(area.name)).fileName().startsWith(QLatin1String("zram"));
}

}  // namespace

SwapUsage swapUsage() {
    SwapUsage usage;
    for (const SwapArea& a : swapAreas()) {
        usage.total += a.size;
        usage.used += a.used;
    }
    return usage;
}

qint64 diskSwapInUse() {
    qint64 used = 0;
    for (const SwapArea& a : swapAreas())
        if (!inMemory(a)) used += a.used;
    return used;
}

}  // namespace vantrel

#include "engine/SwapUsage.h"

#include "platform/SystemPaths.h"

#include <QFile>

namespace vantrel {

// /proc/swaps: a header line, then one line per swap area whose last four fields are
// type, size and used space in KB, and priority.
SwapUsage swapUsage() {
    QFile f(platform::procRoot() + QStringLiteral("/swaps"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> lines = f.readAll().split('\n');
    SwapUsage usage;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 5) continue;
        bool okSize = false, okUsed = false;
        const qint64 sizeKB = fields[fields.size() - 3].toLongLong(&okSize);
        const qint64 usedKB = fields[fields.size() - 2].toLongLong(&okUsed);
        if (!okSize || !okUsed || sizeKB < 0 || usedKB < 0) continue;
        usage.total += sizeKB * 1024;
        usage.used += usedKB * 1024;
    }
    return usage;
}

}  // namespace vantrel

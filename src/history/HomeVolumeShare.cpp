#include "history/HomeVolumeShare.h"

#include "core/Sizes.h"
#include "engine/CleanGroup.h"
#include "storage/VolumeProbes.h"
#include "platform/system/SystemPaths.h"

#include <QFile>

#include <limits>

namespace vantrel {

namespace {

// /proc/swaps writes a space, tab, line feed or backslash of a name as "\ooo".
QString unescapeOctal(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code < 256) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

}  // namespace

QList<SwapArea> parseSwapAreas(const QByteArray& text) {
    QList<SwapArea> areas;
    const QList<QByteArray> lines = text.split('\n');
    // The first line is the header: Filename Type Size Used Priority.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() != 5) continue;  // a name with a space is escaped, so five fields
        bool ok = false;
        const qint64 sizeKB = fields[2].toLongLong(&ok);
        if (!ok || sizeKB < 0 || sizeKB > std::numeric_limits<qint64>::max() / 1024) continue;
        areas << SwapArea{unescapeOctal(fields[0]), fields[1] == "file", sizeKB * 1024};
    }
    return areas;
}

qint64 homeSwapFileBytes(std::stop_token stop) {
    QFile f(platform::procRoot() + QStringLiteral("/swaps"));
    if (stop.stop_requested() || !f.open(QIODevice::ReadOnly)) return 0;
    qint64 total = 0;
    for (const SwapArea& a : parseSwapAreas(f.readAll())) {
        if (stop.stop_requested()) break;
        if (a.isFile && vantrel::onHomeVolume(a.path)) total = addSizes(total, a.sizeBytes);
    }
    return total;
}

QSet<QString> pathsOnHomeVolume(const QStringList& paths, std::stop_token stop) {
    QSet<QString> on;
    for (const QString& p : paths) {
        if (stop.stop_requested()) break;
        if (vantrel::onHomeVolume(p)) on.insert(p);
    }
    return on;
}

LevelKB homeVolumeLevelKB(const QList<Item>& items, const QHash<QString, qint64>& attributed,
                          const QSet<QString>& onHome) {
    LevelKB kb;
    for (const Item& it : items) {
        if (!onHome.contains(it.path)) continue;
        const qint64 size = attributed.value(it.path, 0);
        switch (it.level) {
        case Level::safe:
            kb.safe = addSizes(kb.safe, size);
            if (inTrashGroup(it.path)) kb.safeTrash = addSizes(kb.safeTrash, size);
            break;
        case Level::caution: kb.caution = addSizes(kb.caution, size); break;
        case Level::never: kb.never = addSizes(kb.never, size); break;
        }
    }
    return kb;
}

}  // namespace vantrel

#include "history/HistoryFile.h"

#include <QFile>
#include <QJsonValue>
#include <QSaveFile>

namespace vantrel {

std::optional<QByteArray> readWholeFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return data;
}

bool writeAtomically(const QString& path, const QByteArray& data) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(data) != data.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

std::optional<qint64> jsonInteger(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    // toInteger answers its fallback for values that are not whole or do not fit; two
    // different fallbacks tell that apart from a stored value equal to one of them.
    const qint64 a = v.toInteger(0), b = v.toInteger(1);
    if (a != b) return std::nullopt;
    return a;
}

}  // namespace vantrel

#include "history/HistoryFile.h"

#include "platform/StoredFile.h"

#include <QJsonValue>

namespace vantrel {

std::optional<QByteArray> readWholeFile(const QString& path) {
    const platform::StoredRead r = platform::readStoredFile(path);
    if (r.state != platform::StoredRead::State::read) return std::nullopt;
    return r.data;
}

bool writeAtomically(const QString& path, const QByteArray& data) {
    return !platform::writeFileReplacing(path, data).has_value();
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

/*
 * Decodes a native name and encodes it back, giving the text only when the bytes match exactly.
 */
#include "platform/files/NativeName.h"

#include <QFile>

namespace vantrel::platform {

bool roundTrips(const QByteArray& native) { return exactText(native).has_value(); }

std::optional<QString> exactText(const QByteArray& native) {
    QString text = QFile::decodeName(native);
    if (QFile::encodeName(text) != native) return std::nullopt;
    return text;
}

}  // namespace vantrel::platform

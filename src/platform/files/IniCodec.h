#pragma once
#include <QByteArray>
#include <QVariantMap>
#include <optional>

namespace vantrel::platform {

// The settings file's INI text, read and written by QSettings itself so that its format
// (sections, escapes, "@ByteArray(...)" and "@Variant(...)" values, lists) stays exactly
// the one older settings files hold. QSettings only works on a file of its own: the text
// passes through a private temporary folder, never through the settings file's name.

struct IniDecoded {
    enum class State { decoded, undecodable, failed };  // failed: no temporary folder
    State state = State::failed;
    QVariantMap values;
};

IniDecoded decodeIni(const QByteArray& text);

// None when the text could not be produced (no temporary folder, a failed write).
std::optional<QByteArray> encodeIni(const QVariantMap& values);

}  // namespace vantrel::platform

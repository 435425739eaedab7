/*
 * Turns INI text into a map of values and back by letting QSettings parse or write a file in a
 * temporary folder, which goes with its QTemporaryDir on return. The two functions share only the
 * file's name.
 */
#include "platform/files/IniCodec.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace vantrel::platform {

namespace {

const QString iniName = QStringLiteral("settings.ini");

}  // namespace

IniDecoded decodeIni(const QByteArray& text) {
    IniDecoded out;
    QTemporaryDir dir;
    if (!dir.isValid()) return out;
    const QString path = dir.filePath(iniName);
    {
        // The inner scope closes the file, so the buffered text is on disk before QSettings reads
        // it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return out;
    }
    const QSettings ini(path, QSettings::IniFormat);
    // Only text that QSettings cannot parse gives undecodable; the other early returns leave the
    // default state, failed.
    if (ini.status() == QSettings::FormatError) {
        out.state = IniDecoded::State::undecodable;
        return out;
    }
    if (ini.status() != QSettings::NoError) return out;
    for (const QString& key : ini.allKeys()) out.values.insert(key, ini.value(key));
    out.state = IniDecoded::State::decoded;
    return out;
}

std::optional<QByteArray> encodeIni(const QVariantMap& values) {
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    const QString path = dir.filePath(iniName);
    {
        QSettings ini(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it) ini.setValue(it.key(), it.value());
        // Writes the values now, so that the status checked next covers the write.
        ini.sync();
        if (ini.status() != QSettings::NoError) return std::nullopt;
    }
    if (values.isEmpty()) return QByteArray();  // QSettings writes no file for no values
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace vantrel::platform

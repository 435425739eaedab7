/*
 * Turns the basket and the relocation backups into compact JSON and back, and keeps both in the
 * shared defaults. Loading answers an empty list when the key is absent or its value does not
 * decode, so a caller cannot tell these cases from a list that was stored empty. A store replaces
 * the whole value, which is why an undecodable one has to be moved aside before loading and
 * storing begin. The moving aside uses the same decoders as the loading, so both agree on what is
 * readable.
 */
#include "engine/RecordFiles.h"

#include "core/Nesting.h"
#include "core/Settings.h"
#include "core/Sizes.h"
#include "platform/tasks/Clock.h"
#include "platform/files/Defaults.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

namespace vantrel {

namespace {

// A size: a whole JSON number from 0 up to the largest 64-bit integer.
bool readSize(const QJsonObject& o, const char* key, qint64& out) {
    const auto size = jsonSize(o.value(QLatin1String(key)));
    if (!size) return false;
    out = *size;
    return true;
}

// The type is tested first because toString() gives an empty string for a missing or non-string
// value, which would then pass as a path. A string that is really empty is accepted.
bool readString(const QJsonObject& o, const char* key, QString& out) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString()) return false;
    out = v.toString();
    return true;
}

// An empty array is a valid result, distinct from nothing, which means broken JSON or a document
// that is not an array.
std::optional<QJsonArray> parseArray(const QByteArray& json) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    return doc.array();
}

// Keeps a stored value that does not decode under a second key and removes it, so the
// list starts afresh without losing it. An empty value holds nothing to keep.
std::optional<QString> keepAsideUnless(const settings::Key& key,
                                       const std::function<bool(const QByteArray&)>& decodes) {
    auto& d = platform::Defaults::shared();
    if (!d.hasStored(key.name)) return std::nullopt;
    const QByteArray data = d.data(key.name);
    // Empty bytes are no JSON document and would fail to decode, so they are tested first and stay
    // where they are.
    if (data.isEmpty() || decodes(data)) return std::nullopt;
    const QDateTime now = platform::now();
    // Looks for a name not yet taken, so an earlier kept value is not overwritten: with attempts 1
    // and 2 stored, the third is used. The time is read once, so only the attempt number varies.
    int attempt = 1;
    while (d.hasStored(settings::keptAsideName(key, now, attempt))) ++attempt;
    const QString aside = settings::keptAsideName(key, now, attempt);
    // Copied before the key is removed, so the settings hold the value under at least one name
    // throughout.
    d.setValue(aside, d.value(key.name));
    d.remove(key.name);
    return aside;
}

}  // namespace

std::optional<QString> keepUndecodableBasketAside() {
    return keepAsideUnless(settings::basket, [](const QByteArray& data) { return decodeBasket(data).has_value(); });
}

std::optional<QString> keepUndecodableRelocationBackupsAside() {
    return keepAsideUnless(settings::relocationBackups,
                           [](const QByteArray& data) { return decodeRelocationBackups(data).has_value(); });
}

// Given [{"path":"/a","kb":5},{"path":"/b","kb":-1}] the second size is refused and the good first
// entry is dropped with it. Keys other than the two read here are ignored.
std::optional<QList<BasketItem>> decodeBasket(const QByteArray& json) {
    const auto array = parseArray(json);
    if (!array) return std::nullopt;
    QList<BasketItem> out;
    for (const QJsonValue& v : *array) {
        if (!v.isObject()) return std::nullopt;
        BasketItem b;
        if (!readString(v.toObject(), "path", b.path) || !readSize(v.toObject(), "kb", b.kb)) return std::nullopt;
        out << b;
    }
    return out;
}

std::optional<QList<RelocationBackup>> decodeRelocationBackups(const QByteArray& json) {
    const auto array = parseArray(json);
    if (!array) return std::nullopt;
    QList<RelocationBackup> out;
    for (const QJsonValue& v : *array) {
        if (!v.isObject()) return std::nullopt;
        const QJsonObject o = v.toObject();
        RelocationBackup r;
        // All four fields are required; a backup lacking one could not be matched to its folders.
        if (!readString(o, "source", r.source) || !readString(o, "destination", r.destination) ||
            !readString(o, "backup", r.backup) || !readSize(o, "kb", r.kb))
            return std::nullopt;
        out << r;
    }
    return out;
}

QByteArray encodeBasket(const QList<BasketItem>& basket) {
    QJsonArray a;
    for (const BasketItem& b : basket)
        a.append(QJsonObject{{QStringLiteral("path"), b.path}, {QStringLiteral("kb"), b.kb}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

// The key names must match those decodeRelocationBackups() reads, or a saved list would be
// rejected at the next load.
QByteArray encodeRelocationBackups(const QList<RelocationBackup>& list) {
    QJsonArray a;
    for (const RelocationBackup& r : list)
        a.append(QJsonObject{{QStringLiteral("source"), r.source},
                             {QStringLiteral("destination"), r.destination},
                             {QStringLiteral("backup"), r.backup},
                             {QStringLiteral("kb"), r.kb}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

QList<BasketItem> loadBasket() {
    auto& d = platform::Defaults::shared();
    if (!d.hasStored(settings::basket.name)) return {};
    const auto decoded = decodeBasket(d.data(settings::basket.name));
    if (!decoded) return {};
    QList<BasketItem> out;
    // The check follows links, so a link whose target is gone is left out too. The stored value
    // keeps such entries until the next storeBasket().
    for (const BasketItem& b : *decoded)
        if (QFileInfo::exists(b.path)) out << b;
    return out;
}

void storeBasket(const QList<BasketItem>& basket) {
    platform::Defaults::shared().setValue(settings::basket.name, encodeBasket(basket));
}

// Unlike the basket, entries are returned without checking that their folders exist.
QList<RelocationBackup> loadRelocationBackups() {
    auto& d = platform::Defaults::shared();
    if (!d.hasStored(settings::relocationBackups.name)) return {};
    return decodeRelocationBackups(d.data(settings::relocationBackups.name)).value_or(QList<RelocationBackup>{});
}

void storeRelocationBackups(const QList<RelocationBackup>& list) {
    platform::Defaults::shared().setValue(settings::relocationBackups.name, encodeRelocationBackups(list));
}

}  // namespace vantrel

#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

// Every key of the settings store, with its default where it has one. A key's name is
// the name it has in the stored INI file, so it never changes once released.
namespace vantrel::settings {

// How the key's readers read it from the store.
enum class Type {
    boolean,   // Defaults::boolean
    integer,   // Defaults::integer
    text,      // Defaults::string
    textList,  // a list of texts (INI gives a one-entry list back as a plain text)
    bytes,     // Defaults::data
};

struct Key {
    QString name;
    Type type;
    // What readers see while nothing is stored; invalid when the key has no default.
    QVariant fallback;
    // Whether the fallback is registered with the store (so `contains` reports it and
    // every typed read sees it), or applied only by the key's readers.
    bool registered;
};

// The background alerts: registered at launch, so every reader sees the defaults from the
// first launch on and nothing is written until the user changes a value.
inline const Key alertDiskOn{
    .name = QStringLiteral("alertDiskOn"), .type = Type::boolean, .fallback = true, .registered = true};
inline const Key alertTempOn{
    .name = QStringLiteral("alertTempOn"), .type = Type::boolean, .fallback = true, .registered = true};
inline const Key diskYellowPct{
    .name = QStringLiteral("diskYellowPct"), .type = Type::integer, .fallback = 15, .registered = true};
inline const Key diskRedPct{
    .name = QStringLiteral("diskRedPct"), .type = Type::integer, .fallback = 5, .registered = true};
inline const Key diskRedGB{
    .name = QStringLiteral("diskRedGB"), .type = Type::integer, .fallback = 10, .registered = true};
inline const Key tempYellow{
    .name = QStringLiteral("tempYellow"), .type = Type::integer, .fallback = 80, .registered = true};
inline const Key tempRed{.name = QStringLiteral("tempRed"), .type = Type::integer, .fallback = 90, .registered = true};
inline const Key alertTrashOn{
    .name = QStringLiteral("alertTrashOn"), .type = Type::boolean, .fallback = true, .registered = true};
inline const Key trashGB{.name = QStringLiteral("trashGB"), .type = Type::integer, .fallback = 2, .registered = true};
inline const Key remindOn{
    .name = QStringLiteral("remindOn"), .type = Type::boolean, .fallback = true, .registered = true};
inline const Key remindDays{
    .name = QStringLiteral("remindDays"), .type = Type::integer, .fallback = 30, .registered = true};

// Switches whose readers apply the fallback: the key stays absent from the store (and
// from `contains`) until the user picks a value.
// In-depth mode; simple mode while absent.
inline const Key advancedMode{
    .name = QStringLiteral("advancedMode"), .type = Type::boolean, .fallback = false, .registered = false};
// The space map drawn as tiles; tiles while absent.
inline const Key mapTreemap{
    .name = QStringLiteral("mapTreemap"), .type = Type::boolean, .fallback = true, .registered = false};
// The updater's automatic-check switch.
inline const Key updateAutoCheck{
    .name = QStringLiteral("updateAutoCheck"), .type = Type::boolean, .fallback = false, .registered = false};

// Keys without a default: absent until written.
// The interface language chosen inside the program, as a one-entry list; absent: the system's.
inline const Key appleLanguages{
    .name = QStringLiteral("AppleLanguages"), .type = Type::textList, .fallback = {}, .registered = false};
// The maker's web site root (scheme and host) for the privacy page.
inline const Key privacySiteRoot{
    .name = QStringLiteral("privacySiteRoot"), .type = Type::text, .fallback = {}, .registered = false};
// When the last full scan finished, as an ISO-8601 date in UTC.
inline const Key lastFullScan{
    .name = QStringLiteral("lastFullScan"), .type = Type::text, .fallback = {}, .registered = false};
// When the last rescan reminder was shown, as an ISO-8601 date in UTC.
inline const Key lastRemind{
    .name = QStringLiteral("lastRemind"), .type = Type::text, .fallback = {}, .registered = false};
// The last low-space notice, as a JSON object: "at" (ISO-8601 date in UTC), "level" (1 or
// 2) and "free" (bytes free then); absent while no such notice is outstanding.
inline const Key lastDiskNotice{
    .name = QStringLiteral("lastDiskNotice"), .type = Type::text, .fallback = {}, .registered = false};
// The basket, as a JSON array.
inline const Key basket{.name = QStringLiteral("basket"), .type = Type::bytes, .fallback = {}, .registered = false};
// The kept relocation backups, as a JSON array.
inline const Key relocationBackups{
    .name = QStringLiteral("relocationBackups"), .type = Type::bytes, .fallback = {}, .registered = false};
// The main window's saved frame.
inline const Key mainWindowFrame{
    .name = QStringLiteral("VantrelMain"), .type = Type::bytes, .fallback = {}, .registered = false};

// Every key above, in the order given: a key added to the table is added here too.
inline const QList<const Key*>& all() {
    static const QList<const Key*> keys = {
        &alertDiskOn,     &alertTempOn,  &diskYellowPct, &diskRedPct,        &diskRedGB,
        &tempYellow,      &tempRed,      &alertTrashOn,  &trashGB,           &remindOn,
        &remindDays,      &advancedMode, &mapTreemap,    &updateAutoCheck,   &appleLanguages,
        &privacySiteRoot, &lastFullScan, &basket,        &relocationBackups, &mainWindowFrame,
        &lastRemind,      &lastDiskNotice,
    };
    return keys;
}

// Where a stored value of `key` that does not decode is kept before the key starts afresh:
// the key's name, ".unreadable-" and the time in UTC, for example
// "basket.unreadable-20261216T171500Z"; `attempt` above 1 adds "-<attempt>" for a second
// value kept within the same second. The program never reads these keys back; they hold
// the value for the user.
QString keptAsideName(const Key& key, const QDateTime& when, int attempt = 1);

// Registers the fallback of every registered key with the settings store; called once at
// launch, before any reader runs. Writes nothing to the file.
void registerDefaults();

// A boolean key's value: stored, else registered, else the key's fallback.
bool boolean(const Key& key);

}  // namespace vantrel::settings

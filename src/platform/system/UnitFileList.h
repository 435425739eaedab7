#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <stop_token>

namespace vantrel::platform {

// One service unit file as a service manager lists it, with its state: "enabled",
// "disabled", "static", "indirect", "generated", "transient", "masked", "alias", "linked"
// and the "-runtime" forms.
struct ListedUnit {
    QString name;   // "foo.service", "getty@.service"
    QString state;
};

// The parse of `systemctl --output=json list-unit-files --type=service`: an array of objects
// whose "unit_file" and "state" are texts. The answer is checked before it is believed: it
// must be an array of at most maxListedUnits entries; an entry is kept only when its name
// is a plain unit name ending in ".service" (no slash, no control or space character,
// at most 255 bytes) and its state a short lower-case word. Nothing when the answer is
// not such an array (a message, a cut-off or oversized answer).
std::optional<QList<ListedUnit>> parseUnitFileList(const QByteArray& json);
inline constexpr qsizetype maxListedUnits = 20000;
inline constexpr qsizetype maxListingBytes = 8 * 1024 * 1024;

// The service units a manager knows (the system's, or the user's with `userManager`),
// through one call of systemctl with a limit of seconds. Nothing when the manager could
// not be asked (no user manager runs, no bus), the call timed out or was stopped, or its
// answer could not be read.
std::optional<QList<ListedUnit>> listServiceUnits(bool userManager, std::stop_token stop = {});

// Where the manager finds the unit: the first of its unit folders that holds an entry of
// that name (a file or a link), empty when none does (a unit made at run time).
QString unitFilePath(bool userManager, const QString& name);

}  // namespace vantrel::platform

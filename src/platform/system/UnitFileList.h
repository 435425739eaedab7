#pragma once
#include "platform/system/SystemdUnits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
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

// A manager's listing: its units, or why there are none.
struct UnitListing {
    enum class Outcome {
        listed,       // `units` holds the answer
        noAnswer,     // the manager could not be asked (no user manager runs, no bus), or its answer could not be read
        late,         // the read's time ran out before it answered
        noSystemctl,  // systemctl is not installed
    };
    Outcome outcome = Outcome::noAnswer;
    QList<ListedUnit> units;
    bool listed() const { return outcome == Outcome::listed; }
};

// The service units a manager knows (the system's, or the user's with `userManager`),
// through one query of systemctl, within the read that ends at `end`.
UnitListing listServiceUnits(bool userManager, std::stop_token stop = {},
                             std::chrono::nanoseconds end = noUnitReadEnd);

// Where the manager finds the unit: the first of its unit folders that holds an entry of
// that name (a file or a link), empty when none does (a unit made at run time).
QString unitFilePath(bool userManager, const QString& name);

}  // namespace vantrel::platform

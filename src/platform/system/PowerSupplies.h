#pragma once
#include <optional>

namespace vantrel::platform {

// The machine's own battery as /sys/class/power_supply describes it (under VANTREL_ROOT
// when that is set).
struct BatteryFacts {
    int percent = 0;            // charge, 0…100
    bool charging = false;      // its status is "Charging"
    bool onAC = false;          // a mains or USB supply is online
    std::optional<int> cycles;  // charge cycles, when the battery counts them
    std::optional<int> health;  // full capacity in percent of the design capacity, at most 100
};

// The first supply of type "Battery" whose scope is absent or "System", in name order:
// a battery with scope "Device" powers a peripheral (a wireless mouse), never the machine.
// Nothing when there is none. The charge is the "capacity" file; without it, energy_now
// (else charge_now) × 100 ÷ energy_full (else charge_full), the divisor at least 1, and 0
// when neither pair can be read. A file whose figure no battery gives (negative, a charge
// above 100 %, an energy above a megawatt-hour, a million cycles or more) counts as absent.
std::optional<BatteryFacts> machineBattery();

}  // namespace vantrel::platform

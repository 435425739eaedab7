#pragma once
#include <QMap>
#include <QSize>
#include <QString>

namespace vantrel::platform {

// The preferred mode of each connected display output, its native resolution, by the
// output's connector name ("eDP-1", "HDMI-A-1"): from /sys/class/drm/card<N>-<connector>
// (under VANTREL_ROOT when that is set), whose "modes" file the kernel lists with the
// preferred mode first. Outputs not connected, or whose first mode is no "WIDTHxHEIGHT"
// of 1 … 65535 pixels each, are left out.
QMap<QString, QSize> preferredDisplayModes();

}  // namespace vantrel::platform

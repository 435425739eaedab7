#pragma once
#include <QString>
#include <optional>

namespace vantrel::platform {

// The machine's fixed facts, each read from its file under the system root (VANTREL_ROOT
// when that is set). Each is nothing when its source gives nothing. Files are read without
// ever waiting (anything but a regular file is refused), but the reads may still take a
// while on a slow disk: call these off the main thread.

// The model as the firmware names it: /sys/class/dmi/id product_name, after sys_vendor
// when the name does not start with it. Placeholders a maker leaves ("To Be Filled By
// O.E.M.", "System Product Name", "Default string") count as nothing.
std::optional<QString> machineModel();

// The processor's name: the first "model name" of /proc/cpuinfo (else "Hardware", as
// some ARM kernels give it).
std::optional<QString> processorName();

// Physical cores, hyper-threads of one core counted once: the distinct (package, core id)
// pairs of /sys/devices/system/cpu/cpu<N>/topology, else of /proc/cpuinfo's "physical id"
// and "core id". Nothing when neither tells them.
std::optional<int> physicalCores();

// Performance and efficiency cores of a hybrid processor: the cores of the processors
// listed in /sys/devices/cpu_core/cpus and cpu_atom/cpus (each processor counted as a
// core when the topology is unknown). Nothing on a processor without them.
std::optional<int> performanceCores();
std::optional<int> efficiencyCores();
// The processors of a kernel list such as "0-7,16,18-19", each once; numbers past 65535
// and reversed ranges are left out.
QList<int> cpuListMembers(const QString& list);
int countCpuList(const QString& list);

// The first graphics card of /sys/class/drm (card0, card1…), named from its PCI vendor and
// device numbers through pci.ids (/usr/share/misc, else /usr/share/hwdata): "vendor
// device"; the numbers themselves when the list does not know them; the driver's name
// for a card that is no PCI device.
std::optional<QString> graphicsCard();
// The vendor and device names that a pci.ids text gives for the two numbers (lower-case
// hex, four digits each).
std::optional<QString> pciName(const QByteArray& ids, const QString& vendor, const QString& device);

// The system: PRETTY_NAME of /etc/os-release (else /usr/lib/os-release), else NAME and
// VERSION_ID.
std::optional<QString> systemName();
std::optional<QString> parseOsRelease(const QByteArray& text);

}  // namespace vantrel::platform

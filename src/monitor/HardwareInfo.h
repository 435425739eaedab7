#pragma once
#include "platform/system/PowerSupplies.h"

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

// The machine's fixed facts, read each time the hardware card comes on screen.
struct HardwareInfo {
    QString model;                 // the firmware's model name, else "PC"
    QString chip;                  // the processor's name, else "—"
    int cores = 0;                 // physical cores (else the processors the system runs)
    std::optional<int> perfCores;  // performance cores of a hybrid processor
    std::optional<int> effCores;   // its efficiency cores
    qint64 memory = 0;             // bytes
    std::optional<QString> gpu;    // the first graphics card
    QString osVersion;             // the system's name and version
    QStringList displays;          // one entry per screen, as the caller describes them
};

// The machine's own battery (never a peripheral's).
using BatteryInfo = platform::BatteryFacts;

// A screen as the windowing system gives it: the output it shows on ("eDP-1", "HDMI-1"),
// its name for people, and its current mode in device pixels.
struct ScreenFacts {
    QString output;
    QString name;
    QSize current;
};

// A display's entry, "name · width×height", at its native resolution: the preferred mode
// of its output (the kernel's connector of the same name, "HDMI-A-1" matching "HDMI-1" and
// "HDMI1"; the only one when there is one screen and one connected output), else its
// current mode; the name alone without either.
QString displayEntry(const ScreenFacts& screen, const QMap<QString, QSize>& nativeModes, bool onlyScreen);

// Reads the facts now; the screens come from the caller (a view can ask the windowing
// system, the model cannot).
HardwareInfo hardwareInfo(const QList<ScreenFacts>& screens);
std::optional<BatteryInfo> batteryInfo();

// A label and its value on a card.
struct InfoRow {
    QString label;
    QString value;
    bool operator==(const InfoRow&) const = default;
};

// The hardware card's rows: chip, cores, graphics (left out without one), memory in GB of
// 10^9 bytes as everywhere in the program, model, system, and one row per display, only
// the first labelled.
QList<InfoRow> hardwareRows(const HardwareInfo& info);
// The battery card's rows: the state, the cycles and the full capacity (each left out
// when unknown).
QList<InfoRow> batteryRows(const BatteryInfo& battery);
// The charge as shown, "57%", and whether it is low (20 % or less: a red bar).
QString batteryPercentText(const BatteryInfo& battery);
bool batteryLow(const BatteryInfo& battery);

}  // namespace vantrel

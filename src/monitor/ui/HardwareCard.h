#pragma once
#include "monitor/HardwareInfo.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QGridLayout;

namespace vantrel {

class Card;
class ProgressBar;
class SymbolTile;
class SystemVM;
class TextLabel;

// The hardware card and, on a machine with its own battery, the battery card beside it.
// The facts are read (by the monitor, on its task pool) each time the cards come on
// screen, and stay as read until then.
class HardwareCard : public QWidget {
    Q_OBJECT
public:
    explicit HardwareCard(SystemVM& sys, QWidget* parent = nullptr);

    // Shows these facts (the monitor's reading, asked for by the show event; tests give
    // their own).
    void showFacts(const HardwareInfo& hw, const std::optional<BatteryInfo>& bat);

    // Each screen: its output, its name and its current mode in device pixels.
    static QList<ScreenFacts> screens();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillRows(QGridLayout* grid, const QList<InfoRow>& rows);

    SystemVM& sys_;
    QGridLayout* hardwareRows_;
    Card* battery_;
    QWidget* batteryContent_;
    QGridLayout* batteryRows_;
    TextLabel* percent_;
    ProgressBar* charge_;
    QWidget* batteryHeading_;
};

}  // namespace vantrel

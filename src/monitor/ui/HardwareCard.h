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
class TextLabel;

// The hardware card and, on a machine with its own battery, the battery card beside it.
// The facts are read each time the cards come on screen and stay as read until then.
class HardwareCard : public QWidget {
    Q_OBJECT
public:
    explicit HardwareCard(QWidget* parent = nullptr);

    // Shows these facts (reading them is the show event's work; tests give their own).
    void showFacts(const HardwareInfo& hw, const std::optional<BatteryInfo>& bat);

    // Each screen as "name · width×height" in device pixels.
    static QStringList screenEntries();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillRows(QGridLayout* grid, const QList<InfoRow>& rows);

    QGridLayout* hardwareRows_;
    Card* battery_;
    QWidget* batteryContent_;
    QGridLayout* batteryRows_;
    TextLabel* percent_;
    ProgressBar* charge_;
    QWidget* batteryHeading_;
};

}  // namespace vantrel

#pragma once
#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace vantrel {

class Card;
class HeaviestRowsModel;
class CpuChart;
class DeviceRowsModel;
class FittedListView;
class GhostButton;
class HardwareCard;
class MessageBanner;
class Pill;
class ProgressBar;
class RefreshLater;
class SystemVM;
class TextLabel;
class TrashRemeasure;
class VM;

// The system monitor's page: the processor with its chart and temperature, the memory
// with its pressure and swap, the heaviest processes with quit, the network rates, the
// trash with its empty button, the uptime, the removable devices with eject, the hardware
// and battery, and the alert settings; a banner with the outcome of the last ejection.
// While it is on screen it watches the monitor (which then samples every 2 seconds) and
// re-measures the trash every 30 seconds; hidden, it asks for nothing. It keeps nothing of
// its own: it shows the models again after each change and calls them for every action
// (the models ask the user first). The host gives the alert settings' editor, shown last.
class SystemPage : public QWidget {
    Q_OBJECT
public:
    SystemPage(SystemVM& sys, VM& vm, QWidget* alertSettings = nullptr, QWidget* parent = nullptr);
    ~SystemPage() override;

    void refresh();

    // The rows' actions, for the lists' buttons and tests: the model asks, then acts.
    void askQuit(int row);
    void askEject(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVBoxLayout* addCard(QBoxLayout* into, int spacing, int minimumHeight, Card** card = nullptr);
    // The first row: the processor and the heaviest processes on the left, memory and the
    // network on the right, each card added to its column.
    void buildFirstRow(QVBoxLayout* page);
    void addProcessorCard(QVBoxLayout* column);
    void addHeaviestCard(QVBoxLayout* column);
    void addMemoryCard(QVBoxLayout* column);
    void addNetworkCard(QVBoxLayout* column);
    void buildSecondRow(QVBoxLayout* page);
    void buildDevices(QVBoxLayout* page);
    void refreshMemory();
    void refreshProcessor();
    void refreshCards();

    SystemVM& sys_;
    VM& vm_;
    bool watching_ = false;
    RefreshLater* refreshSoon_ = nullptr;
    TrashRemeasure* trashTimer_ = nullptr;

    MessageBanner* banner_;
    // Processor.
    TextLabel* cpuLoad_;
    Pill* thermalPill_;
    TextLabel* temperature_;
    CpuChart* chart_;
    TextLabel* userKey_;
    TextLabel* systemKey_;
    TextLabel* idleKey_;
    TextLabel* loadLine_;
    TextLabel* thermalNote_;
    // Heaviest processes.
    TextLabel* reading_;
    HeaviestRowsModel* cpuRows_;
    FittedListView* cpuList_;
    // Memory.
    TextLabel* available_;
    TextLabel* total_;
    Pill* pressure_;
    ProgressBar* memoryBar_;
    HeaviestRowsModel* appRows_;
    FittedListView* appList_;
    TextLabel* swapLine_;
    TextLabel* swapAdvice_;
    // Network.
    TextLabel* download_;
    TextLabel* upload_;
    // Trash and uptime.
    TextLabel* trashSize_;
    GhostButton* emptyButton_;
    Card* uptimeCard_;
    TextLabel* uptime_;
    TextLabel* uptimeAdvice_;
    // Devices.
    TextLabel* noDevices_;
    DeviceRowsModel* deviceRows_;
    FittedListView* deviceList_;
    HardwareCard* hardware_;
};

}  // namespace vantrel

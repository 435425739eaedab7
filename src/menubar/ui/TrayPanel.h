#pragma once
#include "engine/Page.h"
#include "monitor/Device.h"
#include "processes/Consumer.h"

#include <QFrame>
#include <QList>
#include <QTimer>
#include <functional>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QVBoxLayout;

namespace vantrel {

class PanelActions;
class PanelCpuChart;
class ProgressBar;
class SymbolTile;
class SystemVM;
class TextLabel;
class VM;

// Where the panel's ways out lead: the main window (on a page, or as it was left), the end
// of the program, and the actions that change the system (none while there is nobody to
// run them). Each is called once the panel has closed; an empty one does nothing.
struct PanelExits {
    std::function<void(std::optional<Page>)> showWindow;
    std::function<void()> quit;
    std::function<PanelActions*()> actions;
    // The main window at its alert settings; without it, the page that holds them.
    std::function<void()> alertSettings;
};

// The panel of a left click on the tray icon: one column, 340 wide, with the home
// volume's free space, memory, processor, network, the trash, the devices the user may
// take away, and the ways into the main window and out of the program. It shows the
// models as they stand when it opens (no reading on the click), asks the system monitor
// to sample while it is shown, has the disk figures and the trash read again when it
// appears and every 30 seconds, and the volumes (with the home volume's name, its title)
// when it appears: the models read them on the task pool. Its widgets are built once; each change of the models sets their
// texts, values and visibility in place, so a click in progress is never cut off.
class TrayPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;

    TrayPanel(SystemVM& sys, VM& vm, PanelExits exits = {}, QWidget* parent = nullptr);
    ~TrayPanel() override;

    // Sets every part from the models as they stand.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    // A process's line, with a button that asks it to quit when it may.
    struct ConsumerLine {
        QWidget* line = nullptr;
        TextLabel* text = nullptr;
        QAbstractButton* quit = nullptr;
        Consumer consumer;
    };
    struct DeviceLine {
        QWidget* line = nullptr;
        TextLabel* name = nullptr;
        Device device;
    };

    void refreshFigures();
    // Takes the height the lines need at the panel's width.
    void fitHeight();
    // The processor's user and system shares beside the load when they fit, else below it.
    void placeShares();
    void refreshSoon();
    // Closes the panel, then runs the action (which may open the main window or a question).
    void closeThen(std::function<void()> action);
    // Closes the panel, then shows the main window (on `page` when one is given).
    void showWindow(std::optional<Page> page);
    // Closes the panel, then runs `action` on the system actions, when there are any.
    void closeThenAct(std::function<void(PanelActions&)> action);

    // The content's parts, top to bottom, built once.
    QWidget* buildDiskCard(QWidget* parent);
    QWidget* buildMemory(QWidget* parent);
    QWidget* buildProcessor(QWidget* parent);
    QWidget* buildNetwork(QWidget* parent);
    QWidget* buildTrash(QWidget* parent);
    QWidget* buildDevices(QWidget* parent);
    QWidget* buildSummary(QWidget* parent);
    QWidget* buildFooter(QWidget* parent);
    void buildConsumerLine(ConsumerLine& line, QWidget* parent);
    DeviceLine& deviceLine(int index);

    // The same parts set from the models.
    void showDisk();
    void showMemory();
    void showProcessor();
    void showTrash();
    void showDevices();
    static void showConsumer(ConsumerLine& line, const QList<Consumer>& list, const QString& text);

    PanelExits exits_;
    SystemVM& sys_;
    VM& vm_;
    QTimer refresh_;
    bool watching_ = false;
    bool refreshPending_ = false;

    SymbolTile* diskTile_ = nullptr;
    TextLabel* diskTitle_ = nullptr;  // the home volume's name
    TextLabel* diskLine_ = nullptr;
    TextLabel* purgeable_ = nullptr;
    ProgressBar* diskBar_ = nullptr;
    TextLabel* memoryLine_ = nullptr;
    TextLabel* swapLine_ = nullptr;
    ConsumerLine topApp_;
    TextLabel* load_ = nullptr;
    TextLabel* temperature_ = nullptr;  // bold, with a reading
    TextLabel* thermal_ = nullptr;      // the thermal state's name, without one
    TextLabel* userSystem_ = nullptr;
    QHBoxLayout* headerLine_ = nullptr;
    QHBoxLayout* sharesLine_ = nullptr;
    PanelCpuChart* chart_ = nullptr;
    ConsumerLine topCpu_;
    TextLabel* uptime_ = nullptr;
    TextLabel* network_ = nullptr;
    TextLabel* trashText_ = nullptr;
    QAbstractButton* emptyTrash_ = nullptr;
    QWidget* devices_ = nullptr;
    QVBoxLayout* deviceLines_ = nullptr;
    QList<DeviceLine> deviceRows_;
    TextLabel* summary_ = nullptr;
};

}  // namespace vantrel

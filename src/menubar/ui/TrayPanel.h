#pragma once
#include "engine/Page.h"

#include <QFrame>
#include <QTimer>
#include <functional>
#include <optional>

class QVBoxLayout;

namespace vantrel {

class PanelActions;
class SystemVM;
struct Consumer;
class VM;

// Where the panel's ways out lead: the main window (on a page, or as it was left), the end
// of the program, and the actions that change the system (none while there is nobody to
// run them). Each is called once the panel has closed; an empty one does nothing.
struct PanelExits {
    std::function<void(std::optional<Page>)> showWindow;
    std::function<void()> quit;
    std::function<PanelActions*()> actions;
};

// The panel of a left click on the tray icon: one column, 340 wide, with the home
// volume's free space, memory, processor, network, the trash, the devices the user may
// take away, and the ways into the main window and out of the program. It shows the
// models as they stand when it opens (no reading on the click), asks the system monitor
// to sample while it is shown, reads the disk figures and the trash again when it appears
// and every 30 seconds, and is rebuilt from the models at each of their changes.
class TrayPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;

    TrayPanel(SystemVM& sys, VM& vm, PanelExits exits = {}, QWidget* parent = nullptr);
    ~TrayPanel() override;

    // Lays the content out again from the models.
    void rebuild();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshFigures();
    void rebuildSoon();
    // Closes the panel, then runs the action (which may open the main window or a question).
    void closeThen(std::function<void()> action);
    // Closes the panel, then shows the main window (on `page` when one is given).
    void showWindow(std::optional<Page> page);
    // Closes the panel, then runs `action` on the system actions, when there are any.
    void closeThenAct(std::function<void(PanelActions&)> action);

    // The content's parts, top to bottom, each built from the models as they stand.
    QWidget* diskCard();
    QWidget* memorySection();
    QWidget* processorSection();
    QWidget* networkSection();
    QWidget* trashSection();
    QWidget* devicesSection();
    QWidget* summaryLine();
    QWidget* footerLine();
    // A process's line, with a button that asks it to quit when it may.
    QWidget* consumerLine(const Consumer& consumer, const QString& text, QWidget* parent);

    PanelExits exits_;
    SystemVM& sys_;
    VM& vm_;
    QString volumeName_;  // read once per opening, not at every rebuild
    QVBoxLayout* outer_;
    QWidget* content_ = nullptr;
    QTimer refresh_;
    bool watching_ = false;
    bool rebuildPending_ = false;
};

}  // namespace vantrel

#pragma once
#include <QFrame>
#include <QTimer>

class QVBoxLayout;

namespace vantrel {

class AppDelegate;
class SystemVM;
class VM;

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

    TrayPanel(AppDelegate* delegate, SystemVM& sys, VM& vm, QWidget* parent = nullptr);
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

    AppDelegate* delegate_;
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

#pragma once
#include <QWidget>
#include <functional>

namespace vantrel {

// The main window: 1240 × 820 around the main content (both that and the content's
// minimum bounded by the screen's available area), titled "Vantrel", centred on the
// screen unless a frame was saved (settings::mainWindowFrame), in which case it takes the
// saved frame. It keeps its frame when it closes and tells its owner, which releases it;
// the owner's guard may keep it open.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Asked before the window closes; the window stays open when it answers false.
    void setCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }

Q_SIGNALS:
    void closing();
    // The window's own way to the settings (the sidebar's settings button).
    void settingsRequested();
    // The window's own way to the status item's panel (the top bar's button), to open
    // under `anchor` in screen coordinates.
    void panelRequested(const QRect& anchor);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Bounds the content's minimum and the window's size by the screen's available area
    // less the window's frame, and moves the frame inside that area.
    void fitToScreen();

    QWidget* content_;
    std::function<bool()> closeGuard_;
};

}  // namespace vantrel

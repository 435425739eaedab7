#pragma once
#include <QWidget>
#include <functional>
#include <optional>

class QScreen;

namespace vantrel {

// The main window, titled "Vantrel". Unless a frame was saved (settings::mainWindowFrame),
// in which case it takes the saved frame, it first opens 1240 × 820 around the main content,
// centred on the screen, both that size and the content's minimum bounded so that the
// window with its frame fits the screen's available area (firstWindowPlacement). It keeps
// its frame when it closes and tells its owner, which releases it; the owner's guard may
// keep it open.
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
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window's frame as far as it is known: the desktop's once it has framed the
    // window, assumedWindowFrame before.
    QMargins frame() const;
    const QScreen* screenNow() const;
    // The first size and place on the window's screen, for the frame known now.
    void placeFirst();
    // Bounds the content's minimum and the window's size by the screen's available area
    // less the window's frame, and moves the frame inside that area.
    void fitToScreen();
    // Once the desktop tells a frame other than the one the window was placed with: the
    // first placement again while the window is as it was placed, else fitToScreen.
    void frameMayHaveChanged();

    QWidget* content_;
    std::function<bool()> closeGuard_;
    // The frame the window was last placed or fitted with.
    QMargins placedFrame_;
    // The size the first placement gave, while the window may still be placed anew.
    std::optional<QSize> firstSize_;
};

}  // namespace vantrel

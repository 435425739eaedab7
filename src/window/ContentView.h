#pragma once
#include "engine/Page.h"
#include "window/PageRouting.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

class QDialog;
class QScrollArea;
class QVBoxLayout;

namespace vantrel {

class AppModel;
class KeyboardReturn;

class MessageBanner;
class TextLabel;
class TopBar;
class VM;

// The main window's content: the sidebar, and a column with the top bar, the warning
// about an incomplete scan, the page area with its bottom bar, the relocation progress
// and the message line. It keeps the disk figures fresh while it exists, applies the
// rules of the simple and in-depth modes the navigation holds, shows the page the
// navigation names (whose actions the models ask about first) and the privacy statement
// when the navigation says so.
class ContentView : public QWidget {
    Q_OBJECT
public:
    explicit ContentView(AppModel& model, QWidget* parent = nullptr);
    ~ContentView() override;

    // The smallest the content is laid out for: with a title bar and a desktop panel of
    // 32 px it still fits a 1366 × 768 screen; the pages scroll where they need more.
    static constexpr QSize smallest{1100, 680};

    // Measures the disk and the volumes; in in-depth mode it also starts whichever first
    // result (scan, space map, large files) is still missing.
    void startFirstScan();

    // The area that holds the page and the bar under it; both take no input while files
    // are being changed.
    QWidget* pageArea() const { return pageArea_; }
    QWidget* bottomBar() const { return bottomBar_; }

Q_SIGNALS:
    // The frame is asked for the settings window (the sidebar's settings button), so the
    // settings are reachable from the window on a desktop without a tray.
    void settingsRequested();
    // The top bar's button asks for the status item's panel under `anchor` (screen
    // coordinates), so the panel is reachable on a desktop without a tray.
    void panelRequested(const QRect& anchor);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void modelChanged();
    void modeChanged();
    // Opens or closes the privacy sheet as the navigation says.
    void refreshPrivacy();
    void refresh();
    void refreshIncomplete();
    void refreshPage();
    void refreshChanging();
    void refreshMessage();
    void buildPage(Page page);
    void buildBottomBar(const BottomBarContent& content);
    QWidget* pageBody(Page page);
    void refreshWhileVisible();

    AppModel& model_;
    VM& vm_;
    bool appeared_ = false;
    bool advanced_ = false;  // the mode the rules last acted on
    Page lastPage_;
    std::optional<Page> builtPage_;
    std::optional<BottomBarContent> builtBar_;

    TopBar* topBar_;
    TextLabel* incomplete_;
    QWidget* pageArea_;
    QVBoxLayout* pageAreaLayout_;
    QPointer<QWidget> page_;
    // Where the keyboard goes while the page and its bar take no input, and back after.
    KeyboardReturn* keyboard_;
    QWidget* bottomBar_;
    QVBoxLayout* bottomLayout_;
    QWidget* relocation_;
    TextLabel* relocationText_;
    MessageBanner* message_;
    QTimer diskTimer_;
    QPointer<QDialog> privacySheet_;
};

}  // namespace vantrel

#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace vantrel {

// The status item in the desktop's tray: its picture (light or dark to suit the
// appearance), the menu of a right click, and the panel of a left click, which is built
// anew at every opening and released when it closes. Without a tray nothing shows.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Creates the tray icon and shows it, also on a desktop that has no tray yet.
    void create();
    QSystemTrayIcon* trayIcon() const { return tray_; }
    QMenu* menu() const { return menu_; }

    // "MenuBarWhite" on a dark appearance, "MenuBarBlack" otherwise.
    static QString iconName(bool darkAppearance);
    QString currentIconName() const { return iconName_; }
    void updateIcon();

    // What fills the panel at each opening (a new widget each time, a popup that deletes
    // itself when closed); an empty panel until one is given.
    void setPopoverFactory(std::function<QWidget*()> factory) { popoverFactory_ = std::move(factory); }

    // Opens the panel under `anchor` (screen coordinates; the tray icon's place when none
    // is given), or closes it when it is open.
    void togglePopover(std::optional<QRect> anchor = std::nullopt);
    void closePopover();
    QWidget* popover() const { return popover_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_;
    QPointer<QWidget> popover_;
    std::function<QWidget*()> popoverFactory_;
    QString iconName_;
    QElapsedTimer sincePopoverClosed_;
};

}  // namespace vantrel

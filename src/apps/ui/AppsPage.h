#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QHBoxLayout;
class QScrollArea;

namespace vantrel {

class AppChip;
class AppDetailPane;
class AppListPane;
class AppsVM;
class Card;
class GhostButton;
class LeftoversTab;
class MessageBanner;
class RefreshLater;
class TextLabel;

// The applications page: the access banner (while the data folders cannot be read), the
// header card (tabs, search, refresh, drive chips), the result card, the indicator while
// files move, the button that stops waiting for an application to quit, and the content:
// the leftovers tab, or the application list beside the selected application's detail.
// The panes' height follows the height the page is shown in (the visible height of the
// scroll area that holds it). It keeps nothing of its own: it shows the model again
// after each change and calls the model for every action. Shown with no applications
// loaded it loads them; leaving it stops waiting for an application to quit.
class AppsPage : public QWidget {
    Q_OBJECT
public:
    explicit AppsPage(AppsVM& vm, QWidget* parent = nullptr);
    ~AppsPage() override;

    void refresh();
    // The height offered to the page (tests set it; in the window it follows the view).
    void setAvailableHeight(double height);
    int paneHeight() const;

    // For tests: the parts of the page.
    const QList<AppChip*>& tabs() const { return tabs_; }
    const QList<AppChip*>& volumeChips() const { return chips_; }
    QWidget* driveRow() const { return driveRow_; }
    QLineEdit* search() const { return search_; }
    GhostButton* refreshButton() const { return refreshButton_; }
    MessageBanner* message() const { return message_; }
    QWidget* processing() const { return processing_; }
    GhostButton* stopWaiting() const { return stopWaiting_; }
    AppListPane* listPane() const { return list_; }
    AppDetailPane* detailPane() const { return detail_; }
    LeftoversTab* leftoversTab() const { return leftovers_; }
    QWidget* panes() const { return panes_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's parts, top to bottom: the access banner, the header card (tabs, search,
    // refresh and the drive chips), the result card (the model's message line), and the
    // content.
    void buildHeader();
    void buildContent();

    void rebuildChips();
    void applyPaneHeight();

    AppsVM& vm_;
    RefreshLater* refreshSoon_ = nullptr;
    double availableHeight_ = 760;
    bool heightGiven_ = false;     // set by a caller; else followed from the scroll area
    QPointer<QScrollArea> follows_;
    Card* header_;
    QList<AppChip*> tabs_;
    QLineEdit* search_;
    GhostButton* refreshButton_;
    QWidget* driveRow_;
    QHBoxLayout* chipRow_;
    QList<AppChip*> chips_;
    AppChip* allChip_ = nullptr;
    QString chipsShown_;  // the volumes the chips were built for
    MessageBanner* message_;
    QWidget* processing_;
    GhostButton* stopWaiting_;
    QWidget* content_;
    QWidget* panes_;
    AppListPane* list_;
    AppDetailPane* detail_;
    LeftoversTab* leftovers_;
};

}  // namespace vantrel

#pragma once
#include <QWidget>

#include <array>

namespace vantrel {

class ActivityIndicator;
class Card;
class ConsumerRowsModel;
class FittedListView;
class GhostButton;
class HungRowsModel;
class LoginRowsModel;
class MessageBanner;
class OptTabButton;
class OptimizeVM;
class RefreshLater;
class SegmentedPicker;
class ServiceRowsModel;
class TextLabel;
struct Service;

// The optimizer's page: a tab strip (login items, services, unresponsive applications,
// heavy consumers; a busy indicator; a refresh button) over a scrolling column with the
// model's last message and the card of the tab shown. Its lists are painted by the kit's
// row delegate. It keeps nothing of its own: it shows the model again after each change
// and calls the model for every action (the model asks the user before it switches a
// service, removes a login item or quits an application). Shown, it starts the model's
// reloads; hidden, it stops them.
class OptimizePage : public QWidget {
    Q_OBJECT
public:
    explicit OptimizePage(OptimizeVM& vm, QWidget* parent = nullptr);

    void refresh();

    // Puts the service's command on the clipboard and tells the model it was copied.
    void copyCommand(const Service& service);
    // Opens the desktop's startup settings, or says on the message line that nothing can.

    FittedListView* servicesList() const { return servicesList_; }
    TextLabel* servicesNote() const { return servicesNote_; }
    TextLabel* servicesNone() const { return servicesNone_; }
    FittedListView* loginList() const { return loginList_; }
    FittedListView* hungList() const { return hungList_; }
    FittedListView* heavyList() const { return heavyList_; }
    OptTabButton* tabButton(int tab) const { return tabs_[size_t(tab)]; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildTabStrip();
    Card* buildServicesCard();
    Card* buildLoginCard();
    Card* buildHungCard();
    Card* buildHeavyCard();

    OptimizeVM& vm_;
    RefreshLater* refreshSoon_ = nullptr;
    std::array<OptTabButton*, 4> tabs_{};
    ActivityIndicator* busy_ = nullptr;
    MessageBanner* banner_ = nullptr;

    Card* servicesCard_ = nullptr;
    TextLabel* servicesNote_ = nullptr;  // no user manager answered
    TextLabel* servicesNone_ = nullptr;  // no units
    ServiceRowsModel* serviceRows_ = nullptr;
    FittedListView* servicesList_ = nullptr;

    Card* loginCard_ = nullptr;
    GhostButton* loginSettings_ = nullptr;
    TextLabel* loginError_ = nullptr;
    TextLabel* loginNone_ = nullptr;
    LoginRowsModel* loginRows_ = nullptr;
    FittedListView* loginList_ = nullptr;

    Card* hungCard_ = nullptr;
    TextLabel* hungStatus_ = nullptr;
    HungRowsModel* hungRows_ = nullptr;
    FittedListView* hungList_ = nullptr;

    Card* heavyCard_ = nullptr;
    SegmentedPicker* sort_ = nullptr;
    ConsumerRowsModel* consumerRows_ = nullptr;
    FittedListView* heavyList_ = nullptr;
};

// The header of the page's cards: the title in the headline style, the subtitle in small
// grey type under it.
QWidget* optCardHeader(const QString& title, const QString& subtitle, QWidget* parent);

}  // namespace vantrel

/*
 * Shows a tab strip above a scrolling column of four cards, one of them visible at a time. State
 * comes from the view model: its change signal asks refreshSoon_ for an update, and refresh() then
 * copies the state into row models, labels and visibility. Clicks go the other way: a row's
 * handler looks up the item behind the row and hands it to the view model. The page keeps no state
 * of its own about tabs or sorting. The cards and refreshSoon_ must exist before refresh() first
 * runs, and showing or hiding the page starts or stops the view model.
 */
#include "optimizer/ui/OptimizePage.h"

#include "core/Tr.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/MessageBanner.h"
#include "kit/RefreshLater.h"
#include "kit/RowDelegate.h"
#include "kit/SegmentedPicker.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "kit/ThinScrollBar.h"
#include "optimizer/ConsumerRowsModel.h"
#include "optimizer/HungRowsModel.h"
#include "optimizer/LoginRowsModel.h"
#include "optimizer/OptimizeVM.h"
#include "optimizer/ServiceRowsModel.h"
#include "optimizer/ServiceSwitch.h"
#include "optimizer/ui/OptRowColumns.h"
#include "optimizer/ui/OptTabButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The order of the buttons from the start of the strip. A position here is also the index into
// tabs_, so buildTabStrip and refresh both walk this array and stay in step.
constexpr std::array<OptTab, 4> kTabOrder = {OptTab::login, OptTab::agents, OptTab::hung, OptTab::heavy};

// A plain container that does not fill its background, so whatever lies behind it shows through.
QWidget* optClearBox(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
}

}  // namespace

QWidget* optCardHeader(const QString& title, const QString& subtitle, QWidget* parent) {
    auto* box = optClearBox(parent);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(new TextLabel(title, textFont(TextStyle::headline, FontDesign::serif), std::nullopt,
                                   std::nullopt, box));
    lines->addWidget(new TextLabel(subtitle, textFont(TextStyle::caption), Theme::secondary, std::nullopt, box));
    // Expands sideways, so that a header placed beside a button takes the remaining width and its
    // subtitle has room.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return box;
}

// The page holds on to vm by reference, so the view model must outlive it.
OptimizePage::OptimizePage(OptimizeVM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);

    // The strip is added to the page and not to the scrolled column, so the tabs stay in place
    // while a card scrolls.
    auto* strip = new QVBoxLayout();
    strip->setContentsMargins(28, 0, 28, 16);
    strip->addWidget(buildTabStrip());
    page->addLayout(strip);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The column takes the width of the viewport, which lets long texts wrap; that is why the
    // horizontal bar can be switched off below.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBar(new ThinScrollBar(Qt::Vertical, scroll));
    scroll->viewport()->setAutoFillBackground(false);
    auto* column = optClearBox(scroll);
    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(28, 0, 28, 24);
    items->setSpacing(16);

    banner_ = new MessageBanner(MessageBanner::Frame::card, TextStyle::body, column);
    items->addWidget(banner_);

    // The cards are first made as children of the page and moved into the column by the loop
    // below. The loop's list sets their order there, not the order of these calls.
    servicesCard_ = buildServicesCard();
    loginCard_ = buildLoginCard();
    hungCard_ = buildHungCard();
    heavyCard_ = buildHeavyCard();
    for (Card* card : {loginCard_, servicesCard_, hungCard_, heavyCard_}) {
        // Their height follows their width (wrapped texts): the column's stretch takes the rest.
        card->setParent(column);
        items->addWidget(card);
    }
    items->addStretch(1);
    scroll->setWidget(column);
    column->setAutoFillBackground(false);  // setWidget turns it on
    page->addWidget(scroll, 1);

    // Created before the connections that target it and before the first refresh(), which calls
    // cancel() on it.
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_, &OptimizeVM::changed, refreshSoon_, &RefreshLater::request);
    // The login items' remove buttons wait while any change to files runs.
    connect(&vm_.fileJobs(), &FileJobs::changed, refreshSoon_, &RefreshLater::request);
    // The first fill is made directly, so visibility and texts are set before the page is shown.
    refresh();
}

QWidget* OptimizePage::buildTabStrip() {
    auto* card = new Card(12, Card::fillingBox(), this);
    auto* row = new QHBoxLayout(card->content());
    row->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < kTabOrder.size(); ++i) {
        // Each button's lambda captures its own copy of the tab, which stays valid after the loop.
        // It sets the tab before asking for a reload, so the reload sees the new choice.
        const OptTab tab = kTabOrder[i];
        // Pressing the tab shown reloads it too.
        tabs_[i] = new OptTabButton(
            optTabTitle(tab),
            [this, tab] {
                vm_.setTab(tab);
                vm_.refresh();
            },
            card->content());
        row->addWidget(tabs_[i]);
    }
    // The stretch keeps the tabs together at the start and moves the busy sign and the reload
    // button to the far end.
    row->addStretch(1);
    busy_ = new ActivityIndicator(12, card->content());
    row->addWidget(busy_);
    row->addWidget(new GhostButton(
        QString(), QStringLiteral("arrow.clockwise"), [this] { vm_.refresh(); }, card->content()));
    // Height may not grow beyond the size hint, so spare room in the page goes to the scroll area.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return card;
}

Card* OptimizePage::buildServicesCard() {
    auto* card = new Card(0, Card::fillingBox(), this);
    auto* lines = new QVBoxLayout(card->content());
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* header = optCardHeader(
        Vantrel::tr("Dịch vụ nền (launchd)"),
        Vantrel::tr("Bỏ qua com.apple.*. Mục ~/Library tắt/bật ngay; mục /Library/* cần quyền quản trị: macOS sẽ hỏi "
                    "mật khẩu rồi app chạy giúp (có sẵn nút sao chép lệnh nếu bạn muốn tự chạy)."),
        card->content());
    // These margins are set on the box itself; the layout inside it keeps margins of 0, so the two
    // do not add up.
    header->setContentsMargins(16, 16, 16, 16);
    lines->addWidget(header);
    // Starts out empty; refresh() supplies the text and shows the label only when there is one.
    servicesNote_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow,
                                  QStringLiteral("exclamationmark.triangle.fill"), card->content());
    servicesNote_->setContentsMargins(16, 0, 16, 12);
    lines->addWidget(servicesNote_);

    serviceRows_ = new ServiceRowsModel(this);
    servicesList_ = new FittedListView(card->content());
    // The item is looked up by row number at the moment of the click, so the handlers work on the
    // current list. The result may be null, in which case the click does nothing.
    auto atRow = [this](const QModelIndex& index) { return serviceRows_->serviceAt(index.row()); };
    // A view does not take ownership of its delegate, so the list is passed to the delegate as its
    // parent.
    servicesList_->setItemDelegate(new RowDelegate(
        serviceRowColumns(
            [this, atRow](const QModelIndex& index) {
                if (const Service* s = atRow(index)) vm_.askToToggle(*s);
            },
            [this, atRow](const QModelIndex& index) {
                if (const Service* s = atRow(index)) copyCommand(*s);
            }),
        servicesList_));
    servicesList_->setModel(serviceRows_);
    lines->addWidget(servicesList_);
    servicesNone_ = new TextLabel(Vantrel::tr("Không có mục nào."), textFont(TextStyle::body), Theme::secondary,
                                  std::nullopt, card->content());
    servicesNone_->setContentsMargins(30, 30, 30, 30);
    lines->addWidget(servicesNone_);
    return card;
}

Card* OptimizePage::buildLoginCard() {
    auto* card = new Card(0, Card::fillingBox(), this);
    QWidget* c = card->content();
    auto* lines = new QVBoxLayout(c);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    auto* top = new QHBoxLayout();
    top->setContentsMargins(16, 16, 16, 16);
    // The stretch of 1 gives the header the free width, leaving the button at its own size in the
    // top corner.
    top->addWidget(optCardHeader(Vantrel::tr("Mở cùng máy (Login Items)"),
                                 Vantrel::tr("Danh sách từ System Events. App đăng ký qua SMAppService (macOS 13+) có "
                                             "thể không hiện ở đây — xem trong System Settings."),
                                 c),
                   1);
    loginSettings_ = new GhostButton(Vantrel::tr("Mở System Settings"), QStringLiteral("gear"), [this] { vm_.openLoginSettings(); }, c);
    top->addWidget(loginSettings_, 0, Qt::AlignTop);
    lines->addLayout(top);

    loginError_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow, std::nullopt, c);
    loginError_->setContentsMargins(16, 16, 16, 16);
    lines->addWidget(loginError_);
    loginNone_ = new TextLabel(Vantrel::tr("Không có mục nào."), textFont(TextStyle::body), Theme::secondary,
                               std::nullopt, c);
    loginNone_->setContentsMargins(30, 30, 30, 30);
    lines->addWidget(loginNone_);

    loginRows_ = new LoginRowsModel(this);
    loginList_ = new FittedListView(c);
    // The same lookup as for services: a row that no longer has an item is ignored. The view model
    // is asked to remove it; nothing is taken out of the list here.
    loginList_->setItemDelegate(new RowDelegate(loginRowColumns([this](const QModelIndex& index) {
                                                    if (const LoginItem* item = loginRows_->itemAt(index.row()))
                                                        vm_.askToRemoveLogin(*item);
                                                }),
                                                loginList_));
    loginList_->setModel(loginRows_);
    lines->addWidget(loginList_);
    return card;
}

Card* OptimizePage::buildHungCard() {
    auto* card = new Card(18, Card::fillingBox(), this);
    QWidget* c = card->content();
    auto* lines = new QVBoxLayout(c);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    lines->addWidget(optCardHeader(Vantrel::tr("Ứng dụng không phản hồi"),
                                   Vantrel::tr("Kiểm tra lại mỗi 3 giây khi tab đang mở. Thử Thoát trước; chỉ Buộc "
                                               "thoát khi app treo hẳn."),
                                   c));
    // The symbol and the colour are only a start: refresh() replaces them together with the text,
    // depending on whether the check is available.
    hungStatus_ = new TextLabel(QString(), textFont(TextStyle::body), Theme::green,
                                QStringLiteral("checkmark.circle.fill"), c);
    hungStatus_->setContentsMargins(0, 20, 0, 20);
    lines->addWidget(hungStatus_);

    hungRows_ = new HungRowsModel(this);
    hungList_ = new FittedListView(c);
    // Makes a handler for either button. The inner lambda keeps its own copy of force, because the
    // parameter is gone by the time of a click.
    auto call = [this](bool force) {
        return [this, force](const QModelIndex& index) {
            if (const HungApp* app = hungRows_->appAt(index.row())) {
                if (force)
                    vm_.askToForceQuit(*app);
                else
                    vm_.askToQuit(*app);
            }
        };
    };
    // The order matters, as both parameters have the same type: the first handler is for quit, the
    // second for force quit.
    hungList_->setItemDelegate(new RowDelegate(hungRowColumns(call(false), call(true)), hungList_));
    hungList_->setModel(hungRows_);
    lines->addWidget(hungList_);
    return card;
}

Card* OptimizePage::buildHeavyCard() {
    auto* card = new Card(18, Card::fillingBox(), this);
    QWidget* c = card->content();
    auto* lines = new QVBoxLayout(c);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(10);
    auto* top = new QHBoxLayout();
    top->addWidget(optCardHeader(Vantrel::tr("Tiêu tốn tài nguyên nhất"),
                                 Vantrel::tr("Gom tiến trình con theo app. Cập nhật mỗi 3 giây khi tab đang mở. Thoát "
                                             "ứng dụng: dữ liệu chưa lưu có thể mất."),
                                 c),
                   1);
    // Segment 0 is RAM and 1 is CPU. refresh() turns sortCPU() back into the same numbers, so a
    // new segment or another order has to be changed in both places.
    sort_ = new SegmentedPicker(
        {QStringLiteral("RAM"), QStringLiteral("CPU")}, 0, [this](int i) { vm_.setSortCPU(i == 1); }, c);
    sort_->setAccessibleName(Vantrel::tr("Sắp xếp theo"));
    sort_->setFixedWidth(140);
    top->addWidget(sort_, 0, Qt::AlignTop);
    lines->addLayout(top);
    lines->addWidget(new TextLabel(Vantrel::tr("CPU của ứng dụng cộng theo các lõi nên có thể vượt 100%; CPU tổng ở "
                                               "trang Hệ thống được chuẩn hoá về 100%."),
                                   textFont(TextStyle::caption2), Theme::secondary, std::nullopt, c));

    consumerRows_ = new ConsumerRowsModel(this);
    heavyList_ = new FittedListView(c);
    heavyList_->setItemDelegate(new RowDelegate(consumerRowColumns([this](const QModelIndex& index) {
                                                    if (const Consumer* consumer =
                                                            consumerRows_->consumerAt(index.row()))
                                                        vm_.askToQuit(*consumer);
                                                }),
                                                heavyList_));
    heavyList_->setModel(consumerRows_);
    lines->addWidget(heavyList_);
    return card;
}

// Brings the whole page in line with the view model. Cards that are hidden are filled too, so
// changing tabs needs no separate path.
void OptimizePage::refresh() {
    // Drops a request still waiting, since this run already shows the newest state.
    refreshSoon_->cancel();
    const OptTab tab = vm_.tab();
    // Exactly one button is marked, provided the tab is in kTabOrder, because its entries differ.
    for (size_t i = 0; i < kTabOrder.size(); ++i) tabs_[i]->setCurrent(kTabOrder[i] == tab);
    busy_->setVisible(vm_.loading());

    banner_->setMessage(vm_.messageLine().text(), vm_.messageLine().hasIssues());

    servicesCard_->setVisible(tab == OptTab::agents);
    serviceRows_->setServices(vm_.services(), vm_.copied(), vm_.consentAvailable(), vm_.switchFailure());
    // While an action runs (a switch may wait minutes for the administrator) no other is
    // offered.
    const bool acting = vm_.acting();
    servicesList_->setEnabled(!acting);
    servicesList_->setVisible(!vm_.services().isEmpty());
    servicesNote_->setText(vm_.servicesNote());
    servicesNote_->setVisible(!vm_.servicesNote().isEmpty());
    // While loading with nothing to list, neither the list nor this text is shown, so an
    // unfinished load is not reported as an empty result.
    servicesNone_->setVisible(vm_.services().isEmpty() && !vm_.loading());

    loginCard_->setVisible(tab == OptTab::login);
    const std::optional<QString>& error = vm_.loginError();
    // Without an error the label is hidden and keeps its former text, which is replaced before it
    // is shown again.
    loginError_->setVisible(error.has_value());
    if (error) loginError_->setText(Vantrel::tr("Không đọc được (cần quyền Automation cho System Events): %1").arg(*error));
    // An error rules this text out, because a list that could not be read is not known to be
    // empty. Items the view model still holds remain visible beside the error.
    loginNone_->setVisible(!error && vm_.logins().isEmpty() && !vm_.loading());
    loginRows_->setItems(vm_.logins());
    loginList_->setVisible(!vm_.logins().isEmpty());
    // Stricter than the other lists: removal also waits for file changes started elsewhere, which
    // is why the file jobs' signal triggers a refresh as well.
    loginList_->setEnabled(!vm_.fileJobs().changingFiles() && !acting);

    hungCard_->setVisible(tab == OptTab::hung);
    // One label serves both outcomes, so each branch sets symbol, colour and text; leaving one out
    // would keep the look of the previous outcome. An unavailable check is always stated, whereas
    // the green line appears only when no app hangs.
    if (!vm_.hungCheckAvailable()) {
        hungStatus_->setVisible(true);
        hungStatus_->setSymbol(QStringLiteral("questionmark.circle.fill"));
        hungStatus_->setColor(Theme::yellow);
        hungStatus_->setText(Vantrel::tr("Không kiểm tra được app treo trên hệ thống này. Xem Activity Monitor."));
    } else {
        hungStatus_->setVisible(vm_.hung().isEmpty());
        hungStatus_->setSymbol(QStringLiteral("checkmark.circle.fill"));
        hungStatus_->setColor(Theme::green);
        hungStatus_->setText(Vantrel::tr("Không có app nào bị treo."));
    }
    hungRows_->setApps(vm_.hung());
    hungList_->setVisible(!vm_.hung().isEmpty());
    hungList_->setEnabled(!acting);

    heavyCard_->setVisible(tab == OptTab::heavy);
    sort_->setCurrent(vm_.sortCPU() ? 1 : 0);
    // Taken once, so the rows and the visibility test below work on the same list.
    const QList<Consumer> top = vm_.topConsumers();
    consumerRows_->setConsumers(top, vm_.sortCPU());
    heavyList_->setVisible(!top.isEmpty());
    heavyList_->setEnabled(!acting);
}


void OptimizePage::copyCommand(const Service& service) {
    // The command is worked out from the service itself and not from what the row displays.
    const std::optional<ServiceSwitch> change = serviceSwitch(service);
    if (!change) return;  // no switch, no command
    // The clipboard and the view model get the same string; refresh() later passes vm_.copied() on
    // to the service rows.
    QGuiApplication::clipboard()->setText(change->sudoCommand);
    vm_.copy(change->sudoCommand);
}

// Qt also sends show and hide events when a window is restored or minimised, so start() and stop()
// may be called many times over the life of the page.
void OptimizePage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    vm_.start();
}

void OptimizePage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    vm_.stop();
}

}  // namespace vantrel

/*
 * Builds the system page as a column of cards and keeps them filled from two models, the system
 * monitor and the app's main VM. Widgets are made once in the constructor; a change in either
 * model goes through refreshSoon_ to refresh(), which reads the models again and writes into the
 * existing widgets. Show and hide events start and stop the monitor and the trash timer, with
 * watching_ keeping those calls in pairs. Actions go the other way: a row's button gives a row
 * number, which askQuit or askEject turns into the item shown there and passes to the monitor.
 */
#include "monitor/ui/SystemPage.h"

#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/Card.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/MessageBanner.h"
#include "kit/Pill.h"
#include "kit/ProgressBar.h"
#include "kit/RefreshLater.h"
#include "kit/RowDelegate.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/ToneColor.h"
#include "monitor/MonitorRows.h"
#include "monitor/MonitorTexts.h"
#include "monitor/SystemCardTexts.h"
#include "monitor/SystemVM.h"
#include "monitor/TrashRemeasure.h"
#include "monitor/ui/CardHeading.h"
#include "monitor/ui/CpuChart.h"
#include "monitor/ui/HardwareCard.h"
#include "monitor/ui/MonitorRowDelegates.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

namespace vantrel {

namespace {

TextLabel* caption(const QString& text, QWidget* parent, TextStyle style = TextStyle::caption) {
    return new TextLabel(text, textFont(style), Theme::secondary, std::nullopt, parent);
}

// A key of the processor chart's legend: a dot in its colour and its text.
QHBoxLayout* legendKey(Theme::Color color, TextLabel** text, QWidget* parent) {
    // The layout is returned without a parent, so the caller must add it to another one. The label
    // goes back through `text`, since refreshProcessor writes its words later.
    auto* key = new QHBoxLayout();
    key->setSpacing(5);
    key->addWidget(new SymbolIcon(QStringLiteral("circle.fill"), color, 8, parent));
    *text = new TextLabel(QString(), textFont(TextStyle::caption), std::nullopt, std::nullopt, parent);
    key->addWidget(*text);
    return key;
}

FittedListView* rowList(HeaviestRowsModel* rows, RowColumns columns, QWidget* parent) {
    auto* list = new FittedListView(parent);
    // A view takes ownership of neither its delegate nor its model. The delegate is therefore made
    // a child of the list, while the model belongs to whoever created it, here the page.
    list->setItemDelegate(new RowDelegate(std::move(columns), list));
    list->setModel(rows);
    return list;
}

}  // namespace

// Order matters: the builders create the widgets that refresh() writes to, and refresh() itself
// begins by using refreshSoon_, so the first call comes last. That call fills the cards without
// waiting for a model to change.
SystemPage::SystemPage(SystemVM& sys, VM& vm, QWidget* alertSettings, QWidget* parent)
    : QWidget(parent), sys_(sys), vm_(vm) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);  // the window's page area pads it
    page->setSpacing(16);

    banner_ = new MessageBanner(MessageBanner::Frame::card, TextStyle::body, this);
    page->addWidget(banner_);

    buildFirstRow(page);
    buildSecondRow(page);
    buildDevices(page);
    hardware_ = new HardwareCard(sys_, this);
    page->addWidget(hardware_);
    // May be null, and then the page ends with the hardware. Adding it to the layout makes it a
    // child of the page, which from then on deletes it.
    if (alertSettings) page->addWidget(alertSettings);
    page->addStretch(1);

    trashTimer_ = new TrashRemeasure([this] { vm_.refreshTrash(); }, TrashRemeasure::period, this);
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    // Both models share one RefreshLater, so a change in either of them brings a refresh of the
    // whole page.
    connect(&sys_, &SystemVM::changed, refreshSoon_, &RefreshLater::request);
    connect(&vm_, &VM::changed, refreshSoon_, &RefreshLater::request);
    refresh();
}

// Covers a page destroyed while on screen: once this destructor has run, a hide event would no
// longer reach SystemPage::hideEvent, and the monitor's start() would be left without its stop().
// It also means the monitor must outlive the page.
SystemPage::~SystemPage() {
    if (watching_) sys_.stop();
}

// Adds an empty card to a row or a column and returns the layout for its contents. Callers that
// need a parent for their widgets, or want to stretch or hide the card, ask for it through `card`.
// The minimum height is set on the content widget, not on the card, and 0 sets none.
QVBoxLayout* SystemPage::addCard(QBoxLayout* into, int spacing, int minimumHeight, Card** card) {
    auto* c = new Card(18, Card::fillingBox(), this);
    auto* stack = new QVBoxLayout(c->content());
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(spacing);
    if (minimumHeight > 0) c->content()->setMinimumHeight(minimumHeight);
    into->addWidget(c);
    if (card) *card = c;
    return stack;
}

void SystemPage::buildFirstRow(QVBoxLayout* page) {
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    auto* left = new QVBoxLayout();
    left->setSpacing(16);
    auto* right = new QVBoxLayout();
    right->setSpacing(16);
    // Equal stretch gives each column half the width. The stretch that closes each column takes up
    // the difference in height, so the cards of the shorter one stay packed at the top.
    row->addLayout(left, 1);
    row->addLayout(right, 1);
    page->addLayout(row);
    addProcessorCard(left);
    addHeaviestCard(left);
    left->addStretch(1);
    addMemoryCard(right);
    addNetworkCard(right);
    right->addStretch(1);
}

void SystemPage::addProcessorCard(QVBoxLayout* column) {
    Card* card = nullptr;
    QVBoxLayout* cpu = addCard(column, 10, 230, &card);
    QWidget* c = card->content();
    cpu->addLayout(cardHeading(QStringLiteral("cpu"), QStringLiteral("CPU"), Theme::blue, c));
    auto* figures = new QHBoxLayout();
    cpuLoad_ = new TextLabel(QString(), figureFont(28), std::nullopt, std::nullopt, c);
    figures->addWidget(cpuLoad_, 0, Qt::AlignBaseline);
    figures->addWidget(new TextLabel(Vantrel::tr("tải"), textFont(TextStyle::body), Theme::secondary, std::nullopt, c),
                       0, Qt::AlignBottom);
    figures->addStretch(1);
    // The pill and the temperature share this end of the row, and refreshProcessor shows one or
    // the other: the figure when a temperature is known, the thermal state's name when not.
    thermalPill_ = new Pill(QString(), Theme::green, c);
    figures->addWidget(thermalPill_, 0, Qt::AlignVCenter);
    temperature_ = new TextLabel(QString(), figureFont(28), Theme::green, std::nullopt, c);
    figures->addWidget(temperature_);
    cpu->addLayout(figures);
    // Laid out for as many points as the monitor's history length, the same history that
    // refreshProcessor passes in.
    chart_ = new CpuChart(SystemVM::historyLength, true, c);
    chart_->setFixedHeight(110);
    cpu->addWidget(chart_);
    auto* legend = new QHBoxLayout();
    legend->setSpacing(14);
    legend->addLayout(legendKey(Theme::lightBlue, &userKey_, c));
    legend->addLayout(legendKey(Theme::red, &systemKey_, c));
    legend->addLayout(legendKey(Theme::ink.opacity(0.2), &idleKey_, c));
    legend->addStretch(1);
    // Fixed text, not worked out from the history length or the sampling interval: a change to
    // either needs a change here.
    legend->addWidget(caption(Vantrel::tr("3 phút gần nhất"), c));
    cpu->addLayout(legend);
    loadLine_ = caption(QString(), c);
    cpu->addWidget(loadLine_);
    thermalNote_ = caption(QString(), c, TextStyle::caption2);
    cpu->addWidget(thermalNote_);
    cpu->addStretch(1);
}

void SystemPage::addHeaviestCard(QVBoxLayout* column) {
    Card* card = nullptr;
    QVBoxLayout* top = addCard(column, 8, 200, &card);
    QWidget* c = card->content();
    top->addLayout(cardHeading(QStringLiteral("flame"), Vantrel::tr("Dùng nhiều CPU nhất"), Theme::orange, c));
    auto* header = new QHBoxLayout();
    header->addWidget(caption(Vantrel::tr("Ứng dụng / tiến trình"), c));
    header->addStretch(1);
    auto* cpuHeader = caption(Vantrel::tr("% CPU"), c);
    header->addWidget(cpuHeader);
    // The quit column's 80 and its gap of 8 from processorRowColumns, which brings the right edge
    // of this header over the right edge of the share column. The two must change together.
    header->addSpacing(88);
    top->addLayout(header);
    reading_ = new TextLabel(Vantrel::tr("Đang đọc…"), textFont(TextStyle::body), Theme::secondary, std::nullopt, c);
    top->addWidget(reading_);
    cpuRows_ = new HeaviestRowsModel(this);
    // The button hands over just a row number; askQuit finds the process in the model behind this
    // list.
    cpuList_ = rowList(cpuRows_, processorRowColumns([this](const QModelIndex& index) { askQuit(index.row()); }), c);
    top->addWidget(cpuList_);
    top->addWidget(caption(Vantrel::tr("% tính trên 1 lõi (có thể >100% khi dùng nhiều lõi), gom helper theo app. Cập "
                                       "nhật 6 giây/lần."),
                           c, TextStyle::caption2));
    top->addStretch(1);
}

void SystemPage::addMemoryCard(QVBoxLayout* column) {
    Card* card = nullptr;
    QVBoxLayout* mem = addCard(column, 10, 230, &card);
    QWidget* c = card->content();
    mem->addLayout(cardHeading(QStringLiteral("memorychip"), Vantrel::tr("Bộ nhớ (RAM)"), Theme::purple, c));
    auto* memFigures = new QHBoxLayout();
    // The figures, pill, bar and swap lines start empty and get their text and colour from
    // refreshMemory.
    available_ = new TextLabel(QString(), figureFont(28), std::nullopt, std::nullopt, c);
    memFigures->addWidget(available_);
    total_ = new TextLabel(QString(), textFont(TextStyle::body), Theme::secondary, std::nullopt, c);
    memFigures->addWidget(total_, 0, Qt::AlignBottom);
    memFigures->addStretch(1);
    pressure_ = new Pill(QString(), Theme::green, c);
    memFigures->addWidget(pressure_, 0, Qt::AlignVCenter);
    mem->addLayout(memFigures);
    memoryBar_ = new ProgressBar(0, Theme::green, 6, c);
    mem->addWidget(memoryBar_);
    mem->addWidget(caption(Vantrel::tr("Top app"), c));
    appRows_ = new HeaviestRowsModel(this);
    appList_ = rowList(appRows_, memoryRowColumns(), c);
    mem->addWidget(appList_);
    swapLine_ = caption(QString(), c);
    mem->addWidget(swapLine_);
    swapAdvice_ = caption(QString(), c, TextStyle::caption2);
    mem->addWidget(swapAdvice_);
    mem->addStretch(1);
}

void SystemPage::addNetworkCard(QVBoxLayout* column) {
    Card* card = nullptr;
    QVBoxLayout* net = addCard(column, 12, 150, &card);
    QWidget* c = card->content();
    net->addLayout(cardHeading(QStringLiteral("network"), Vantrel::tr("Mạng"), Theme::green, c));
    auto* rates = new QHBoxLayout();
    rates->setSpacing(30);
    // Makes one label-over-figure column and hands the figure back through `value` for
    // refreshCards to fill. It captures by reference, which holds because it is called only within
    // this method.
    auto rateColumn = [&](const QString& label, const QString& symbol, TextLabel** value) {
        auto* column = new QVBoxLayout();
        // Its own spacing: a nested layout would take the 30 between the two columns.
        column->setSpacing(4);
        column->addWidget(new TextLabel(label, textFont(TextStyle::caption), Theme::secondary, symbol, c));
        *value = new TextLabel(QString(), figureFont(22), std::nullopt, std::nullopt, c);
        column->addWidget(*value);
        rates->addLayout(column);
    };
    rateColumn(Vantrel::tr("Tải xuống"), QStringLiteral("arrow.down"), &download_);
    rateColumn(Vantrel::tr("Tải lên"), QStringLiteral("arrow.up"), &upload_);
    rates->addStretch(1);
    net->addLayout(rates);
    net->addWidget(caption(Vantrel::tr("Tính từ `netstat -ib` mỗi 2 giây, mọi giao diện trừ loopback. Không gọi mạng "
                                       "ra ngoài."),
                           c, TextStyle::caption2));
    net->addStretch(1);
}

void SystemPage::buildSecondRow(QVBoxLayout* page) {
    auto* row = new QHBoxLayout();
    row->setSpacing(16);
    row->setAlignment(Qt::AlignTop);
    page->addLayout(row);

    Card* card = nullptr;
    QVBoxLayout* trash = addCard(row, 10, 150, &card);
    // addCard gives no stretch, so it is set afterwards. With 1 here and 1 on the uptime card the
    // two split the row evenly.
    row->setStretchFactor(card, 1);
    QWidget* c = card->content();
    trash->addLayout(cardHeading(QStringLiteral("trash"), Vantrel::tr("Thùng rác"), Theme::gray, c));
    trashSize_ = new TextLabel(QString(), figureFont(22), std::nullopt, std::nullopt, c);
    trash->addWidget(trashSize_);
    auto* line = new QHBoxLayout();
    line->addWidget(caption(Vantrel::tr("Đo lại mỗi 30 giây khi trang đang mở"), c, TextStyle::caption2));
    line->addStretch(1);
    emptyButton_ = new GhostButton(
        Vantrel::tr("Dọn Thùng rác"), QStringLiteral("trash"),
        [this] { vm_.confirmEmptyTrash(); }, c);
    line->addWidget(emptyButton_);
    trash->addLayout(line);
    trash->addStretch(1);

    // The uptime card stands in the row itself: hidden (no uptime read yet), it takes no
    // room, and the trash card takes the whole row.
    QVBoxLayout* up = addCard(row, 10, 150, &uptimeCard_);
    row->setStretchFactor(uptimeCard_, 1);
    // From here on `c` is the uptime card's content; the widgets below would otherwise be created
    // as children of the trash card.
    c = uptimeCard_->content();
    up->addLayout(cardHeading(QStringLiteral("clock"), uptimeTitle(), Theme::lightBlue, c));
    uptime_ = new TextLabel(QString(), figureFont(26), std::nullopt, std::nullopt, c);
    up->addWidget(uptime_);
    uptimeAdvice_ = caption(QString(), c);
    up->addWidget(uptimeAdvice_);
    up->addWidget(
        caption(Vantrel::tr("Khởi động lại: menu Apple → Restart. App không tự restart máy."), c, TextStyle::caption2));
    up->addStretch(1);
}

void SystemPage::buildDevices(QVBoxLayout* page) {
    Card* card = nullptr;
    // No minimum height, so the card is as tall as what it shows: the "no devices" line or the
    // list, which refreshCards switches between.
    QVBoxLayout* devices = addCard(page, 10, 0, &card);
    QWidget* c = card->content();
    devices->addLayout(cardHeading(QStringLiteral("externaldrive.connected.to.line.below"),
                                   Vantrel::tr("Thiết bị kết nối"), Theme::lightBlue, c));
    noDevices_ = new TextLabel(Vantrel::tr("Không có ổ tháo được nào."), textFont(TextStyle::body), Theme::secondary,
                               std::nullopt, c);
    devices->addWidget(noDevices_);
    deviceRows_ = new DeviceRowsModel(this);
    deviceList_ = new FittedListView(c);
    // As with the quit button, the row number alone comes back, and askEject looks up the device.
    deviceList_->setItemDelegate(
        new RowDelegate(deviceRowColumns([this](const QModelIndex& index) { askEject(index.row()); }), deviceList_));
    deviceList_->setModel(deviceRows_);
    devices->addWidget(deviceList_);
}

void SystemPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A second show without a hide in between must not start the monitor twice. Show events from
    // the window system count too, unlike in the hardware card, so a page hidden and brought back
    // by the platform stops and resumes its sampling.
    if (watching_) return;
    watching_ = true;
    sys_.start();
    trashTimer_->shown();
}

void SystemPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Acts only after a show that started the monitor, so each stop() answers exactly one start(),
    // and the destructor has nothing left to do for a hidden page.
    if (!watching_) return;
    watching_ = false;
    sys_.stop();
    trashTimer_->hidden();
}

// Looks the row up in the list's own model rather than in sys_.topCPU(): the monitor may have a
// newer order that the page has not shown yet, and row 2 there could be another process than the
// one clicked. A row outside the list, such as -1 from an invalid index, is ignored.
void SystemPage::askQuit(int row) {
    const QList<Consumer>& shown = cpuRows_->consumers();
    if (row >= 0 && row < shown.size()) sys_.askToQuit(shown[row]);
}

// Works as askQuit does, on the devices as last shown; a row that no longer exists does nothing.
void SystemPage::askEject(int row) {
    const QList<Device>& shown = deviceRows_->devices();
    if (row >= 0 && row < shown.size()) sys_.askToEject(shown[row]);
}

void SystemPage::refresh() {
    // This run reads the latest values, so a request still waiting would only repeat it. Direct
    // callers profit from this as well.
    refreshSoon_->cancel();
    banner_->setMessage(sys_.messageLine().text(), sys_.messageLine().hasIssues());
    refreshProcessor();
    refreshMemory();
    refreshCards();
}

void SystemPage::refreshProcessor() {
    const ToneText thermal = thermalStateName(sys_.thermal());
    cpuLoad_->setText(cpuLoadText(sys_.cpu()));
    const std::optional<double> temp = sys_.temp();
    // Exactly one of the pill and the temperature is visible. The pill is kept up to date even
    // while hidden, whereas the temperature label keeps its last text until there is a new value.
    thermalPill_->setVisible(!temp);
    thermalPill_->setText(thermalPillText(thermal));
    thermalPill_->setColor(toneColor(thermal.tone));
    temperature_->setVisible(temp.has_value());
    if (temp) {
        temperature_->setText(temperatureText(*temp));
        temperature_->setColor(toneColor(temperatureTone(*temp)));
    }
    chart_->setPoints(sys_.history());
    userKey_->setText(cpuUserText(sys_.cpuUser()));
    systemKey_->setText(cpuSystemText(sys_.cpuSystem()));
    idleKey_->setText(cpuIdleText(sys_.cpu()));
    // The load average is given together with the number of threads the machine can run at once,
    // as a load of 8 means something different on 4 than on 16.
    loadLine_->setText(loadAverageText(sys_.load(), QThread::idealThreadCount()));
    thermalNote_->setText(temperatureNote(temp, thermal));

    // The "reading" line and the list depend on the same test and are never shown together: an
    // empty list of processes counts as not read yet.
    reading_->setVisible(sys_.topCPU().isEmpty());
    cpuRows_->setConsumers(sys_.topCPU());
    cpuList_->setVisible(!sys_.topCPU().isEmpty());
}

void SystemPage::refreshMemory() {
    const MemInfo& mem = sys_.mem();
    // One tone colours both the pill and the bar, so the bar's colour follows the memory pressure
    // while its length follows the used fraction.
    const ToneText pressure = pressureName(mem.pressure);
    available_->setText(memoryAvailableText(mem));
    total_->setText(memoryTotalText(mem));
    pressure_->setText(pressurePillText(pressure));
    pressure_->setColor(toneColor(pressure.tone));
    memoryBar_->setFraction(memoryUsedFraction(mem));
    memoryBar_->setColor(toneColor(pressure.tone));
    appRows_->setConsumers(sys_.topApps());
    // With no applications the list is simply hidden; this card has no waiting line of its own.
    appList_->setVisible(!sys_.topApps().isEmpty());
    // One call yields the line, its advice and whether the swap counts as large, so the yellow
    // colour and the wording come from the same decision.
    const SwapLine swap = swapLine(sys_.diskSwap(), sys_.swapUsed());
    swapLine_->setText(swap.text);
    swapLine_->setColor(swap.large ? Theme::yellow : Theme::secondary);
    swapAdvice_->setText(swap.advice);
}

void SystemPage::refreshCards() {
    download_->setText(rate(sys_.rx()));
    upload_->setText(rate(sys_.tx()));

    // The size text and the button are decided together, from whether the trash is being emptied,
    // whether measuring failed, the measured size and whether a file job is changing files. The
    // button is hidden, not greyed out, when emptying is not possible.
    const TrashCardState trash = trashCardState(vm_.trash().emptying(), vm_.trash().measurementFailed(),
                                                vm_.trash().measuredKB(), vm_.fileJobs().changingFiles());
    trashSize_->setText(trash.size);
    emptyButton_->setVisible(trash.canEmpty);

    // An uptime of 0 stands for not read yet and hides the card. Its labels are written all the
    // same, so they are current when it appears.
    uptimeCard_->setVisible(sys_.upSeconds() > 0);
    // The advice weighs the swap along with the uptime. Its tone colours the uptime figure, while
    // its text goes to the line below.
    const ToneText advice = uptimeAdvice(sys_.upSeconds(), sys_.diskSwap());
    uptime_->setText(uptimeText(sys_.upSeconds()));
    uptime_->setColor(toneColor(advice.tone));
    uptimeAdvice_->setText(advice.text);

    noDevices_->setVisible(sys_.devices().isEmpty());
    deviceRows_->setDevices(sys_.devices());
    deviceList_->setVisible(!sys_.devices().isEmpty());
}

}  // namespace vantrel

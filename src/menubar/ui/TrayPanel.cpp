/*
 * Lays out the tray popup as a column of sections and keeps them in step with the models while it
 * is open. The build methods make the widgets once, in the constructor; the show methods then
 * write the models' present values into them, and only device lines are added later. Change
 * signals pass through refreshSoon, which gathers them into one queued refresh that ends by
 * fitting the height. The system monitor and the timer are started on show and stopped on hide.
 * Buttons leave through closeThen, which closes the panel before it runs the action.
 */
#include "menubar/ui/TrayPanel.h"

#include "core/Tr.h"
#include "storage/DiskLevels.h"
#include "engine/VM.h"
#include "kit/GhostButton.h"
#include "kit/PlainButton.h"
#include "kit/ProgressBar.h"
#include "kit/SymbolTile.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "kit/ToneColor.h"
#include "menubar/PanelActions.h"
#include "menubar/PanelTexts.h"
#include "menubar/ui/PanelCpuChart.h"
#include "monitor/MonitorTexts.h"
#include "monitor/SystemVM.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The panel's margins and a section's symbol tile with the gap after it: what is left of
// the panel's width inside its frame is the width of a section's lines.
constexpr int panelMargin = 16;
// placeShares subtracts these same constants to find a line's width, so a section laid out with
// other figures would make its fit test wrong.
constexpr int tileSide = 26;
constexpr int tileGap = 10;
constexpr int headerGap = 6;

// Disk levels from 2 up are red and those below 1 blue, so a level outside the expected range
// still gets a colour.
Theme::Color panelLevelColor(int level) { return level >= 2 ? Theme::red : level == 1 ? Theme::yellow : Theme::blue; }

QFont panelBold(TextStyle style = TextStyle::body) {
    QFont f = textFont(style);
    f.setBold(true);
    return f;
}

TextLabel* panelText(const QString& text, const QFont& font, std::optional<Theme::Color> color, QWidget* parent) {
    return new TextLabel(text, font, color, std::nullopt, parent);
}

// One section: a tinted symbol tile, then the title and the section's own lines.
struct PanelSection {
    // Plain pointers: the widgets belong to their Qt parents, so the struct can be copied and
    // dropped freely.
    QWidget* row;
    QVBoxLayout* lines;
    SymbolTile* tile;
    TextLabel* title;
};

// The column takes all the stretch, so the tile keeps its fixed size and the lines get the rest of
// the width. An empty title is allowed when the caller fills the label later through the returned
// pointer, as showDisk does.
PanelSection panelSection(const QString& title, Theme::Color color, const QString& symbol, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(tileGap);
    auto* tile = new SymbolTile(symbol, color, row);
    tile->setFixedSize(tileSide, tileSide);
    h->addWidget(tile, 0, Qt::AlignTop);
    auto* column = new QWidget(row);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    auto* titleText = panelText(title, textFont(TextStyle::caption), Theme::secondary, column);
    lines->addWidget(titleText);
    h->addWidget(column, 1);
    return {row, lines, tile, titleText};
}

// A line: a text, a flexible space, then the button when there is one.
QWidget* panelLine(QWidget* text, QWidget* button, QWidget* parent) {
    // Text and button become children of the line, so hiding the line hides both. showConsumer and
    // showDevices rely on this when there is nothing to show.
    auto* line = new QWidget(parent);
    auto* h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    text->setParent(line);
    h->addWidget(text, 1);
    if (button) {
        button->setParent(line);
        h->addWidget(button, 0, Qt::AlignVCenter);
    }
    return line;
}

QWidget* panelDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: palette(mid); border: none;"));
    return line;
}

// The disk card: one button over its whole area.
class PanelCardButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent*) override {
        // Nothing is painted until the card is pressed; the visible content is drawn by the child
        // widgets laid over it.
        if (!isDown()) return;
        QPainter p(this);
        p.fillRect(rect(), Theme::ink.opacity(0.05).resolve(this));
    }
};

GhostButton* panelSmallButton(const QString& title, std::function<void()> action, QWidget* parent) {
    auto* b = new GhostButton(title, std::nullopt, std::move(action), parent);
    b->setFont(textFont(TextStyle::caption));
    return b;
}

}  // namespace

TrayPanel::TrayPanel(SystemVM& sys, VM& vm, PanelExits exits, QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint),
      exits_(std::move(exits)),
      sys_(sys),
      vm_(vm) {
    // Qt deletes the panel once it is closed, so whatever runs after close() should hold copies
    // and not reach back into its members.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("popover"));
    setFixedWidth(panelWidth);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    v->setSpacing(12);
    v->addWidget(buildDiskCard(this));
    v->addWidget(panelDivider(this));
    v->addWidget(buildMemory(this));
    v->addWidget(buildProcessor(this));
    v->addWidget(buildNetwork(this));
    v->addWidget(buildTrash(this));
    v->addWidget(buildDevices(this));
    v->addWidget(panelDivider(this));
    v->addWidget(buildSummary(this));
    v->addWidget(buildFooter(this));
    refresh_.setInterval(std::chrono::seconds(30));
    // Qt's default coarse timer may be off by 5 percent, here 1.5 seconds either way; the precise
    // type keeps the interval even. The timer itself starts in showEvent.
    refresh_.setTimerType(Qt::PreciseTimer);
    connect(&refresh_, &QTimer::timeout, this, &TrayPanel::refreshFigures);
    connect(&sys_, &SystemVM::changed, this, &TrayPanel::refreshSoon);
    connect(&vm_, &VM::changed, this, &TrayPanel::refreshSoon);
    connect(&vm_.fileJobs(), &FileJobs::changed, this, &TrayPanel::refreshSoon);
    connect(&vm_.disk(), &DiskSpace::changed, this, &TrayPanel::refreshSoon);
    connect(&vm_.trash(), &TrashBins::changed, this, &TrayPanel::refreshSoon);
    // Must follow all the build calls, since it writes through the pointers they set. Running it
    // here also gives the panel its height before it is shown, which TrayIcon needs to place a
    // panel on the screen.
    refresh();
}

TrayPanel::~TrayPanel() {
    // Covers a panel destroyed while still shown: by the time the base class hides the widget,
    // this class's hideEvent can no longer be reached, and the monitor's start would be left
    // without its stop.
    if (watching_) sys_.stop();
}

void TrayPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // watching_ pairs each start with one stop, even if a second show event arrives without a hide
    // between them.
    if (!watching_) {
        watching_ = true;
        sys_.start();
        // The home volume's name as it is now, read on the task pool with the volumes;
        // the title shows the model's until the reading answers.
        vm_.disk().refreshVolumes();
        refreshFigures();
        refresh_.start();
    }
}

void TrayPanel::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (watching_) {
        watching_ = false;
        refresh_.stop();
        sys_.stop();
    }
}

void TrayPanel::refreshFigures() {
    // Both read on the task pool; the panel follows when their results arrive.
    vm_.disk().refreshHomeDisk(true);
    vm_.refreshTrash();
}

// Five model signals lead here and several may fire in one turn of the event loop. The first
// queues a refresh; the others find the flag set and return, so the panel is filled once with the
// final values.
void TrayPanel::refreshSoon() {
    if (refreshPending_) return;
    refreshPending_ = true;
    // With the panel as its context object, the queued call is dropped if the panel is destroyed
    // before it runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so that a change signalled while the panel is being
            // filled queues another pass instead of being lost.
            refreshPending_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

// Closing comes first, so the popup is gone before the action opens a window or a question. The
// close also brings on hideEvent, which stops the monitor. The action is held by value and works
// on its own captures.
void TrayPanel::closeThen(std::function<void()> action) {
    close();
    action();
}

void TrayPanel::showWindow(std::optional<Page> page) {
    // The exit is copied into the lambda because it runs after the panel has closed. An exit that
    // was not given makes the button close the panel and do nothing more.
    closeThen([showWindow = exits_.showWindow, page] {
        if (showWindow) showWindow(page);
    });
}

void TrayPanel::closeThenAct(std::function<void(PanelActions&)> action) {
    // The actions object is looked up only after the close, through a copied finder. A missing
    // finder or a null result ends quietly.
    closeThen([find = exits_.actions, action = std::move(action)] {
        if (PanelActions* a = find ? find() : nullptr) action(*a);
    });
}

// Fills each section from the models as they stand, without starting a reading, so it can be
// repeated at will; refreshFigures is what asks for new figures.
void TrayPanel::refresh() {
    showDisk();
    showMemory();
    showProcessor();
    network_->setText(PanelTexts::networkLine(sys_.rx(), sys_.tx()));
    showTrash();
    showDevices();
    const ScanResults& results = vm_.results();
    // The safe total goes before the trash total: summaryText subtracts the second from the third
    // argument's place in that order, and both have the same type, so a swap would compile and
    // show a wrong size.
    summary_->setText(
        PanelTexts::summaryText(results.lastScan(), results.total(Level::safe), results.total(CleanGroup::trash)));
    // Last, because the sections above show and hide lines and may change how texts wrap.
    fitHeight();
}

bool TrayPanel::event(QEvent* event) {
    const bool handled = QFrame::event(event);
    // A text set in a section reaches the panel's layout a few event-loop turns later,
    // level by level: the height is taken again once it has.
    if (event->type() == QEvent::LayoutRequest) fitHeight();
    return handled;
}

void TrayPanel::fitHeight() {
    // The height the lines need at the panel's own width, where long texts wrap: the
    // size the layout would ask for lays every text on one line, wider than the panel, so
    // the wrapped lines would get too little room and be drawn over each other.
    QLayout* l = layout();
    // Brings the layout up to date with texts and visibility just changed; without it the height
    // could come from the earlier content.
    l->activate();
    const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(panelWidth) : l->totalSizeHint().height();
    // The layout's minimum wins when it is the larger, so no section is squeezed below what it
    // needs.
    resize(panelWidth, std::max(height, l->totalMinimumSize().height()));
}

QWidget* TrayPanel::buildDiskCard(QWidget* parent) {
    auto* card = new PanelCardButton(parent);
    card->setCursor(Qt::PointingHandCursor);
    connect(card, &QAbstractButton::clicked, this, [this] { showWindow(Page::clean); });
    auto* h = new QVBoxLayout(card);
    h->setContentsMargins(0, 0, 0, 0);
    const PanelSection s = panelSection(QString(), Theme::blue, QStringLiteral("internaldrive"), card);
    diskTile_ = s.tile;
    diskTitle_ = s.title;
    diskLine_ = panelText(QString(), panelBold(), std::nullopt, s.row);
    purgeable_ = panelText(QString(), textFont(TextStyle::caption), Theme::secondary, s.row);
    diskBar_ = progressBar(0, Theme::blue, 6, s.row);
    s.lines->addWidget(diskLine_);
    s.lines->addWidget(purgeable_);
    s.lines->addWidget(diskBar_);
    // Lets a press on the tile, texts or bar fall through to the card button underneath; otherwise
    // these children could take the click and parts of the card would not respond.
    s.row->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(s.row);
    return card;
}

void TrayPanel::showDisk() {
    const HomeDisk disk{vm_.disk().free(), vm_.disk().total(), vm_.disk().purgeable()};
    // One level colours both the tile and the bar, so the two cannot disagree.
    const Theme::Color levelColor = panelLevelColor(diskLevel(disk.free, disk.total));
    diskTile_->setColor(levelColor);
    diskTitle_->setText(vm_.disk().homeName());
    diskLine_->setText(PanelTexts::diskLine(disk));
    const auto note = purgeableNote(disk.purgeable);
    // Without a note the old text is cleared as well as hidden.
    purgeable_->setText(note.value_or(QString()));
    purgeable_->setVisible(note.has_value());
    diskBar_->setFraction(PanelTexts::usedFraction(disk));
    diskBar_->setColor(levelColor);
}

// The button's action keeps a reference to the line, so the argument must be a member that stays
// in place as long as the button, as topApp_ and topCpu_ do; a local or a list element that can
// move would leave it dangling.
void TrayPanel::buildConsumerLine(ConsumerLine& line, QWidget* parent) {
    line.text = panelText(QString(), textFont(TextStyle::caption), std::nullopt, parent);
    // The button quits the process the line shows when it is pressed.
    line.quit = panelSmallButton(
        Vantrel::tr("Thoát"),
        [this, &line] { closeThenAct([c = line.consumer](PanelActions& a) { a.quitConsumer(c); }); }, parent);
    // Joined last, because panelLine takes the finished text and button as its own children.
    line.line = panelLine(line.text, line.quit, parent);
}

// Shows the first consumer of the list. It is copied into the line, so the quit button acts on the
// one displayed even if the monitor's list has since changed. With an empty list the old copy
// stays, but the hidden line keeps its button out of reach.
void TrayPanel::showConsumer(ConsumerLine& line, const QList<Consumer>& list, const QString& text) {
    line.line->setVisible(!list.isEmpty());
    if (list.isEmpty()) return;
    line.consumer = list.first();
    line.text->setText(text);
    line.quit->setVisible(PanelTexts::canQuit(line.consumer));
}

QWidget* TrayPanel::buildMemory(QWidget* parent) {
    const PanelSection s = panelSection(Vantrel::tr("Bộ nhớ"), Theme::purple, QStringLiteral("memorychip"), parent);
    memoryLine_ = panelText(QString(), panelBold(), std::nullopt, s.row);
    swapLine_ = panelText(QString(), textFont(TextStyle::caption), Theme::yellow, s.row);
    buildConsumerLine(topApp_, s.row);
    s.lines->addWidget(memoryLine_);
    s.lines->addWidget(swapLine_);
    s.lines->addWidget(topApp_.line);
    return s.row;
}

void TrayPanel::showMemory() {
    memoryLine_->setText(PanelTexts::memoryLine(sys_.mem().available, sys_.mem().pressure));
    const auto swap = PanelTexts::swapLine(sys_.diskSwap());
    swapLine_->setText(swap.value_or(QString()));
    swapLine_->setVisible(swap.has_value());
    // The text is worked out before showConsumer can test the list, so the empty case is caught
    // here too: first() must not be called on an empty QList.
    showConsumer(topApp_, sys_.topApps(),
                 sys_.topApps().isEmpty() ? QString() : PanelTexts::consumerMemoryLine(sys_.topApps().first()));
}

QWidget* TrayPanel::buildProcessor(QWidget* parent) {
    const PanelSection s = panelSection(QStringLiteral("CPU"), Theme::blue, QStringLiteral("cpu"), parent);
    // The header: the load, the temperature or the thermal state, and the user and system
    // shares at the right; the shares go to a line of their own below when the three do
    // not fit beside each other in the panel's font (showProcessor).
    auto* header = new QWidget(s.row);
    auto* stack = new QVBoxLayout(header);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    // Two rows share the one userSystem_ label. It starts in the upper row, after the stretch that
    // pushes it right; the lower row begins with a stretch only, ready to receive it.
    headerLine_ = new QHBoxLayout();
    headerLine_->setContentsMargins(0, 0, 0, 0);
    headerLine_->setSpacing(headerGap);
    load_ = panelText(QString(), panelBold(), std::nullopt, header);
    // Temperature and thermal state have separate labels because their fonts differ, bold and
    // plain; showProcessor shows one of them at a time.
    temperature_ = panelText(QString(), panelBold(), std::nullopt, header);
    thermal_ = panelText(QString(), textFont(TextStyle::body), std::nullopt, header);
    userSystem_ = panelText(QString(), textFont(TextStyle::caption), Theme::secondary, header);
    headerLine_->addWidget(load_);
    headerLine_->addWidget(temperature_);
    headerLine_->addWidget(thermal_);
    headerLine_->addStretch(1);
    headerLine_->addWidget(userSystem_);
    stack->addLayout(headerLine_);
    sharesLine_ = new QHBoxLayout();
    sharesLine_->setContentsMargins(0, 0, 0, 0);
    sharesLine_->addStretch(1);
    stack->addLayout(sharesLine_);
    chart_ = new PanelCpuChart({}, PanelTexts::chartCapacity, s.row);
    buildConsumerLine(topCpu_, s.row);
    uptime_ = panelText(QString(), textFont(TextStyle::caption), Theme::secondary, s.row);
    s.lines->addWidget(header);
    s.lines->addWidget(chart_);
    s.lines->addWidget(topCpu_.line);
    s.lines->addWidget(uptime_);
    return s.row;
}

void TrayPanel::showProcessor() {
    load_->setText(PanelTexts::loadText(sys_.cpu()));
    const ToneText temp = PanelTexts::temperatureText(sys_.temp(), sys_.thermal());
    TextLabel* shown = sys_.temp() ? temperature_ : thermal_;
    shown->setText(temp.text);
    shown->setColor(toneColor(temp.tone));
    // Visibility is settled before placeShares runs, since that counts only the label in use.
    temperature_->setVisible(shown == temperature_);
    thermal_->setVisible(shown == thermal_);
    userSystem_->setText(PanelTexts::userSystemText(sys_.cpuUser(), sys_.cpuSystem()));
    placeShares();
    chart_->setPoints(PanelTexts::chartPoints(sys_.history()));
    showConsumer(topCpu_, sys_.topCPU(),
                 sys_.topCPU().isEmpty() ? QString() : PanelTexts::consumerCpuLine(sys_.topCPU().first()));
    const auto up = PanelTexts::uptimeLine(sys_.upSeconds());
    uptime_->setVisible(up.has_value());
    if (!up) return;
    uptime_->setText(up->text);
    // The advice's colour depends on the swap on disk as well as the uptime. Below the advice the
    // colour is set back explicitly, as the label keeps whatever it was last given.
    uptime_->setColor(up->advised ? std::optional(toneColor(uptimeAdvice(sys_.upSeconds(), sys_.diskSwap()).tone))
                                  : std::optional(Theme::secondary));
}

// Example: with a contents width of 338, the margins (32), tile (26) and gap (10) leave 270. A
// load of 60, a temperature of 40 and shares of 150 need 60 + 6 + 150 + 6 + 40 = 262 and stay in
// the header; shares of 160 need 272 and move below.
void TrayPanel::placeShares() {
    // Each text's width on one line in its own font, against the width of a line.
    int needed = load_->sizeHint().width() + headerGap + userSystem_->sizeHint().width();
    for (TextLabel* t : {temperature_, thermal_})
        if (!t->isHidden()) needed += headerGap + t->sizeHint().width();
    const int linesWidth = contentsRect().width() - 2 * panelMargin - tileSide - tileGap;
    QHBoxLayout* wanted = needed <= linesWidth ? headerLine_ : sharesLine_;
    // Already in the right row: leaving it there spares a new layout pass at each refresh.
    if (wanted->indexOf(userSystem_) >= 0) return;
    (wanted == headerLine_ ? sharesLine_ : headerLine_)->removeWidget(userSystem_);
    // Added after the row's stretch, so the shares sit at the right edge in either row.
    wanted->addWidget(userSystem_);
}

QWidget* TrayPanel::buildNetwork(QWidget* parent) {
    const PanelSection s = panelSection(Vantrel::tr("Mạng"), Theme::green, QStringLiteral("network"), parent);
    network_ = panelText(QString(), panelBold(), std::nullopt, s.row);
    s.lines->addWidget(network_);
    return s.row;
}

QWidget* TrayPanel::buildTrash(QWidget* parent) {
    const PanelSection s = panelSection(Vantrel::tr("Thùng rác"), Theme::gray, QStringLiteral("trash"), parent);
    trashText_ = panelText(QString(), panelBold(), std::nullopt, s.row);
    emptyTrash_ = panelSmallButton(
        Vantrel::tr("Dọn Thùng rác"), [this] { closeThenAct([](PanelActions& a) { a.emptyTrash(); }); }, s.row);
    s.lines->addWidget(panelLine(trashText_, emptyTrash_, s.row));
    return s.row;
}

void TrayPanel::showTrash() {
    const TrashBins& trash = vm_.trash();
    trashText_->setText(PanelTexts::trashText(trash.emptying(), trash.measurementFailed(), trash.measuredKB()));
    // The button is hidden while file changes are running, whatever the measured size.
    emptyTrash_->setVisible(PanelTexts::canEmptyTrash(trash.measuredKB(), vm_.fileJobs().changingFiles()));
}

QWidget* TrayPanel::buildDevices(QWidget* parent) {
    const PanelSection s =
        panelSection(Vantrel::tr("Thiết bị kết nối"), Theme::lightBlue, QStringLiteral("externaldrive"), parent);
    // The row and its layout are kept because device lines are added later, in deviceLine, and not
    // here.
    devices_ = s.row;
    deviceLines_ = s.lines;
    return s.row;
}

TrayPanel::DeviceLine& TrayPanel::deviceLine(int index) {
    // Lines are made as more devices come and hidden, never deleted, when fewer are left.
    while (deviceRows_.size() <= index) {
        const int at = int(deviceRows_.size());
        DeviceLine row;
        row.name = panelText(QString(), textFont(TextStyle::caption), std::nullopt, devices_);
        // The action captures the line's index, not a reference, because growing the list may move
        // its elements. The device is read when the button is pressed and copied before the panel
        // closes.
        auto* eject = new PlainButton(
            QStringLiteral("eject"), QString(), textFont(TextStyle::caption), std::nullopt,
            [this, at] { closeThenAct([d = deviceRows_[at].device](PanelActions& a) { a.eject(d); }); }, devices_);
        eject->setAccessibleName(Vantrel::tr("Tháo"));
        row.line = panelLine(row.name, eject, devices_);
        deviceLines_->addWidget(row.line);
        deviceRows_ << row;
    }
    return deviceRows_[index];
}

void TrayPanel::showDevices() {
    // Only when there are some.
    const QList<Device>& devices = sys_.devices();
    devices_->setVisible(!devices.isEmpty());
    for (int i = 0; i < devices.size(); ++i) {
        DeviceLine& row = deviceLine(i);
        // The copy ties the eject button to the device this line names.
        row.device = devices[i];
        row.name->setText(row.device.name);
        row.line->setVisible(true);
    }
    for (qsizetype i = devices.size(); i < deviceRows_.size(); ++i) deviceRows_[i].line->setVisible(false);
}

QWidget* TrayPanel::buildSummary(QWidget* parent) {
    summary_ = panelText(QString(), panelBold(TextStyle::callout), std::nullopt, parent);
    auto* open = new QPushButton(Vantrel::tr("Mở Vantrel"), parent);
    // No page is named here, unlike the disk card's click, which asks for the clean page.
    connect(open, &QPushButton::clicked, this, [this] { showWindow(std::nullopt); });
    return panelLine(summary_, open, parent);
}

QWidget* TrayPanel::buildFooter(QWidget* parent) {
    auto* line = new QWidget(parent);
    auto* h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new PlainButton(
        QStringLiteral("bell"), Vantrel::tr("Cài đặt cảnh báo"), textFont(TextStyle::caption), std::nullopt,
        [this] {
            // Tested before closeThen, which calls its action without a check; an empty
            // std::function would throw there. Without the exit the system page opens instead.
            if (!exits_.alertSettings) return showWindow(Page::system);
            closeThen(exits_.alertSettings);
        },
        line));
    h->addStretch(1);
    h->addWidget(new PlainButton(
        QString(), Vantrel::tr("Thoát hẳn"), textFont(TextStyle::caption), Theme::secondary,
        [this] {
            closeThen([quit = exits_.quit] {
                if (quit) quit();
            });
        },
        line));
    return line;
}

}  // namespace vantrel

#include "menubar/ui/TrayPanel.h"

#include "core/Tr.h"
#include "storage/DiskLevels.h"
#include "storage/SwapUsage.h"
#include "engine/VM.h"
#include "storage/VolumeProbes.h"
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
QWidget* panelSection(const QString& title, Theme::Color color, const QString& symbol, QWidget* parent,
                      QVBoxLayout*& lines) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(10);
    auto* tile = new SymbolTile(symbol, color, row);
    tile->setFixedSize(26, 26);
    h->addWidget(tile, 0, Qt::AlignTop);
    auto* column = new QWidget(row);
    lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    lines->addWidget(panelText(title, textFont(TextStyle::caption), Theme::secondary, column));
    h->addWidget(column, 1);
    return row;
}

// A line: a text, a flexible space, then the button when there is one.
QWidget* panelLine(QWidget* text, QWidget* button, QWidget* parent) {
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
      vm_(vm),
      volumeName_(startupVolumeName()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("popover"));
    setFixedWidth(panelWidth);
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(0, 0, 0, 0);
    refresh_.setInterval(std::chrono::seconds(30));
    refresh_.setTimerType(Qt::PreciseTimer);
    connect(&refresh_, &QTimer::timeout, this, &TrayPanel::refreshFigures);
    connect(&sys_, &SystemVM::changed, this, &TrayPanel::rebuildSoon);
    connect(&vm_, &VM::changed, this, &TrayPanel::rebuildSoon);
    connect(&vm_.fileJobs(), &FileJobs::changed, this, &TrayPanel::rebuildSoon);
    connect(&vm_.disk(), &DiskSpace::changed, this, &TrayPanel::rebuildSoon);
    connect(&vm_.trash(), &TrashBins::changed, this, &TrayPanel::rebuildSoon);
    rebuild();
}

TrayPanel::~TrayPanel() {
    if (watching_) sys_.stop();
}

void TrayPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (!watching_) {
        watching_ = true;
        sys_.start();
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

void TrayPanel::rebuildSoon() {
    if (rebuildPending_) return;
    rebuildPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            rebuildPending_ = false;
            rebuild();
        },
        Qt::QueuedConnection);
}

void TrayPanel::closeThen(std::function<void()> action) {
    close();
    action();
}

void TrayPanel::showWindow(std::optional<Page> page) {
    closeThen([showWindow = exits_.showWindow, page] {
        if (showWindow) showWindow(page);
    });
}

void TrayPanel::closeThenAct(std::function<void(PanelActions&)> action) {
    closeThen([find = exits_.actions, action = std::move(action)] {
        if (PanelActions* a = find ? find() : nullptr) action(*a);
    });
}

void TrayPanel::rebuild() {
    if (content_) {
        outer_->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    auto* v = new QVBoxLayout(content_);
    v->setContentsMargins(16, 16, 16, 16);
    v->setSpacing(12);
    v->addWidget(diskCard());
    v->addWidget(panelDivider(content_));
    v->addWidget(memorySection());
    v->addWidget(processorSection());
    v->addWidget(networkSection());
    v->addWidget(trashSection());
    // Devices, only when there are some.
    if (!sys_.devices().isEmpty()) v->addWidget(devicesSection());
    v->addWidget(panelDivider(content_));
    v->addWidget(summaryLine());
    v->addWidget(footerLine());
    outer_->addWidget(content_);
    adjustSize();
}

QWidget* TrayPanel::diskCard() {
    const HomeDisk disk{vm_.disk().free(), vm_.disk().total(), vm_.disk().purgeable()};
    const Theme::Color levelColor = panelLevelColor(diskLevel(disk.free, disk.total));
    auto* card = new PanelCardButton(content_);
    card->setCursor(Qt::PointingHandCursor);
    connect(card, &QAbstractButton::clicked, this, [this] { showWindow(Page::clean); });
    auto* h = new QVBoxLayout(card);
    h->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* lines = nullptr;
    QWidget* section = panelSection(volumeName_, levelColor, QStringLiteral("internaldrive"), card, lines);
    lines->addWidget(panelText(PanelTexts::diskLine(disk), panelBold(), std::nullopt, card));
    if (const auto note = purgeableNote(disk.purgeable))
        lines->addWidget(panelText(*note, textFont(TextStyle::caption), Theme::secondary, card));
    lines->addWidget(progressBar(PanelTexts::usedFraction(disk), levelColor, 6, card));
    section->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->addWidget(section);
    return card;
}

QWidget* TrayPanel::consumerLine(const Consumer& c, const QString& text, QWidget* parent) {
    auto* label = panelText(text, textFont(TextStyle::caption), std::nullopt, parent);
    QWidget* button = nullptr;
    if (PanelTexts::canQuit(c))
        button = panelSmallButton(
            Vantrel::tr("Thoát"), [this, c] { closeThenAct([c](PanelActions& a) { a.quitConsumer(c); }); }, parent);
    return panelLine(label, button, parent);
}

QWidget* TrayPanel::memorySection() {
    QVBoxLayout* lines = nullptr;
    QWidget* s = panelSection(Vantrel::tr("Bộ nhớ"), Theme::purple, QStringLiteral("memorychip"), content_, lines);
    lines->addWidget(
        panelText(PanelTexts::memoryLine(sys_.mem().available, sys_.mem().pressure), panelBold(), std::nullopt, s));
    if (const auto swap = PanelTexts::swapLine(diskSwapInUse()))
        lines->addWidget(panelText(*swap, textFont(TextStyle::caption), Theme::yellow, s));
    if (!sys_.topApps().isEmpty())
        lines->addWidget(
            consumerLine(sys_.topApps().first(), PanelTexts::consumerMemoryLine(sys_.topApps().first()), s));
    return s;
}

QWidget* TrayPanel::processorSection() {
    QVBoxLayout* lines = nullptr;
    QWidget* s = panelSection(QStringLiteral("CPU"), Theme::blue, QStringLiteral("cpu"), content_, lines);
    auto* header = new QWidget(s);
    auto* h = new QHBoxLayout(header);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(panelText(PanelTexts::loadText(sys_.cpu()), panelBold(), std::nullopt, header));
    const ToneText temp = PanelTexts::temperatureText(sys_.temp());
    h->addWidget(
        panelText(temp.text, sys_.temp() ? panelBold() : textFont(TextStyle::body), toneColor(temp.tone), header));
    h->addStretch(1);
    h->addWidget(panelText(PanelTexts::userSystemText(sys_.cpuUser(), sys_.cpuSystem()), textFont(TextStyle::caption),
                           Theme::secondary, header));
    lines->addWidget(header);
    lines->addWidget(new PanelCpuChart(PanelTexts::chartPoints(sys_.history()), PanelTexts::chartCapacity, s));
    if (!sys_.topCPU().isEmpty())
        lines->addWidget(consumerLine(sys_.topCPU().first(), PanelTexts::consumerCpuLine(sys_.topCPU().first()), s));
    if (const auto up = PanelTexts::uptimeLine(sys_.upSeconds())) {
        const std::optional<Theme::Color> color =
            up->advised ? std::optional(toneColor(uptimeAdvice(sys_.upSeconds()).tone)) : Theme::secondary;
        lines->addWidget(panelText(up->text, textFont(TextStyle::caption), color, s));
    }
    return s;
}

QWidget* TrayPanel::networkSection() {
    QVBoxLayout* lines = nullptr;
    QWidget* s = panelSection(Vantrel::tr("Mạng"), Theme::green, QStringLiteral("network"), content_, lines);
    lines->addWidget(panelText(PanelTexts::networkLine(sys_.rx(), sys_.tx()), panelBold(), std::nullopt, s));
    return s;
}

QWidget* TrayPanel::trashSection() {
    QVBoxLayout* lines = nullptr;
    QWidget* s = panelSection(Vantrel::tr("Thùng rác"), Theme::gray, QStringLiteral("trash"), content_, lines);
    const TrashBins& trash = vm_.trash();
    auto* label = panelText(PanelTexts::trashText(trash.emptying(), trash.measurementFailed(), trash.measuredKB()),
                            panelBold(), std::nullopt, s);
    QWidget* button = nullptr;
    if (PanelTexts::canEmptyTrash(trash.measuredKB(), vm_.fileJobs().changingFiles()))
        button = panelSmallButton(
            Vantrel::tr("Dọn Thùng rác"), [this] { closeThenAct([](PanelActions& a) { a.emptyTrash(); }); }, s);
    lines->addWidget(panelLine(label, button, s));
    return s;
}

QWidget* TrayPanel::devicesSection() {
    QVBoxLayout* lines = nullptr;
    QWidget* s = panelSection(Vantrel::tr("Thiết bị kết nối"), Theme::lightBlue, QStringLiteral("externaldrive"),
                              content_, lines);
    for (const Device& d : sys_.devices()) {
        auto* label = panelText(d.name, textFont(TextStyle::caption), std::nullopt, s);
        auto* eject = new PlainButton(
            QStringLiteral("arrow.up"), QString(), textFont(TextStyle::caption), std::nullopt,
            [this, d] { closeThenAct([d](PanelActions& a) { a.eject(d); }); }, s);
        eject->setAccessibleName(QStringLiteral("Eject"));
        lines->addWidget(panelLine(label, eject, s));
    }
    return s;
}

QWidget* TrayPanel::summaryLine() {
    const ScanResults& results = vm_.results();
    auto* label = panelText(
        PanelTexts::summaryText(results.lastScan(), results.total(Level::safe), results.total(CleanGroup::trash)),
        panelBold(TextStyle::callout), std::nullopt, content_);
    auto* open = new QPushButton(Vantrel::tr("Mở Vantrel"), content_);
    connect(open, &QPushButton::clicked, this, [this] { showWindow(std::nullopt); });
    return panelLine(label, open, content_);
}

QWidget* TrayPanel::footerLine() {
    auto* line = new QWidget(content_);
    auto* h = new QHBoxLayout(line);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new PlainButton(
        QStringLiteral("bell"), Vantrel::tr("Cài đặt cảnh báo"), textFont(TextStyle::caption), std::nullopt,
        [this] { showWindow(Page::system); }, line));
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

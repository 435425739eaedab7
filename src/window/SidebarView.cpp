#include "window/SidebarView.h"

#include "core/Tr.h"
#include "engine/VM.h"
#include "kit/EmptyLayout.h"
#include "kit/Pill.h"
#include "kit/PlainButton.h"
#include "kit/ProgressBar.h"
#include "kit/SegmentedPicker.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "shell/LanguageMenu.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"
#include "window/LanguageMenuView.h"
#include "window/SidebarRows.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

// The page list: one stop of the Tab chain, as a file manager's places list. Up and Down
// (Home and End) show the page above or below (the first, the last); the focus ring is
// drawn around the row of the page shown.
class PageList : public QWidget {
public:
    PageList(std::function<void(int)> step, QWidget* parent) : QWidget(parent), step_(std::move(step)) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->modifiers() & ~Qt::KeypadModifier) return QWidget::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Up: step_(-1); break;
        case Qt::Key_Down: step_(1); break;
        case Qt::Key_Home: step_(std::numeric_limits<int>::min()); break;
        case Qt::Key_End: step_(std::numeric_limits<int>::max()); break;
        // The page of the row is already shown: Enter and Space have nothing left to open.
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: break;
        default: return QWidget::keyPressEvent(event);
        }
        event->accept();
    }
    // The ring follows the list's focus.
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        repaintRows();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QWidget::focusOutEvent(event);
        repaintRows();
    }

private:
    void repaintRows() {
        for (QWidget* row : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) row->update();
    }
    std::function<void(int)> step_;
};

// One page of the list: symbol, title, and the basket's count; tinted when shown. A click
// shows the page and gives the keyboard to the list.
class PageRow : public QAbstractButton {
public:
    PageRow(const SidebarRow& row, std::function<void()> action, QWidget* list)
        : QAbstractButton(list), current_(row.current) {
        setText(pageTitle(row.page));
        setAccessibleName(text());
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* line = new QHBoxLayout(this);
        line->setContentsMargins(12, 5, 12, 5);
        line->setSpacing(10);
        auto* iconColumn = new QWidget(this);
        iconColumn->setFixedWidth(20);
        auto* iconLayout = new QHBoxLayout(iconColumn);
        iconLayout->setContentsMargins(0, 0, 0, 0);
        iconLayout->addWidget(new SymbolIcon(pageIcon(row.page), std::nullopt, 16, iconColumn), 0, Qt::AlignCenter);
        line->addWidget(iconColumn);
        auto* title = new TextLabel(text(), textFont(TextStyle::body), std::nullopt, std::nullopt, this);
        line->addWidget(title);
        line->addStretch(1);
        // As tall with the basket's count as without it, so that no row moves when it comes:
        // the count's badge fits in the height of the title's line.
        line->setSizeConstraint(QLayout::SetNoConstraint);
        const QMargins m = line->contentsMargins();
        const int plain = line->sizeHint().height();
        setFixedHeight(plain);
        if (!row.badge.isEmpty()) {
            auto* badge = new Pill(row.badge, Theme::blue, this);
            badge->setFixedHeight(std::min(badge->sizeHint().height(), plain - m.top() - m.bottom()));
            line->addWidget(badge, 0, Qt::AlignVCenter);
        }
        connect(this, &QAbstractButton::pressed, list, [list] { list->setFocus(Qt::MouseFocusReason); });
        connect(this, &QAbstractButton::clicked, this, std::move(action));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (current_) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(rect()), 9, 9);
            p.fillPath(shape, Theme::ink.opacity(0.09).resolve(this));
        }
        if (current_ && parentWidget()->hasFocus()) {
            p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        }
    }
    QSize sizeHint() const override { return {layout()->sizeHint().width(), minimumHeight()}; }

private:
    bool current_;
};

QWidget* brandHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 12, 0, 8);
    line->setSpacing(10);
    auto* icon = new QLabel(header);
    QIcon appIcon = QGuiApplication::windowIcon();
    if (appIcon.isNull()) appIcon = QIcon(QStringLiteral(":/icons/vantrel.svg"));
    icon->setPixmap(appIcon.pixmap(QSize(38, 38), header->devicePixelRatioF()));
    icon->setFixedSize(38, 38);
    icon->setScaledContents(true);
    line->addWidget(icon);
    auto* names = new QVBoxLayout();
    names->setSpacing(0);
    names->addWidget(new TextLabel(QStringLiteral("Vantrel"), textFont(TextStyle::headline, FontDesign::serif),
                                   std::nullopt, std::nullopt, header));
    names->addWidget(new TextLabel(Vantrel::tr("Hiểu rõ trước khi dọn"), textFont(TextStyle::caption), Theme::secondary,
                                   std::nullopt, header));
    line->addLayout(names, 1);
    return header;
}

// The disk panel's rounded background.
class Panel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(shape, Theme::card.resolve(this));
    }
};

QFont bold(QFont f) {
    f.setWeight(QFont::Bold);
    return f;
}

// Around the sidebar's content, and inside the disk box.
constexpr int sidebarMargin = 14;
constexpr int panelMargin = 12;
// Between the used and the free figure on one line.
constexpr int figureGap = 6;

}  // namespace

SidebarView::SidebarView(VM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    setFixedWidth(250);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(sidebarMargin, sidebarMargin, sidebarMargin, sidebarMargin);
    stack->setSpacing(6);
    stack->addWidget(brandHeader(this));

    // The page list takes the height left over and scrolls when it must.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list takes the focus; the scroller itself is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto* list = new PageList([this](int by) { stepPage(by); }, scroll);
    list_ = list;
    scroll_ = scroll;
    scroll->viewport()->setAutoFillBackground(false);
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    // Close enough that every row of the in-depth mode fits above the disk box at the
    // window's minimum height.
    rows_->setSpacing(4);
    rows_->addStretch(1);
    scroll->setWidget(list);
    list->setAutoFillBackground(false);  // setWidget turns it on
    stack->addWidget(scroll, 1);

    // Disk panel.
    auto* panel = new Panel(this);
    auto* panelStack = new QVBoxLayout(panel);
    panelStack->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    panelStack->setSpacing(6);
    auto* first = new QHBoxLayout();
    volumeName_ = new TextLabel(QString(), textFont(TextStyle::caption), std::nullopt, std::nullopt, panel);
    total_ = new TextLabel(QString(), bold(textFont(TextStyle::caption)), std::nullopt, std::nullopt, panel);
    first->addWidget(volumeName_, 1);
    first->addWidget(total_);
    panelStack->addLayout(first);
    bar_ = progressBar(0, Theme::blue, 6, panel);
    panelStack->addWidget(bar_);
    usedFree_ = new QHBoxLayout();
    used_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::lightBlue, std::nullopt, panel);
    free_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, panel);
    usedFree_->addWidget(used_);
    usedFree_->addStretch(1);
    usedFree_->addWidget(free_);
    panelStack->addLayout(usedFree_);
    stack->addWidget(panel);

    // Mode switch.
    mode_ = new SegmentedPicker(
        {Vantrel::tr("Đơn giản"), Vantrel::tr("Chuyên sâu")}, 0,
        [this](int index) { vm_.navigation().setAdvanced(index == 1); }, this);
    stack->addWidget(mode_);

    // Privacy, and beside it the way to the settings (which a tray menu may not offer).
    stack->addSpacing(4);
    auto* footer = new QHBoxLayout();
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(12);
    footer->addWidget(new PlainButton(
        QStringLiteral("hand.raised"), Vantrel::tr("Chính sách riêng tư"), textFont(TextStyle::caption),
        Theme::secondary, [this] { vm_.navigation().setShowPrivacy(true); }, this));
    footer->addStretch(1);
    settings_ = new PlainButton(
        QStringLiteral("gearshape"), Vantrel::tr("Cài đặt"), textFont(TextStyle::caption), Theme::secondary,
        [this] { Q_EMIT settingsRequested(); }, this);
    footer->addWidget(settings_);
    stack->addLayout(footer);

    // Language.
    languages_ = new LanguageMenu(
        LanguageState::shared(), chosenLanguage(), [] { LanguageState::shared().offerRelaunch(); }, this);
    stack->addWidget(new LanguageMenuView(*languages_, this));

    // The page list follows the page and the basket, the disk box the disk figures.
    connect(&vm_.navigation(), &Navigation::changed, this, &SidebarView::refresh);
    connect(&vm_.records(), &SavedRecords::changed, this, &SidebarView::refresh);
    connect(&vm_.disk(), &DiskSpace::changed, this, &SidebarView::refresh);
    refresh();
}

void SidebarView::rebuildRows(const QList<SidebarRow>& rows) {
    emptyLayout(rows_, 1);
    int at = 0;
    for (const SidebarRow& row : rows) {
        if (!row.heading.isEmpty()) {
            QFont semibold = textFont(TextStyle::caption2);
            semibold.setWeight(QFont::DemiBold);
            auto* heading = new TextLabel(row.heading, semibold, Theme::secondary, std::nullopt, list_);
            heading->setContentsMargins(12, 4, 0, 0);
            rows_->insertWidget(at++, heading);
        }
        const Page page = row.page;
        auto* pageRow = new PageRow(row, [this, page] { vm_.navigation().setPage(page); }, list_);
        rows_->insertWidget(at++, pageRow);
        if (!row.current) continue;
        // A screen reader names the list after the page shown; the scroller keeps its row
        // in sight once the new rows are laid out.
        list_->setAccessibleName(pageTitle(page));
        QTimer::singleShot(0, pageRow, [this, pageRow] { scroll_->ensureWidgetVisible(pageRow, 0, 0); });
    }
}

void SidebarView::stepPage(int by) {
    qsizetype at = -1;
    for (qsizetype i = 0; i < rowsShown_.size(); ++i)
        if (rowsShown_[i].current) at = i;
    if (at < 0) return;
    // A step past either end stops at that end.
    const qsizetype next = std::clamp<qint64>(qint64(at) + by, 0, rowsShown_.size() - 1);
    if (next == at) return;
    vm_.navigation().setPage(rowsShown_[next].page);
}

void SidebarView::refresh() {
    // The rows are built again only when what they show changed.
    const QList<SidebarRow> rows =
        sidebarRows(vm_.navigation().advanced(), vm_.navigation().page(), int(vm_.records().basket().size()));
    if (rows != rowsShown_) {
        rowsShown_ = rows;
        rebuildRows(rows);
    }
    const DiskFigures disk = diskFigures(vm_.disk().total(), vm_.disk().free());
    // The volume's name comes with the volume list, read on the task pool.
    volumeName_->setText(vm_.disk().homeName());
    total_->setText(disk.total);
    bar_->setFraction(disk.fraction);
    used_->setText(disk.used);
    free_->setText(disk.free);
    // The two figures share a line only when both fit on it whole (the sidebar's width is
    // fixed: its margins and the box's are taken off).
    const int room = width() - 2 * (sidebarMargin + panelMargin);
    const int needed = used_->sizeHint().width() + figureGap + free_->sizeHint().width();
    const bool oneLine = needed <= room;
    usedFree_->setDirection(oneLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Stacked, the two lines stand close, so the page list above keeps its height.
    usedFree_->setSpacing(oneLine ? figureGap : 0);
    mode_->setCurrent(vm_.navigation().advanced() ? 1 : 0);
}

void SidebarView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Theme::side.resolve(this)); }

}  // namespace vantrel

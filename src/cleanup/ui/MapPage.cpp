#include "cleanup/ui/MapPage.h"

#include "cleanup/RelocationVM.h"
#include "cleanup/ui/TreemapView.h"
#include "core/Format.h"
#include "core/Settings.h"
#include "core/Tr.h"
#include "engine/BasketEdits.h"
#include "engine/FileRowRoles.h"
#include "engine/MapEntriesModel.h"
#include "engine/RelocationRules.h"
#include "engine/VM.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/EmptyLayout.h"
#include "kit/FittedListView.h"
#include "kit/GhostButton.h"
#include "kit/Pill.h"
#include "kit/RefreshLater.h"
#include "kit/RevealItem.h"
#include "kit/SegmentedPicker.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "platform/files/Defaults.h"
#include "engine/ui/BasketButton.h"
#include "cleanup/ui/MapFigures.h"
#include "cleanup/ui/MapRowDelegate.h"
#include "cleanup/ui/RelocationBackupsCard.h"
#include "cleanup/ui/RingChart.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace vantrel {

namespace {

// One component of the path bar: its name as spelled, as a plain text button.
class PathComponentButton : public QAbstractButton {
public:
    PathComponentButton(const QString& name, std::optional<Theme::Color> color, QWidget* parent)
        : QAbstractButton(parent), color_(color) {
        setText(name);
        setAccessibleName(name);
        setObjectName(QStringLiteral("pathComponent"));
        setFont(textFont(TextStyle::body));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(text()) + 4, fm.height() + 4};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (isDown()) p.setOpacity(0.6);
        p.setPen(color_ ? color_->resolve(this) : palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Theme::blue.opacity(0.6).resolve(this), 2));
            p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        }
    }

private:
    std::optional<Theme::Color> color_;
};

bool treemapChosen() { return settings::boolean(settings::mapTreemap); }

void chooseTreemap(bool on) { platform::Defaults::shared().setValue(settings::mapTreemap.name, on); }

// A box for a layout of the caller's own, drawing nothing itself.
QWidget* clearBox(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
}

}  // namespace

MapPage::MapPage(VM& vm, RelocationVM& reloc, QWidget* parent) : QWidget(parent), vm_(vm), reloc_(reloc) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(18);
    buildNotices(page);
    // The relocation backups' card; it hides itself while no backup is kept.
    backups_ = new RelocationBackupsCard(vm_, reloc_, this);
    page->addWidget(backups_);

    // The path bar, and under it the warning about a folder not read in full; no room is
    // kept for the warning while it is hidden, so no empty band parts the bar from the cards.
    auto* top = new QVBoxLayout();
    top->setSpacing(8);
    top->addWidget(buildPathBar());
    top->addWidget(readWarning_);
    page->addLayout(top);

    // The chart card and the list card, side by side.
    auto* cards = new QHBoxLayout();
    cards->setSpacing(18);
    cards->setAlignment(Qt::AlignTop);

    cards->addWidget(buildChartCard(), 1, Qt::AlignTop);
    cards->addWidget(buildListCard(), 0, Qt::AlignTop);
    page->addLayout(cards);
    connectModel();
    refresh();
}

void MapPage::buildNotices(QVBoxLayout* page) {
    // The relocation's progress; the warning about a folder not read in full, placed under
    // the path bar.
    relocation_ = clearBox(this);
    auto* relocationRow = new QHBoxLayout(relocation_);
    relocationRow->setContentsMargins(0, 0, 0, 0);
    relocationRow->addWidget(new ActivityIndicator(14, relocation_));
    relocationText_ = new TextLabel(QString(), textFont(TextStyle::callout), std::nullopt, std::nullopt, relocation_);
    relocationRow->addWidget(relocationText_, 1);
    page->addWidget(relocation_);
    readWarning_ =
        new TextLabel(Vantrel::tr("Bản đồ chưa đọc đầy đủ. Kiểm tra quyền truy cập; thư mục chưa đọc "
                                  "được có thể không xuất hiện."),
                      textFont(TextStyle::caption), Theme::yellow, QStringLiteral("exclamationmark.triangle"), this);
}

// The path bar: up one folder, the path's components, the file manager and a new read.
Card* MapPage::buildPathBar() {
    auto* bar = new Card(12, Card::fillingBox(), this);
    auto* barRow = new QHBoxLayout(bar->content());
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(8);
    barRow->addWidget(new GhostButton(QString(), QStringLiteral("arrow.up"), [this] { goUp(); }));
    // Backspace and Alt+Up go up one folder too, as in file managers, while the page is on show.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Backspace), QKeySequence(Qt::ALT | Qt::Key_Up)}) {
        auto* up = new QShortcut(keys, this);
        up->setContext(Qt::WindowShortcut);
        connect(up, &QShortcut::activated, this, &MapPage::goUp);
    }
    components_ = new QHBoxLayout();
    components_->setContentsMargins(0, 0, 0, 0);
    components_->setSpacing(2);
    barRow->addLayout(components_);
    barRow->addStretch(1);
    barRow->addWidget(
        new GhostButton(Vantrel::tr("Finder"), QStringLiteral("folder"), [this] { reveal(vm_.map().path()); }));
    barRow->addWidget(new GhostButton(Vantrel::tr("Quét lại"), QStringLiteral("arrow.clockwise"),
                                      [this] { vm_.loadMap(vm_.map().path()); }));
    return bar;
}

// The chart card: the chart's style and the folder's total over the spinner, the treemap or
// the ring. The style stands here rather than in the path bar, which needs its width for
// the path's components and its buttons in the longer languages.
Card* MapPage::buildChartCard() {
    auto* chart = new Card(18, Card::fillingBox(), this);
    auto* chartStack = new QVBoxLayout(chart->content());
    chartStack->setContentsMargins(0, 0, 0, 0);
    chartStack->setSpacing(10);
    auto* header = new QHBoxLayout();
    style_ = new SegmentedPicker(
        {Vantrel::tr("Dạng ô (treemap)"), Vantrel::tr("Biểu đồ vòng")}, treemapChosen() ? 0 : 1,
        [](int i) { chooseTreemap(i == 0); }, chart->content());
    // The settings' names for the two charts: at least 170 wide, wider when they need it.
    style_->setFixedWidth(std::max(170, style_->sizeHint().width()));
    header->addWidget(style_);
    header->addStretch(1);
    totalPill_ = new Pill(QString(), Theme::blue, chart->content());
    header->addWidget(totalPill_, 0, Qt::AlignTop);
    chartStack->addLayout(header);

    spinner_ = clearBox(chart->content());
    spinner_->setFixedHeight(380);
    auto* spinnerLayout = new QVBoxLayout(spinner_);
    spinnerLayout->addWidget(new ActivityIndicator(24, spinner_), 0, Qt::AlignCenter);
    chartStack->addWidget(spinner_);

    treemapBox_ = clearBox(chart->content());
    auto* treemapLayout = new QVBoxLayout(treemapBox_);
    treemapLayout->setContentsMargins(0, 0, 0, 0);
    treemapLayout->setSpacing(8);
    treemap_ = new TreemapView(vm_, treemapBox_);
    // The last item of a folder's menu, where the folder may go to an external drive; the
    // question is asked once, when the menu opens.
    treemap_->setMenuExtension([this](QMenu& menu, const Entry& entry) {
        if (!entry.relocatable) return;
        const QString path = entry.path;
        const qint64 kb = entry.kb;
        menu.addAction(Vantrel::tr("Chuyển sang ổ ngoài…"), this,
                       [this, path, kb] { reloc_.relocateToExternal(path, kb); });
    });
    treemap_->setFixedHeight(420);
    treemapLayout->addWidget(treemap_);
    treemapLayout->addWidget(new TextLabel(Vantrel::tr("Bấm ô thư mục để vào sâu · chuột phải: Finder / thêm vào giỏ · "
                                                       "viền trắng = đã trong giỏ"),
                                           textFont(TextStyle::caption2), Theme::secondary, std::nullopt, treemapBox_));
    chartStack->addWidget(treemapBox_);

    ring_ = new RingChart(vm_, chart->content());
    chartStack->addWidget(ring_);
    return chart;
}

// The list card: the folder's largest entries.
Card* MapPage::buildListCard() {
    auto* listCard = new Card(18, Card::fillingBox(), this);
    // 440 wide when there is room; narrower at the smallest window, where the chart card
    // beside it needs the width of the chart's style in the longer languages.
    listCard->setMinimumWidth(340);
    listCard->setMaximumWidth(440);
    listCard->setSizePolicy(QSizePolicy::Preferred, listCard->sizePolicy().verticalPolicy());
    auto* listStack = new QVBoxLayout(listCard->content());
    listStack->setContentsMargins(0, 0, 0, 0);
    listStack->setSpacing(8);
    listStack->addWidget(new TextLabel(Vantrel::tr("Thứ tự dung lượng"),
                                       textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt,
                                       listCard->content()));
    rows_ = new MapEntriesModel(kMapRows, this);
    list_ = new FittedListView(listCard->content());
    list_->setMouseTracking(true);
    list_->viewport()->installEventFilter(this);
    list_->setItemDelegate(new MapRowDelegate(
        [this] { return vm_.map().highlightedPath(); },
        [this](const QModelIndex& index) {
            const QString path = index.data(FileRow::PathRole).toString();
            if (index.data(FileRow::FolderRole).toBool())
                vm_.loadMap(path);
            else
                reveal(path);
        },
        [this](const QModelIndex& index) {
            basketButtonAct(vm_, BasketMark(index.data(FileRow::BasketRole).toInt()),
                            index.data(FileRow::PathRole).toString(), index.data(FileRow::KbRole).toLongLong());
        },
        list_));
    static_cast<MapRowDelegate*>(list_->itemDelegate())->setRelocate([this](const QModelIndex& index) {
        reloc_.relocateToExternal(index.data(FileRow::PathRole).toString(), index.data(FileRow::KbRole).toLongLong());
    });
    list_->setModel(rows_);
    listStack->addWidget(list_);
    return listCard;
}

void MapPage::connectModel() {
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.map(), &SpaceMap::changed, this, &MapPage::mapChanged);
    connect(&vm_.records(), &SavedRecords::changed, refreshSoon_, &RefreshLater::request);
    connect(&vm_.removal(), &RemovalRun::changed, refreshSoon_, &RefreshLater::request);
    connect(&vm_.fileJobs(), &FileJobs::changed, refreshSoon_, &RefreshLater::request);
    connect(&reloc_, &RelocationVM::changed, refreshSoon_, &RefreshLater::request);
    connect(&platform::Defaults::shared(), &platform::Defaults::changed, this, [this](const QString& key) {
        if (key == settings::mapTreemap.name) refreshSoon_->request();
    });
}

MapPage::~MapPage() {
    // A row under the pointer when the page goes takes its highlight along; the page
    // hears nothing more from the model meanwhile.
    disconnect(&vm_.map(), nullptr, this, nullptr);
    hoverRow(std::nullopt);
}

void MapPage::mapChanged() {
    // Only the highlight changed: the chart and the list paint it, nothing is rebuilt.
    const bool same = vm_.map().path() == shownPath_ && vm_.map().loading() == shownLoading_ &&
                      vm_.map().readIssue() == shownReadIssue_ && vm_.map().entries().size() == shownEntries_.size() &&
                      (shownEntries_.isEmpty() || vm_.map().entries().constData() == shownEntries_.constData());
    if (same) {
        list_->viewport()->update();
        return;
    }
    refreshSoon_->request();
}

void MapPage::refresh() {
    refreshSoon_->cancel();
    shownPath_ = vm_.map().path();
    shownEntries_ = vm_.map().entries();
    shownLoading_ = vm_.map().loading();
    shownReadIssue_ = vm_.map().readIssue();

    relocation_->setVisible(!reloc_.status().isEmpty());
    relocationText_->setText(reloc_.status());
    readWarning_->setVisible(shownReadIssue_);

    if (shownPath_ != builtPath_) rebuildPath();
    const qint64 total = mapTotal(shownEntries_);
    totalPill_->setText(fmt(total));

    const bool tiles = treemapChosen();
    style_->setCurrent(tiles ? 0 : 1);
    spinner_->setVisible(shownLoading_);
    treemapBox_->setVisible(!shownLoading_ && tiles);
    ring_->setVisible(!shownLoading_ && !tiles);
    ring_->update();
    treemap_->update();

    rows_->setEntries(shownEntries_, total);
    rows_->setBasket(vm_.records().basket());
}

void MapPage::goUp() {
    const QString path = vm_.map().path();
    if (path != QLatin1String("/")) vm_.loadMap(parentPath(path));
}

void MapPage::rebuildPath() {
    builtPath_ = vm_.map().path();
    emptyLayout(components_);
    const QList<PathCrumb> crumbs = pathCrumbs(builtPath_);
    QWidget* holder = components_->parentWidget();
    for (qsizetype i = 0; i < crumbs.size(); ++i) {
        const bool last = i == crumbs.size() - 1;
        auto* button =
            new PathComponentButton(crumbs[i].name, last ? std::optional(Theme::lightBlue) : std::nullopt, holder);
        const QString target = crumbs[i].target;
        connect(button, &QAbstractButton::clicked, this, [this, target] { vm_.loadMap(target); });
        components_->addWidget(button);
        if (crumbs[i].slashAfter)
            components_->addWidget(
                new TextLabel(QStringLiteral("/"), textFont(TextStyle::body), Theme::secondary, std::nullopt, holder));
    }
}

void MapPage::hoverRow(const std::optional<QString>& path) {
    if (path == hoveredRow_) return;
    // Leaving a row clears the highlight only while it is still that row's: a row or a
    // tile entered meanwhile keeps its own.
    if (hoveredRow_ && vm_.map().highlightedPath() == hoveredRow_) vm_.map().setHighlightedPath(std::nullopt);
    hoveredRow_ = path;
    if (path) vm_.map().setHighlightedPath(path);
}

bool MapPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = list_->indexAt(at);
            std::optional<QString> path;
            if (index.isValid()) {
                // The gap under a row belongs to no row.
                QRect row = list_->visualRect(index);
                if (index.row() + 1 < rows_->rowCount()) row.setHeight(row.height() - MapRowDelegate::rowGap);
                if (row.contains(at)) path = index.data(FileRow::PathRole).toString();
            }
            hoverRow(path);
        } else if (event->type() == QEvent::Leave) {
            hoverRow(std::nullopt);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MapPage::reveal(const QString& path) {
    revealItem(path, this, [this](const QString& message) { vm_.status().set(message, true); });
}

}  // namespace vantrel

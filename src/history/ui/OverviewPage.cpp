/*
 * Lays out the overview page and keeps it in line with the scan results, the disk figures, the
 * home-volume probe and the history feed. The constructor builds the cards with blank labels,
 * connects the signals and then calls refresh(), which fills them, so a card must exist before its
 * signals are connected. Later changes lead to refresh() or to one card's own update. Findings
 * enter the composition only once the probe has placed them on the home volume. Candidate and
 * volume rows are rebuilt only when the data behind them changes.
 */
#include "history/ui/OverviewPage.h"

#include "apps/AppsVM.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "storage/DiskLevels.h"
#include "engine/VM.h"
#include "historystore/HistoryNotifier.h"
#include "kit/Card.h"
#include "kit/EmptyLayout.h"
#include "kit/GhostButton.h"
#include "kit/Pill.h"
#include "kit/PrimaryButton.h"
#include "kit/ProgressBar.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "history/HistoryFeed.h"
#include "history/HomeShareProbe.h"
#include "history/HomeVolumeShare.h"
#include "history/ui/GrowthCard.h"
#include "history/ui/HistoryCard.h"
#include "history/ui/OverviewTexts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vantrel {

namespace {

Theme::Color segmentColor(SegmentKind kind) {
    switch (kind) {
    case SegmentKind::safe: return Theme::green;
    case SegmentKind::caution: return Theme::yellow;
    case SegmentKind::never: return Theme::red;
    case SegmentKind::swap: return Theme::purple;
    case SegmentKind::rest: return Theme::blue;
    }
    // Reached only for a value outside the enumerators; the function still has to return a colour
    // then.
    return Theme::blue;
}

QFont weighted(QFont f, QFont::Weight w) {
    f.setWeight(w);
    return f;
}

QFont serifFigure(int pixels, QFont::Weight weight) {
    QFont f = textFont(TextStyle::title, FontDesign::serif);
    // The pixel size replaces the one that comes with the title style; the serif family stays.
    f.setPixelSize(pixels);
    f.setWeight(weight);
    return f;
}

// A filled circle of one colour.
class Dot : public QWidget {
public:
    Dot(int side, Theme::Color color, QWidget* parent) : QWidget(parent), color_(color) { setFixedSize(side, side); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The colour is resolved at each paint and not stored as a QColor, so it is worked out for
        // the widget as it is then.
        p.setBrush(color_.resolve(this));
        p.drawEllipse(QRectF(rect()));
    }

private:
    Theme::Color color_;
};

// A text on one line, cut at the end when it does not fit.
class OneLine : public QWidget {
public:
    OneLine(const QString& text, const QFont& font, QWidget* parent, std::optional<Theme::Color> color = std::nullopt)
        : QWidget(parent), text_(text), color_(color) {
        setFont(font);
        // The full text is given here because the painted one may be cut.
        setAccessibleName(text);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // This lets a layout squeeze the text well below its sizeHint(); without a small minimum
        // there would be little left to show before the cut.
        setMinimumWidth(40);
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text_), fontMetrics().height() + 2}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(color_ ? color_->resolve(this) : palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text_, Qt::ElideRight, width()));
    }

private:
    QString text_;
    std::optional<Theme::Color> color_;
};

QHBoxLayout* titleRow(const QString& symbol, Theme::Color color, const QString& title, const QString& caption,
                      QWidget* parent) {
    auto* row = new QHBoxLayout();
    // The row ends without a stretch, so that the caller can add one, and a pill after it, on the
    // right.
    row->setSpacing(10);
    row->addWidget(new SymbolIcon(symbol, color, 22, parent), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    texts->addWidget(
        new TextLabel(title, textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt, parent));
    texts->addWidget(new TextLabel(caption, textFont(TextStyle::caption), Theme::secondary, std::nullopt, parent));
    row->addLayout(texts);
    return row;
}

}  // namespace

// The used space as one capsule: a bar per segment, 2 points apart, then a faint filler
// that takes what is left (nothing when the segments need the whole width or more).
class CompositionBar : public QWidget {
public:
    explicit CompositionBar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(12);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void set(const QList<Segment>& segments, qint64 total) {
        segments_ = segments;
        total_ = total;
        update();
    }
    const QList<Segment>& segments() const { return segments_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        QPainterPath capsule;
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        // The bars are plain rectangles; the clip gives the whole strip its round ends.
        p.setClipPath(capsule);
        // There must be one width per segment, as the loop reads both lists by the same index.
        const QList<double> widths = segmentWidths(segments_, total_, r.width());
        double x = 0;
        for (qsizetype i = 0; i < segments_.size(); ++i) {
            p.fillRect(QRectF(x, 0, widths[i], r.height()), segmentColor(segments_[i].kind).resolve(this));
            // The gap follows the last bar too. In a width of 300, bars of 100 and 50 leave x at
            // 154, and the filler takes the remaining 146.
            x += widths[i] + 2;
        }
        if (x < r.width()) p.fillRect(QRectF(x, 0, r.width() - x, r.height()), Theme::ink.opacity(0.08).resolve(this));
    }

private:
    QList<Segment> segments_;
    qint64 total_ = 0;
};

OverviewPage::OverviewPage(VM& vm, AppsVM& apps, HistoryFeed& feed, HomeShareProbe& share, QWidget* parent)
    : QWidget(parent), vm_(vm), apps_(apps), feed_(feed), share_(share), lastScanSeen_(vm.results().lastScan()) {
    // The order of the calls below matters: followHistory() uses the two history cards,
    // followModels() creates refreshLater_, and refresh() writes to labels from all the cards.
    // lastScanSeen_ starts at the scan already known, so that one does not count as newly
    // finished.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(18);
    page->addWidget(compositionCard());
    // The last scan and the quick free-up, side by side.
    auto* pair = new QHBoxLayout();
    pair->setSpacing(18);
    pair->addWidget(lastScanCard(), 1);
    pair->addWidget(quickCard(), 1);
    page->addLayout(pair);
    page->addWidget(volumesCard());
    addHistoryCards(page);
    followHistory();
    followModels();
    refresh();
}

QWidget* OverviewPage::compositionCard() {
    auto* composition = new Card(18, Card::fillingBox(), this);
    QWidget* c = composition->content();
    auto* cColumn = new QVBoxLayout(c);
    cColumn->setContentsMargins(0, 0, 0, 0);
    cColumn->setSpacing(14);
    auto* header = new QHBoxLayout();
    header->setSpacing(8);
    used_ = new TextLabel(QString(), serifFigure(34, QFont::DemiBold), std::nullopt, std::nullopt, c);
    usedOfTotal_ = new TextLabel(QString(), textFont(TextStyle::body), Theme::secondary, std::nullopt, c);
    header->addWidget(used_, 0, Qt::AlignBottom);
    header->addWidget(usedOfTotal_, 0, Qt::AlignBottom);
    header->addStretch(1);
    auto* freeColumn = new QVBoxLayout();
    freeColumn->setSpacing(4);
    freePill_ = new Pill(QString(), Theme::green, c);
    purgeable_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, c);
    freeColumn->addWidget(freePill_, 0, Qt::AlignRight);
    freeColumn->addWidget(purgeable_, 0, Qt::AlignRight);
    header->addLayout(freeColumn);
    cColumn->addLayout(header);
    bar_ = new CompositionBar(c);
    cColumn->addWidget(bar_);
    auto* legend = new QHBoxLayout();
    legend->setSpacing(0);
    // The zero sizes do not matter here; the call is made for the kinds, their labels and their
    // order. legendSizes_ is filled in that order and refreshComposition() writes to it by index.
    for (const Segment& s : compositionSegments(0, 0, 0, 0, 0, 0)) {
        auto* item = new QHBoxLayout();
        item->setSpacing(8);
        item->addWidget(new Dot(9, segmentColor(s.kind), c), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(1);
        texts->addWidget(new TextLabel(s.label, textFont(TextStyle::caption), Theme::secondary, std::nullopt, c));
        auto* size =
            new TextLabel(QString(), weighted(textFont(TextStyle::body), QFont::Bold), std::nullopt, std::nullopt, c);
        texts->addWidget(size);
        legendSizes_ << size;
        // Only the safe entry gets a line for the trash bins. It stays hidden until
        // refreshComposition() has a note to show.
        if (s.kind == SegmentKind::safe) {
            safeTrash_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, c);
            safeTrash_->hide();
            texts->addWidget(safeTrash_);
        }
        item->addLayout(texts);
        legend->addLayout(item);
        legend->addStretch(1);
    }
    cColumn->addLayout(legend);
    return composition;
}

QWidget* OverviewPage::lastScanCard() {
    auto* scanCard = new Card(18, Card::fillingBox(), this);
    // The quick free-up card beside this one has the same minimum height; change both together.
    scanCard->setMinimumHeight(200 + 36);
    QWidget* s = scanCard->content();
    auto* sColumn = new QVBoxLayout(s);
    sColumn->setContentsMargins(0, 0, 0, 0);
    sColumn->setSpacing(12);
    auto* scanTitle = titleRow(QStringLiteral("scope"), Theme::blue, Vantrel::tr("Quét dung lượng"),
                               Vantrel::tr("Phân loại theo quy tắc an toàn"), s);
    scanTitle->addStretch(1);
    sColumn->addLayout(scanTitle);
    lastScan_ = new TextLabel(QString(), textFont(TextStyle::callout), Theme::secondary, std::nullopt, s);
    findingCount_ = new TextLabel(QString(), textFont(TextStyle::callout), std::nullopt, std::nullopt, s);
    sColumn->addWidget(lastScan_);
    sColumn->addWidget(findingCount_);
    sColumn->addStretch(1);
    sColumn->addSpacing(10);
    // The button starts out disabled if a scan is already running; after that refreshLastScan()
    // keeps it up to date.
    scanButton_ = new PrimaryButton(
        Vantrel::tr("Bắt đầu quét"), QStringLiteral("play.fill"), Theme::blue, vm_.results().scanning(), [this] { vm_.scan(); },
        s);
    sColumn->addWidget(scanButton_, 0, Qt::AlignLeft);
    return scanCard;
}

QWidget* OverviewPage::quickCard() {
    auto* card = new Card(18, Card::fillingBox(), this);
    card->setMinimumHeight(200 + 36);
    QWidget* q = card->content();
    auto* qColumn = new QVBoxLayout(q);
    qColumn->setContentsMargins(0, 0, 0, 0);
    qColumn->setSpacing(10);
    auto* quickTitle = titleRow(QStringLiteral("trash.circle"), Theme::purple, Vantrel::tr("Giải phóng nhanh"),
                                Vantrel::tr("Cache & log an toàn"), q);
    quickTitle->addStretch(1);
    quickTitle->addWidget(new Pill(Vantrel::tr("KHUYÊN DÙNG"), Theme::purple, q), 0, Qt::AlignVCenter);
    qColumn->addLayout(quickTitle);
    auto* totalRow = new QHBoxLayout();
    totalRow->setSpacing(8);
    recreatable_ = new TextLabel(QString(), serifFigure(30, QFont::Bold), std::nullopt, std::nullopt, q);
    totalRow->addWidget(recreatable_, 0, Qt::AlignBottom);
    totalRow->addWidget(
        new TextLabel(Vantrel::tr("có thể xem xét dọn"), textFont(TextStyle::callout), Theme::green, std::nullopt, q),
        0, Qt::AlignBottom);
    totalRow->addStretch(1);
    qColumn->addLayout(totalRow);
    quickTrash_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::secondary, std::nullopt, q);
    quickTrash_->hide();
    qColumn->addWidget(quickTrash_);
    // This stays empty here. refreshQuick() fills it and empties it again when the candidates
    // change.
    candidates_ = new QVBoxLayout();
    candidates_->setSpacing(6);
    qColumn->addLayout(candidates_);
    qColumn->addStretch(1);
    qColumn->addSpacing(6);
    auto* goRow = new QHBoxLayout();
    goRow->addStretch(1);
    // This only switches to the clean page; the click itself removes nothing.
    goRow->addWidget(new GhostButton(
        Vantrel::tr("Xem & dọn ngay"), QStringLiteral("sparkles"), [this] { vm_.navigation().setPage(Page::clean); }, q));
    qColumn->addLayout(goRow);
    return card;
}

QWidget* OverviewPage::volumesCard() {
    auto* card = new Card(18, Card::fillingBox(), this);
    QWidget* v = card->content();
    auto* vColumn = new QVBoxLayout(v);
    vColumn->setContentsMargins(0, 0, 0, 0);
    vColumn->setSpacing(12);
    auto* vHeader = new QHBoxLayout();
    vHeader->setSpacing(8);
    vHeader->addWidget(new SymbolIcon(QStringLiteral("externaldrive"), Theme::lightBlue, 18, v), 0, Qt::AlignVCenter);
    vHeader->addWidget(new TextLabel(Vantrel::tr("Ổ đĩa & phân vùng đang kết nối"),
                                     textFont(TextStyle::headline, FontDesign::serif), std::nullopt, std::nullopt, v));
    vHeader->addStretch(1);
    volumeCount_ = new TextLabel(QString(), textFont(TextStyle::body), Theme::secondary, std::nullopt, v);
    vHeader->addWidget(volumeCount_);
    vColumn->addLayout(vHeader);
    // The rows are added by refreshVolumes(), which compares the list of volumes before it
    // rebuilds them.
    volumeRows_ = new QVBoxLayout();
    volumeRows_->setSpacing(0);
    vColumn->addLayout(volumeRows_);
    return card;
}

void OverviewPage::addHistoryCards(QVBoxLayout* page) {
    // The two cards start with different windows, 30 days here and 7 days for growth, and each
    // keeps its own.
    historyCard_ = new HistoryCard(
        30, [this] { askExport(); }, this);
    page->addWidget(historyCard_);
    growthCard_ = new GrowthCard(7, this);
    page->addWidget(growthCard_);
    connect(growthCard_, &GrowthCard::revealFailed, this, [this](const QString& m) { vm_.status().set(m, true); });
}

void OverviewPage::followHistory() {
    // The feed outlives the page: what it read before the page came is shown at once.
    // Until the feed's first reading has answered, a card would tell "no data" about a
    // file not read yet: it stays hidden until then.
    historyCard_->setPoints(feed_.points());
    // As with the samples, the snapshots the feed already holds are handed over before the card's
    // visibility is decided.
    growthCard_->setSnaps(feed_.snaps());
    historyCard_->setVisible(feed_.pointsRead());
    growthCard_->setVisible(feed_.snapsRead());
    // The checked signals only reveal a card, and the changed signals below only hand over data. A
    // first reading that finds nothing new can therefore still bring the card on screen with its
    // empty state.
    connect(&feed_, &HistoryFeed::pointsChecked, historyCard_, [this] { historyCard_->setVisible(true); });
    connect(&feed_, &HistoryFeed::snapsChecked, growthCard_, [this] { growthCard_->setVisible(true); });
    connect(&feed_, &HistoryFeed::pointsChanged, this, [this] { historyCard_->setPoints(feed_.points()); });
    connect(&feed_, &HistoryFeed::snapsChanged, this, [this] { growthCard_->setSnaps(feed_.snaps()); });
    // The notifier is shared and not owned by the page. Giving `this` as the context ends the
    // connection when the page is destroyed.
    connect(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated, this, [this] { feed_.reloadPoints(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // The file is read again when the user comes back to the app with the page on screen. A
        // hidden page needs nothing here, as showEvent() reads it when the page appears.
        if (state == Qt::ApplicationActive && isVisible()) feed_.reloadPoints();
    });
}

void OverviewPage::followModels() {
    // The probe's answer affects only the composition card, so the other cards are left alone.
    connect(&share_, &HomeShareProbe::changed, this, &OverviewPage::refreshComposition);
    // This has to exist before the connections below, as one names it as its receiver and
    // resultsChanged() calls it.
    refreshLater_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.results(), &ScanResults::changed, this, &OverviewPage::resultsChanged);
    connect(&vm_.disk(), &DiskSpace::changed, refreshLater_, &RefreshLater::request);
    // A disk change also asks the probe again, apart from the refresh requested above, since the
    // findings' volumes may no longer be as last answered.
    connect(&vm_.disk(), &DiskSpace::changed, this, &OverviewPage::probeHomeVolume);
}

OverviewPage::~OverviewPage() = default;

void OverviewPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. The page was not opened anew, so no sample is offered and nothing is read.
    if (event->spontaneous()) return;
    // Coming on screen offers a free-space sample (at most one an hour is written), then
    // looks at both files.
    feed_.recordAndReloadPoints();
    feed_.reloadSnaps();
    probeHomeVolume();
}

void OverviewPage::resultsChanged() {
    // The growth card follows finished scans only: partial results read nothing.
    if (vm_.results().lastScan() != lastScanSeen_) {
        // The new scan is noted at once, so the later change signals of the same scan do not read
        // the snapshots again.
        lastScanSeen_ = vm_.results().lastScan();
        feed_.reloadSnaps();
    }
    // This runs for partial results too: sizes, counts and candidates follow a scan while it is
    // still going on.
    refreshLater_->request();
}

void OverviewPage::refresh() {
    refreshComposition();
    refreshLastScan();
    refreshQuick();
    refreshVolumes();
    // The history cards are refreshed as well, although their data comes from the feed: the
    // free-space card counts its window and tiles from the present moment.
    historyCard_->refresh();
    growthCard_->refresh();
}

void OverviewPage::probeHomeVolume() { share_.probe(vm_.results().items()); }

// True once the probe is settled for the current findings. Until then the level segments may still
// grow as answers come in.
bool OverviewPage::compositionSettled() const { return share_.settled(vm_.results().items()); }

// Read back from the bar, so these are the sizes on show and not a new calculation.
QList<qint64> OverviewPage::segmentSizes() const {
    QList<qint64> sizes;
    for (const Segment& s : bar_->segments()) sizes << s.bytes;
    return sizes;
}

void OverviewPage::refreshComposition() {
    const qint64 total = vm_.disk().total(), free = vm_.disk().free();
    // Findings not yet known to lie on the home volume count nothing until the answer
    // comes (it is asked for here, off the main thread).
    const QList<Item>& items = vm_.results().items();
    bool unknown = false;
    QSet<QString> onHome;
    for (const Item& it : items) {
        // There are three outcomes: on the home volume, on another one, or not known yet. Only the
        // first adds the path to onHome; only the last leads to a probe.
        const std::optional<bool> known = share_.onHome(it.path);
        if (!known)
            unknown = true;
        else if (*known)
            onHome.insert(it.path);
    }
    // No second probe is started while one is running. When the probe reports a change this method
    // runs again, and it can then ask about paths that are still unknown.
    if (unknown && !share_.probing()) probeHomeVolume();
    const LevelKB kb = homeVolumeLevelKB(items, vm_.results().attributedSizes(), onHome);
    const QList<Segment> segments = compositionSegments(total, free, kb.safe, kb.caution, kb.never, share_.swapFileBytes());

    // Used space is the total minus the free space. It does not depend on the scan, so it is right
    // even while findings are still being placed.
    used_->setText(bytes(total - free));
    usedOfTotal_->setText(usedOfTotalText(total));
    freePill_->setText(freePillText(free, total));
    const int level = diskLevel(free, total);
    // Level 2 is red and level 1 yellow; the remaining levels are green.
    freePill_->setColor(level == 2 ? Theme::red : level == 1 ? Theme::yellow : Theme::green);
    const std::optional<QString> note = purgeableNote(vm_.disk().purgeable());
    // Without a note the label is hidden and its old text left in place, as nobody sees it.
    purgeable_->setVisible(note.has_value());
    if (note) purgeable_->setText(*note);
    bar_->set(segments, total);
    // The legend was built from the same function, so the order matches. The second bound keeps
    // the loop inside the label list if the counts should ever differ.
    for (qsizetype i = 0; i < segments.size() && i < legendSizes_.size(); ++i)
        legendSizes_[i]->setText(bytes(segments[i].bytes));
    // The safe segment holds the trash bins, the quick free-up total does not: each says so.
    const std::optional<QString> trash = safeSegmentTrashNote(kb.safeTrash);
    safeTrash_->setText(trash.value_or(QString()));
    safeTrash_->setVisible(trash.has_value());
}

void OverviewPage::refreshLastScan() {
    lastScan_->setText(lastScanText(vm_.results().lastScan()));
    findingCount_->setText(findingCountText(vm_.results().items().size()));
    // While a scan runs, this button cannot start another.
    scanButton_->setDisabled(vm_.results().scanning());
}

void OverviewPage::refreshQuick() {
    recreatable_->setText(fmt(vm_.results().recreatableKB()));
    const std::optional<QString> trash = quickTotalTrashNote(vm_.results().total(CleanGroup::trash));
    quickTrash_->setText(trash.value_or(QString()));
    quickTrash_->setVisible(trash.has_value());
    const QList<Item> shown = quickCandidates(vm_.results().items(Level::safe));
    QStringList keys;
    // A key holds the path and the size, such as "/a/b" and 2048 on two lines. A new size alone is
    // enough to rebuild the rows, since a row's size label is never updated in place.
    for (const Item& it : shown) keys << it.path + QLatin1Char('\n') + QString::number(it.kb);
    // This method runs on each refresh(), often with the same candidates. Leaving here keeps the
    // widgets and saves building them again.
    if (keys == candidatesShown_) return;
    candidatesShown_ = keys;
    // The old rows must go first, or the new ones would be added below them.
    emptyLayout(candidates_);
    // New rows need the card's content widget as their parent; it is reached through a label that
    // was created in it.
    QWidget* parent = recreatable_->parentWidget();
    const QFont caption = textFont(TextStyle::caption);
    for (const Item& it : shown) {
        auto* row = new QHBoxLayout();
        row->setSpacing(8);
        row->addWidget(new Dot(6, Theme::green, parent), 0, Qt::AlignVCenter);
        // The name takes the spare width and is cut when it is too long, so the size after it
        // keeps its place at the right.
        row->addWidget(new OneLine(it.display(), caption, parent), 1);
        row->addWidget(new TextLabel(fmt(it.kb), weighted(caption, QFont::Bold), std::nullopt, std::nullopt, parent));
        candidates_->addLayout(row);
    }
}

void OverviewPage::refreshVolumes() {
    const QList<Volume>& volumes = vm_.disk().volumes();
    // The count is set before the comparison below, so it is written even when the rows stay as
    // they are.
    volumeCount_->setText(volumeCountText(volumes.size()));
    // Each key covers what a row shows: name, path, total and free. The space between the two
    // numbers matters: without it a total of 12 with 3 free and a total of 1 with 23 free would
    // both read 123.
    QStringList keys;
    for (const Volume& v : volumes)
        keys << v.name + QLatin1Char('\n') + v.path + QLatin1Char('\n') + QString::number(v.total) + QLatin1Char(' ') +
                    QString::number(v.free);
    // volumesShown_ starts empty, so with no volumes at all the first call also ends here, and
    // there are no rows to remove.
    if (keys == volumesShown_) return;
    volumesShown_ = keys;
    emptyLayout(volumeRows_);
    QWidget* parent = volumeCount_->parentWidget();
    for (const Volume& v : volumes) {
        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 6, 0, 6);
        row->setSpacing(8);
        auto* icon = new SymbolIcon(QStringLiteral("internaldrive"), std::nullopt, 18, parent);
        auto* iconBox = new QHBoxLayout();
        iconBox->setContentsMargins(6, 0, 6, 0);
        iconBox->addWidget(icon);
        row->addLayout(iconBox);
        auto* names = new QVBoxLayout();
        names->setSpacing(1);
        // Both lines are cut separately, so a long mount path does not widen the row or push the
        // usage and the button out.
        names->addWidget(new OneLine(v.name, weighted(textFont(TextStyle::body), QFont::Bold), parent));
        names->addWidget(new OneLine(v.path, textFont(TextStyle::caption), parent, Theme::secondary));
        row->addLayout(names, 1);
        auto* usage = new QVBoxLayout();
        usage->setSpacing(4);
        usage->addWidget(
            new TextLabel(volumeUsageText(v), textFont(TextStyle::caption), std::nullopt, std::nullopt, parent), 0,
            Qt::AlignRight);
        // The bar gets its fraction when it is built and is not touched afterwards. That is why
        // the free space belongs in the key: a change there has to make a new bar.
        auto* bar = progressBar(volumeUsedFraction(v), Theme::blue, 6, parent);
        bar->setFixedWidth(200);
        usage->addWidget(bar, 0, Qt::AlignRight);
        row->addLayout(usage);
        // The button keeps its own copy of the mount path. A click comes long after this loop,
        // when `v` is gone and the list of volumes may have been replaced.
        row->addWidget(new GhostButton(
                           Vantrel::tr("Quét ổ này"), QStringLiteral("magnifyingglass"),
                           [this, mount = v.path] {
                               // The map page is opened first and the loading started after it, so
                               // the user is already there when the volume begins to load.
                               vm_.navigation().setPage(Page::map);
                               vm_.loadMap(mount);
                           },
                           parent),
                       0, Qt::AlignVCenter);
        volumeRows_->addLayout(row);
    }
}

// Runs when the history card's export button is pressed. The models are passed at that moment, so
// the report can draw on their state at the click and not on that of the page's creation.
void OverviewPage::askExport() { feed_.report().exportReport(vm_, apps_); }

}  // namespace vantrel

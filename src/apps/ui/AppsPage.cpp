/*
 * Builds the applications page once and from then on redraws it from the model. Clicks and typing
 * go straight to AppsVM; its `changed` signal, and that of its file jobs, ask RefreshLater for a
 * refresh, and refresh() copies the model's state into the widgets and into whichever tab or panes
 * are open. The page's own state is little more than the available height and the key of the
 * volumes the drive chips were built for. The model is held by reference and used even in the
 * destructor, so it must outlive the page.
 */
#include "apps/ui/AppsPage.h"

#include "apps/AppPaneFigures.h"
#include "apps/AppsVM.h"
#include "apps/ui/AppChip.h"
#include "apps/ui/AppDetailPane.h"
#include "apps/ui/AppListPane.h"
#include "apps/ui/LeftoversTab.h"
#include "core/Format.h"
#include "core/Tr.h"
#include "kit/ActivityIndicator.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/MessageBanner.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vantrel {

AppsPage::AppsPage(AppsVM& vm, QWidget* parent) : QWidget(parent), vm_(vm) {
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(16);
    buildHeader();
    page->addWidget(header_);
    message_ = new MessageBanner(MessageBanner::Frame::card, TextStyle::body, this);
    page->addWidget(message_);

    processing_ = labelledActivity(Vantrel::tr("Đang xử lý…"), this);
    page->addWidget(processing_, 0, Qt::AlignHCenter);
    stopWaiting_ = new GhostButton(
        Vantrel::tr("Dừng chờ"), QStringLiteral("xmark"), [this] { vm_.cancelWaiting(); }, this);
    page->addWidget(stopWaiting_, 0, Qt::AlignHCenter);

    buildContent();
    page->addWidget(content_);

    // Has to follow both build methods: refresh() writes to the widgets they create and begins by
    // cancelling refreshSoon_, so an earlier call would go through unset pointers.
    refreshSoon_ = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_, &AppsVM::changed, refreshSoon_, &RefreshLater::request);
    // The uninstall and remove buttons wait while any change to files runs.
    connect(&vm_.fileJobs(), &FileJobs::changed, refreshSoon_, &RefreshLater::request);
    refresh();
}

void AppsPage::buildHeader() {
    header_ = new Card(12, Card::fillingBox(), this);
    QWidget* c = header_->content();
    auto* column = new QVBoxLayout(c);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* tabRow = new QHBoxLayout();
    // The chips are added in the order of allAppTabs(), and refresh() marks the chosen one by the
    // same index, so both loops must walk the same list.
    for (AppTab tab : allAppTabs()) {
        auto* chip = new AppChip(
            appTabTitle(tab), std::nullopt, Theme::blue, 12, 6,
            [this, tab] {
                vm_.setTab(tab);
                // The search for leftovers starts when the tab is chosen while the model holds
                // none. A search that found nothing is therefore run again by the next click on
                // the tab.
                if (tab == AppTab::leftovers && vm_.leftovers().isEmpty()) vm_.loadLeftovers();
            },
            c);
        tabs_ << chip;
        tabRow->addWidget(chip);
    }
    tabRow->addStretch(1);
    column->addLayout(tabRow);

    auto* searchRow = new QHBoxLayout();
    search_ = new QLineEdit(c);
    search_->setPlaceholderText(Vantrel::tr("Tìm theo tên / bundle id"));
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // refresh() writes into this field too. The comparison keeps that write from going back to
        // the model as a new query.
        if (text != vm_.query()) vm_.setQuery(text);
    });
    searchRow->addWidget(search_, 1);
    refreshButton_ = new GhostButton(
        Vantrel::tr("Làm mới"), QStringLiteral("arrow.clockwise"),
        [this] {
            if (vm_.tab() == AppTab::leftovers)
                vm_.loadLeftovers();
            else
                vm_.load();
        },
        c);
    searchRow->addWidget(refreshButton_);
    column->addLayout(searchRow);

    auto* drives = new QScrollArea(c);
    drives->setFrameShape(QFrame::NoFrame);
    drives->setWidgetResizable(true);
    drives->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    drives->viewport()->setAutoFillBackground(false);
    auto* chipBox = new QWidget(drives);
    chipBox->setAutoFillBackground(false);
    chipRow_ = new QHBoxLayout(chipBox);
    chipRow_->setContentsMargins(0, 0, 0, 0);
    drives->setWidget(chipBox);
    // Must come after setWidget(), which turns the background fill of the widget it is given back
    // on; without this the row would cover the card's own background.
    chipBox->setAutoFillBackground(false);
    driveRow_ = drives;
    column->addWidget(drives);
    header_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void AppsPage::buildContent() {
    // The panes and the leftovers tab share this one parent, and refresh() shows one of the two,
    // so disabling content_ locks whichever is open.
    content_ = new QWidget(this);
    auto* contentColumn = new QVBoxLayout(content_);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    panes_ = new QWidget(content_);
    auto* paneRow = new QHBoxLayout(panes_);
    paneRow->setContentsMargins(0, 0, 0, 0);
    paneRow->setSpacing(18);
    list_ = new AppListPane(vm_, panes_);
    list_->setMinimumWidth(260);
    list_->setMaximumWidth(340);
    list_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    paneRow->addWidget(list_, 0, Qt::AlignTop);
    detail_ = new AppDetailPane(vm_, panes_);
    paneRow->addWidget(detail_, 1, Qt::AlignTop);
    contentColumn->addWidget(panes_);
    leftovers_ = new LeftoversTab(vm_, content_);
    contentColumn->addWidget(leftovers_);
    // A reveal nobody answered is said in the page's own message line, the one the
    // page's outcomes use, so the page never shows two messages at once.
    const auto tell = [this](const QString& m) { vm_.messageLine().set(m, true); };
    connect(list_, &AppListPane::revealFailed, this, tell);
    connect(detail_, &AppDetailPane::revealFailed, this, tell);
    connect(leftovers_, &LeftoversTab::revealFailed, this, tell);
}

// The scroll area's viewport drops this page from its event filters by itself when the
// page goes; the page usually goes while the scroll area is being destroyed, when it can
// no longer be asked for its viewport.
AppsPage::~AppsPage() {
    // hideEvent() does the same. This covers a page destroyed without being hidden first, so that
    // no wait goes on without the page that offers to stop it.
    if (vm_.waitingForQuit()) vm_.cancelWaiting();
}

// A height set here holds for the rest of the page's life: heightGiven_ is not cleared again, so
// showEvent() looks for no scroll area and eventFilter() ignores resizes.
void AppsPage::setAvailableHeight(double height) {
    heightGiven_ = true;
    availableHeight_ = height;
    applyPaneHeight();
}

// The message and the number of volumes count as well as the height, so the result can change
// without a resize. That is why refresh() applies it each time.
int AppsPage::paneHeight() const {
    return appPaneHeight(availableHeight_, !vm_.messageLine().text().isEmpty(),
                         int(vm_.volumeStats().size()));
}

// The list is given the height itself, the detail pane just an upper limit 60 pixels higher: a
// pane height of 500 lets the detail grow to 560.
void AppsPage::applyPaneHeight() {
    const int h = paneHeight();
    list_->setPaneHeight(h);
    detail_->setMaximumHeight(h + 60);
    detail_->updateGeometry();
}

void AppsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The height to fit is the visible height of the scroll area the page is shown in.
    if (!heightGiven_ && !follows_) {
        // Climbs to the nearest scroll area, however deep the page sits in it. If there is none,
        // the height keeps its default of 760 and the next show looks again.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w)) {
                // A QPointer, so it turns null when the scroll area is destroyed and eventFilter()
                // can test it before asking for the viewport.
                follows_ = area;
                area->viewport()->installEventFilter(this);
                availableHeight_ = area->viewport()->height();
                applyPaneHeight();
                break;
            }
        }
    }
    // An empty list is loaded again at each show, so coming back retries a load that gave nothing.
    // The loading() test avoids starting a second load beside a running one.
    if (vm_.apps().isEmpty() && !vm_.loading()) vm_.load();
}

void AppsPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (vm_.waitingForQuit()) vm_.cancelWaiting();
}

bool AppsPage::eventFilter(QObject* watched, QEvent* event) {
    if (follows_ && watched == follows_->viewport() && event->type() == QEvent::Resize && !heightGiven_) {
        const int h = follows_->viewport()->height();
        // Compared in whole pixels, so a resize that changes the width alone does not lay the
        // panes out again.
        if (h != int(availableHeight_)) {
            availableHeight_ = h;
            applyPaneHeight();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Chips are rebuilt when the names, their order or the external flags change; counts and sizes are
// left to refresh(). An internal drive A and an external B give the key A, line break, 0, B, line
// break, 1.
void AppsPage::rebuildChips() {
    const QList<VolumeStat> stats = vm_.volumeStats();
    QString key;
    for (const VolumeStat& s : stats) key += s.name + QLatin1Char('\n') + QString::number(int(s.external));
    // With no volumes the key is empty and equals the initial chipsShown_, so the test of allChip_
    // is what forces the first build. refresh() uses allChip_ unchecked and relies on that.
    if (key == chipsShown_ && allChip_) return;
    chipsShown_ = key;
    // takeAt() hands over the layout item but not its widget, so the two are freed separately.
    // deleteLater() keeps a chip alive until control returns to the event loop, in case its own
    // click led here.
    while (QLayoutItem* item = chipRow_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    chips_.clear();
    QWidget* box = chipRow_->parentWidget();
    chipRow_->addWidget(new TextLabel(Vantrel::tr("Ổ:"), textFont(TextStyle::caption), Theme::secondary, std::nullopt,
                                      box),
                        0, Qt::AlignVCenter);
    allChip_ = new AppChip(
        Vantrel::tr("Tất cả"), QStringLiteral("internaldrive"), Theme::blue, 10, 5,
        [this] { vm_.setVolumeFilter(std::nullopt); }, box);
    chipRow_->addWidget(allChip_);
    for (const VolumeStat& s : stats) {
        const QString name = s.name;
        auto* chip = new AppChip(
            name, s.external ? QStringLiteral("externaldrive") : QStringLiteral("internaldrive"),
            s.external ? Theme::purple : Theme::blue, 10, 5, [this, name] { vm_.setVolumeFilter(name); }, box);
        // Kept in the order of volumeStats(), because refresh() fills chips_[i] from stats[i].
        chips_ << chip;
        chipRow_->addWidget(chip);
    }
    chipRow_->addStretch(1);
}

void AppsPage::refresh() {
    refreshSoon_->cancel();
    const bool removing = vm_.fileJobs().owner() == FileWorker::uninstaller;
    const bool busy = removing || vm_.waitingForQuit().has_value();
    const AppTab tab = vm_.tab();

    for (qsizetype i = 0; i < tabs_.size(); ++i) tabs_[i]->setChosen(allAppTabs()[i] == tab);
    // Written only when it differs, since setText() moves the cursor to the end and would disturb
    // typing in the middle of the query.
    if (search_->text() != vm_.query()) search_->setText(vm_.query());
    const QList<VolumeStat> stats = vm_.volumeStats();
    rebuildChips();
    qint64 allKB = 0;
    for (const VolumeStat& s : stats) allKB += s.kb;
    allChip_->setValue(Vantrel::tr("%n app · %1", nullptr, int(vm_.apps().size())).arg(fmt(allKB)));
    allChip_->setChosen(!vm_.volumeFilter().has_value());
    for (qsizetype i = 0; i < chips_.size() && i < stats.size(); ++i) {
        chips_[i]->setValue(Vantrel::tr("%n app · %1", nullptr, int(stats[i].count)).arg(fmt(stats[i].kb)));
        // With no filter the optional is empty and equals no name, so none of the drive chips is
        // chosen and the one for all drives is.
        chips_[i]->setChosen(vm_.volumeFilter() == stats[i].name);
    }
    // With fewer than two volumes there is nothing to choose between, so the row stays hidden.
    driveRow_->setVisible(tab != AppTab::leftovers && stats.size() >= 2);
    driveRow_->setFixedHeight(chipRow_->sizeHint().height() + 2);
    header_->setEnabled(!busy);

    message_->setMessage(vm_.messageLine().text(), vm_.messageLine().hasIssues());
    processing_->setVisible(removing);
    stopWaiting_->setVisible(vm_.waitingForQuit().has_value());

    const bool leftovers = tab == AppTab::leftovers;
    panes_->setVisible(!leftovers);
    leftovers_->setVisible(leftovers);
    // Stricter than the header's lock: any change to files disables the content, while tabs and
    // search stay usable unless an uninstall or a wait for an application to quit is going on.
    content_->setEnabled(!busy && !vm_.fileJobs().changingFiles());
    applyPaneHeight();
    // Just the open side is refreshed. The other may hold old data until the refresh that shows
    // it.
    if (leftovers) leftovers_->refresh();
    else {
        list_->refresh();
        detail_->refresh();
    }
}

}  // namespace vantrel

#include "window/ContentView.h"

#include "apps/ui/AppsPage.h"
#include "cleanup/ui/ReviewActionsBar.h"
#include "cleanup/ui/SimplePage.h"
#include "core/Home.h"
#include "core/Settings.h"
#include "duplicates/ui/DuplicatesPage.h"
#include "engine/VM.h"
#include "kit/ActivityIndicator.h"
#include "kit/EmptyLayout.h"
#include "kit/KeyboardReturn.h"
#include "kit/MessageBanner.h"
#include "kit/QuickLookController.h"
#include "kit/RefreshLater.h"
#include "kit/TextLabel.h"
#include "kit/TextStyle.h"
#include "kit/Theme.h"
#include "kit/ThinScrollBar.h"
#include "history/ui/OverviewPage.h"
#include "monitor/ui/SystemPage.h"
#include "optimizer/ui/OptimizePage.h"
#include "platform/files/Defaults.h"
#include "platform/system/MountWatcher.h"
#include "shell/AppModel.h"
#include "shell/ui/AlertSettingsView.h"
#include "shell/ui/PrivacyView.h"
#include "engine/ui/BasketPage.h"
#include "engine/ui/CleanActionsBar.h"
#include "engine/ui/CleanPage.h"
#include "engine/ui/LargeActionsBar.h"
#include "engine/ui/LargeFilesPage.h"
#include "cleanup/ui/MapPage.h"
#include "window/ModeRules.h"
#include "window/PlaceholderPage.h"
#include "window/SidebarView.h"
#include "window/StatusLines.h"
#include "window/TopBar.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

namespace vantrel {

namespace {
// A widget that draws nothing itself, so the window's background shows through.
QWidget* clearBox(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(false);
    return w;
}
}  // namespace

ContentView::ContentView(AppModel& model, QWidget* parent)
    : QWidget(parent),
      model_(model),
      vm_(model.vm),
      advanced_(model.vm.navigation().advanced()),
      lastPage_(model.vm.navigation().page()) {
    setMinimumSize(smallest);
    // The rows' previews read their files on the program's pool.
    QuickLookController::shared().setTaskPool(&model.tasks);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* sidebar = new SidebarView(vm_, this);
    connect(sidebar, &SidebarView::settingsRequested, this, &ContentView::settingsRequested);
    row->addWidget(sidebar);

    auto* column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->addLayout(column, 1);

    topBar_ = new TopBar(vm_, this);
    connect(topBar_, &TopBar::panelRequested, this, &ContentView::panelRequested);
    column->addWidget(topBar_);

    incomplete_ = new TextLabel(QString(), textFont(TextStyle::caption), Theme::yellow,
                                QStringLiteral("exclamationmark.triangle.fill"), this);
    incomplete_->setContentsMargins(28, 0, 28, 8);
    column->addWidget(incomplete_);

    pageArea_ = clearBox(this);
    pageAreaLayout_ = new QVBoxLayout(pageArea_);
    pageAreaLayout_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pageArea_, 1);

    // The message line sits above the page's bar: when it comes, the page gives up the
    // room, and the bar's buttons stay where they were.
    message_ = new MessageBanner(MessageBanner::Frame::bare, TextStyle::callout, this);
    message_->setContentsMargins(8, 8, 8, 8);
    column->addWidget(message_);

    bottomBar_ = clearBox(this);
    bottomLayout_ = new QVBoxLayout(bottomBar_);
    bottomLayout_->setContentsMargins(28, 8, 28, 8);
    bottomLayout_->setSpacing(0);
    column->addWidget(bottomBar_);

    relocation_ = clearBox(this);
    auto* relocationLine = new QHBoxLayout(relocation_);
    relocationLine->setContentsMargins(8, 8, 8, 8);
    relocationLine->addWidget(new ActivityIndicator(14, relocation_));
    relocationText_ = new TextLabel(QString(), textFont(TextStyle::callout), std::nullopt, std::nullopt, relocation_);
    relocationLine->addWidget(relocationText_, 1);
    column->addWidget(relocation_);
    keyboard_ = new KeyboardReturn(this, {pageArea_, bottomBar_});

    // Everything shown follows the five models; of the engine model, each line follows
    // only the parts it shows (the sidebar and the top bar follow theirs).
    // The page follows the navigation at once, and the page and its bar stop taking input
    // the moment files start changing; the lines and the rest are shown once per turn of
    // the event loop, however many changes it brought.
    auto* incompleteLater = new RefreshLater([this] { refreshIncomplete(); }, this);
    auto* messageLater = new RefreshLater([this] { refreshMessage(); }, this);
    auto* refreshLater = new RefreshLater([this] { refresh(); }, this);
    connect(&vm_.navigation(), &Navigation::changed, this, &ContentView::modelChanged);
    connect(&vm_.results(), &ScanResults::changed, incompleteLater, &RefreshLater::request);
    connect(&vm_.fileJobs(), &FileJobs::changed, this, &ContentView::refreshChanging);
    connect(&model.reloc, &RelocationVM::changed, this, &ContentView::refreshChanging);
    connect(&vm_.status(), &StatusMessage::changed, messageLater, &RefreshLater::request);
    connect(&model.apps, &AppsVM::changed, refreshLater, &RefreshLater::request);
    connect(&model.opt, &OptimizeVM::changed, refreshLater, &RefreshLater::request);
    connect(&model.dupes, &DupVM::changed, refreshLater, &RefreshLater::request);
    connect(&model.sys, &SystemVM::changed, refreshLater, &RefreshLater::request);

    // Fresh disk figures while the window exists: a light reading every 5 s while any
    // window of the program can be seen, a full one whenever the program becomes active,
    // and the volume list again whenever a volume comes or goes.
    diskTimer_.setInterval(5000);
    diskTimer_.setTimerType(Qt::PreciseTimer);
    connect(&diskTimer_, &QTimer::timeout, this, &ContentView::refreshWhileVisible);
    diskTimer_.start();
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) return;
        vm_.disk().refreshHomeDisk(true);
        vm_.disk().refreshVolumes();
    });
    connect(new platform::MountWatcher(this), &platform::MountWatcher::changed, this, [this] { vm_.disk().refreshVolumes(); });

    refresh();
}

ContentView::~ContentView() {
    // The pool outlives the window, not the program's singletons.
    QuickLookController::shared().setTaskPool(nullptr);
}

void ContentView::refreshPrivacy() {
    const bool on = vm_.navigation().showPrivacy();
    if (on == (privacySheet_ && privacySheet_->isVisible())) return;
    if (!on) {
        privacySheet_->close();
        return;
    }
    auto* sheet = new QDialog(this, Qt::Sheet);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* privacy = new PrivacyView(sheet);
    layout->addWidget(privacy);
    connect(privacy, &PrivacyView::closeRequested, sheet, &QDialog::close);
    connect(sheet, &QDialog::finished, this, [this] { vm_.navigation().setShowPrivacy(false); });
    privacySheet_ = sheet;
    sheet->open();
}

void ContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) return;
    // Once per window: a page asked for by a link or a notification stays, the overview
    // gives way to the cleanup page in simple mode.
    vm_.navigation().setPage(pageOnOpen(advanced_, vm_.navigation().page()));
    lastPage_ = vm_.navigation().page();
    appeared_ = true;
    startFirstScan();
    refresh();
}

void ContentView::modelChanged() {
    refreshPrivacy();
    if (vm_.navigation().advanced() != advanced_) {
        modeChanged();
        return;
    }
    const Page page = vm_.navigation().page();
    const bool moved = page != lastPage_;
    lastPage_ = page;
    // Any page other than the cleanup page, asked for while the window is shown, turns
    // in-depth mode on; the stored mode then runs its own rule.
    if (appeared_ && moved && pageTurnsOnInDepth(advanced_, page)) vm_.navigation().setAdvanced(true);
    refreshPage();
}

void ContentView::modeChanged() {
    const bool now = vm_.navigation().advanced();
    advanced_ = now;
    if (appeared_) {
        vm_.navigation().setPage(pageAfterModeSwitch(now, vm_.navigation().page()));
        if (now) startFirstScan();
    }
    refresh();
}

void ContentView::startFirstScan() {
    vm_.disk().refreshHomeDisk(true);
    vm_.disk().refreshVolumes();
    const FirstResults start = firstResultsToStart(advanced_, vm_.results().lastScan().has_value(), !vm_.map().entries().isEmpty(),
                                                   !vm_.big().files().isEmpty());
    if (start.scan) vm_.scan();
    if (start.map) vm_.loadMap(home());
    if (start.big) vm_.loadBig();
}

void ContentView::refreshWhileVisible() {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->isVisible() && w->isExposed()) {
            vm_.disk().refreshHomeDisk(false);
            return;
        }
    }
}

void ContentView::refresh() {
    topBar_->refresh();
    refreshIncomplete();
    refreshPage();
    refreshMessage();
}

void ContentView::refreshIncomplete() {
    const auto warning = incompleteScanWarning(int(vm_.results().incompleteScanPaths().size()));
    incomplete_->setVisible(warning.has_value());
    if (warning) incomplete_->setText(*warning);
}

void ContentView::refreshPage() {
    if (builtPage_ != vm_.navigation().page()) buildPage(vm_.navigation().page());
    const BottomBarContent bar = bottomBarFor(vm_.navigation().page(), vm_.navigation().simpleStep());
    if (builtBar_ != bar) buildBottomBar(bar);
    refreshChanging();
}

void ContentView::refreshChanging() {
    // While files change, the page and its bar take no input; the sidebar and the top
    // bar stay usable. The page's scroll view keeps scrolling.
    const bool changing = vm_.fileJobs().changingFiles();
    if (changing) keyboard_->hold();
    if (page_) page_->setEnabled(!changing);
    bottomBar_->setEnabled(!changing);
    if (!changing) keyboard_->release();

    relocation_->setVisible(!model_.reloc.status().isEmpty());
    relocationText_->setText(model_.reloc.status());
}

void ContentView::refreshMessage() { message_->setMessage(vm_.status().text(), vm_.status().hasIssues()); }

QWidget* ContentView::pageBody(Page page) {
    switch (page) {
    case Page::clean: return new CleanPage(vm_);
    case Page::basket: return new BasketPage(vm_);
    case Page::large: return new LargeFilesPage(vm_);
    case Page::dupes: return new DuplicatesPage(model_.dupes);
    case Page::apps: return new AppsPage(model_.apps);
    case Page::map: return new MapPage(vm_, model_.reloc);
    case Page::simple: return new SimplePage(vm_);
    case Page::overview: return new OverviewPage(vm_, model_.apps, model_.history, model_.homeShare);
    case Page::system: return new SystemPage(model_.sys, vm_, new AlertSettingsView(model_.login));
    case Page::optimize: return new OptimizePage(model_.opt);
    default: return new PlaceholderPage(page);
    }
}

void ContentView::buildPage(Page page) {
    builtPage_ = page;
    // The old page goes once the event that led here has finished with it.
    emptyLayout(pageAreaLayout_);
    page_ = pageBody(page);
    if (pageAreaFor(page) == PageArea::fill) {
        page_->setParent(pageArea_);
        pageAreaLayout_->addWidget(page_);
        return;
    }
    // Every other page scrolls inside the margins; the bottom bar stays below it.
    auto* scroll = new QScrollArea(pageArea_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBar(new ThinScrollBar(Qt::Vertical, scroll));
    scroll->viewport()->setAutoFillBackground(false);
    auto* holder = clearBox(scroll);
    auto* margins = new QVBoxLayout(holder);
    margins->setContentsMargins(28, 0, 28, 24);
    page_->setParent(holder);
    margins->addWidget(page_);
    margins->addStretch(1);
    scroll->setWidget(holder);
    holder->setAutoFillBackground(false);  // setWidget turns it on
    pageAreaLayout_->addWidget(scroll);
}

void ContentView::buildBottomBar(const BottomBarContent& content) {
    builtBar_ = content;
    emptyLayout(bottomLayout_);
    switch (content.kind) {
    case BottomBarContent::cleanActions:
        bottomLayout_->addWidget(new CleanActionsBar(vm_, bottomBar_));
        break;
    case BottomBarContent::reviewActions:
        bottomLayout_->addWidget(new ReviewActionsBar(vm_, {content.level, content.trashOnly}, bottomBar_));
        break;
    case BottomBarContent::largeActions:
        bottomLayout_->addWidget(new LargeActionsBar(vm_, bottomBar_));
        break;
    case BottomBarContent::nothing: break;
    }
    bottomBar_->setVisible(bottomLayout_->count() > 0);
}

void ContentView::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Theme::bg.resolve(this)); }

}  // namespace vantrel

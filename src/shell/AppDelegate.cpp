/*
 * Connects the events of the program's life to the shared models and the ShellUi. The launch sets
 * things up in a fixed order; later starts, links, notification responses and the scan shortcut
 * then lead to show(), which opens the main window. Quitting by command, or by closing the window
 * where there is no status item, depends on applicationShouldTerminate(). The models come from
 * AppModel::shared(), so an AppModel::Lifetime must be in place before the launch.
 */
#include "shell/AppDelegate.h"

#include "core/Questions.h"
#include "core/Settings.h"
#include "core/Tr.h"
#include "menubar/AlertMonitor.h"
#include "menubar/NotificationAccess.h"
#include "menubar/PanelActions.h"
#include "platform/desktop/NotificationCenter.h"
#include "shell/AppModel.h"
#include "shell/LanguageState.h"
#include "shell/Links.h"
#include "shell/Translations.h"
#include "shell/UpdateManager.h"

#include <QMetaObject>
#include <QPointer>

namespace vantrel {

namespace {
AppDelegate* instance = nullptr;
}

AppDelegate::AppDelegate(ShellUi& ui, QObject* parent) : QObject(parent), ui_(ui) { instance = this; }

AppDelegate::~AppDelegate() {
    // A newer delegate may have taken the place by now, and it keeps it.
    if (instance == this) instance = nullptr;
}

AppDelegate* AppDelegate::shared() { return instance; }

void AppDelegate::applicationDidFinishLaunching() {
    LanguageState::shared();
    // Must precede the first AppModel::shared(), called at the latest in startAlertMonitor(): a
    // model may read a default while it is created.
    settings::registerDefaults();
    ui_.createStatusItem();
    ui_.addMenuItem(ShellUi::MenuItem::openMain);
    UpdateManager::shared().start();
    ui_.addMenuItem(ShellUi::MenuItem::checkForUpdates);
    ui_.addMenuItem(ShellUi::MenuItem::settings);
    ui_.addMenuItem(ShellUi::MenuItem::separator);
    ui_.addMenuItem(ShellUi::MenuItem::quit);
    ui_.preparePopover();
    registerNotificationCategory();
    // The handler is held by a shared object and may be called after this delegate is gone; the
    // guarded pointer is null by then.
    QPointer<AppDelegate> self(this);
    NotificationAccess::shared().setBecameAuthorizedHandler([self] {
        if (self) self->resetAlertMonitor();
    });
    // Comes after the handler is set, so that a permission found now is reported. If that happens
    // at once, monitor_ is still null and resetAlertMonitor() does nothing.
    NotificationAccess::shared().refresh();
    startAlertMonitor();
    show();
}

void AppDelegate::registerNotificationCategory() {
    auto& center = platform::NotificationCenter::shared();
    // didReceiveResponse() compares with these action identifiers, so a change here needs the same
    // change there.
    center.setCategories({platform::NotificationCategory{
        QStringLiteral("trash"),
        {platform::NotificationAction{QStringLiteral("emptyTrash"), Vantrel::tr("Xem Thùng rác…"), true},
         platform::NotificationAction{QStringLiteral("ignore"), Vantrel::tr("Bỏ qua"), false}}}});
    QPointer<AppDelegate> self(this);
    center.setResponseHandler([self](const QString& action, const QVariantMap& userInfo) {
        if (self) self->didReceiveResponse(action, userInfo);
    });
}

void AppDelegate::startAlertMonitor() {
    // Kept for the process, told to redraw the status icon after each check (the level
    // itself is not shown), and started: it checks at once, then every 60 s.
    monitor_ = std::make_unique<AlertMonitor>(AppModel::shared().tasks);
    // A bare `this` is enough here, as the delegate owns the monitor.
    monitor_->setOnLevel([this](int) { ui_.updateStatusIcon(); });
    monitor_->start();
}

void AppDelegate::resetAlertMonitor() {
    if (monitor_) monitor_->resetNotifications();
}

PanelActions& AppDelegate::panelActions() {
    // Built at the first call, so that constructing a delegate does not yet need the models.
    if (!panelActions_) {
        AppModel& models = AppModel::shared();
        panelActions_ = std::make_unique<PanelActions>(models.vm, models.sys);
    }
    return *panelActions_;
}

bool AppDelegate::asksScan(const QStringList& arguments) { return arguments.contains(QStringLiteral("--scan")); }

void AppDelegate::runScanShortcut() {
    show(Page::overview);
    AppModel::shared().vm.scan();
}

void AppDelegate::show(std::optional<Page> page) {
    ui_.closePopover();
    // Switched before the window is shown; without a page the current one stays.
    if (page) AppModel::shared().vm.navigation().setPage(*page);
    ui_.showMainWindow();
}

void AppDelegate::showAlertSettings() {
    show(Page::system);
    ui_.revealAlertSettings();
}

void AppDelegate::checkForUpdates() { UpdateManager::shared().checkNow(); }

QStringList AppDelegate::linksIn(const QStringList& arguments) {
    QStringList links;
    // From "-x" and "a" only "a" is kept; an empty argument is kept too, as it has no leading
    // dash.
    for (const QString& a : arguments)
        if (!a.startsWith(QLatin1Char('-'))) links << a;
    return links;
}

void AppDelegate::handleArguments(const QStringList& arguments) {
    // The scan option wins: links given in the same start are not opened.
    if (asksScan(arguments)) {
        runScanShortcut();
        return;
    }
    const QStringList links = linksIn(arguments);
    if (links.isEmpty())
        handleReopen();
    else
        openLinks(links);
}

void AppDelegate::openLinks(const QStringList& links) {
    // Links that give no page open no window.
    if (const auto page = pageForLinks(links)) show(*page);
}

void AppDelegate::handleReopen() {
    if (!ui_.hasVisibleWindows()) show();
}

void AppDelegate::applicationDidBecomeActive() {
    LanguageState::shared().setDesiredChoice(chosenLanguage());
    NotificationAccess::shared().refresh();
}

bool AppDelegate::applicationShouldTerminate() {
    if (!AppModel::shared().files.changingFiles()) return true;
    Questions::informAlert(
        this, {Vantrel::tr("Đang xử lý dữ liệu"), Vantrel::tr("Hãy đợi tác vụ hoàn tất trước khi thoát Vantrel.")});
    return false;
}

// The order matters: with a status item the guard is not consulted and shows no notice, because
// closing does not quit.
bool AppDelegate::mainWindowShouldClose() { return ui_.showsStatusItem() || applicationShouldTerminate(); }

void AppDelegate::mainWindowDidClose() {
    // Quits without asking the guard again, relying on mainWindowShouldClose() having done so
    // before the window closed.
    if (!ui_.showsStatusItem()) ui_.quit();
}

bool AppDelegate::terminate() {
    if (!applicationShouldTerminate()) return false;
    ui_.quit();
    return true;
}

void AppDelegate::didReceiveResponse(const QString& actionIdentifier, const QVariantMap& userInfo) {
    if (actionIdentifier == QLatin1String("ignore")) return;
    std::optional<Page> page;
    if (actionIdentifier == QLatin1String("emptyTrash")) {
        page = Page::clean;
    } else {
        // For another action the notice's own data names the page; if that is missing or not a
        // string, `page` stays empty and the window opens where it was.
        const QVariant value = userInfo.value(QStringLiteral("page"));
        if (value.typeId() == QMetaType::QString) page = pageFromRawValue(value.toString());
    }
    // Qt drops the queued call if this delegate is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, page] { show(page); }, Qt::QueuedConnection);
}

}  // namespace vantrel

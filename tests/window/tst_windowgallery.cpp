#include "apps/AppsVM.h"
#include "apps/ui/AppDetailPane.h"
#include "cleanup/ui/SimpleSelection.h"
#include "fixtures/AppsVMTestAccess.h"
#include "kit/Card.h"
#include "kit/PrimaryButton.h"
#include "cleanup/ui/SimpleSteps.h"
#include "core/Home.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "fixtures/Appearance.h"
#include "kit/ControlStyle.h"
#include "fixtures/Contrast.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/WidgetQuery.h"
#include "kit/GhostButton.h"
#include "kit/TextLabel.h"
#include "kit/Theme.h"
#include "platform/files/DiskUsage.h"
#include "platform/files/Defaults.h"
#include "platform/system/SystemPaths.h"
#include "shell/AppModel.h"
#include "shell/Translations.h"
#include "engine/ui/BasketPage.h"
#include "engine/ui/CleanPage.h"
#include "window/ContentView.h"
#include "engine/ui/LargeFilesPage.h"
#include "cleanup/ui/MapPage.h"
#include "window/SidebarView.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QToolButton>
#include <QTranslator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QtTest>

using namespace vantrel;

// Draws the main window on a scanned fixture home into PNG files a person can look at:
// simple mode and each screen of its cleanup page in both appearances, the in-depth
// clean page in both appearances (also tall enough to show every card), the overview
// with the scan controls, and the basket and large-files pages filled and empty in both
// appearances, and the space map as a treemap and as a ring in both appearances.
class WindowGalleryTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<FakeDu> du;

    static VM& vm() { return AppModel::shared().vm; }

    void finding(const QString& rel, qint64 kb, bool complete = true) { du->set(env->mkdir(rel), kb, complete); }

    // A large file that takes no room on disk (its size is a hole), last opened `days` ago.
    QString largeFile(const QString& rel, qint64 bytes, int days) {
        const QString path = env->home() + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || !f.resize(bytes)) return {};
        f.close();
        const qint64 when = QDateTime::currentSecsSinceEpoch() - qint64(days) * 86'400;
        struct timespec times[2] = {{when, 0}, {0, UTIME_OMIT}};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
        return path;
    }

    void save(ContentView& view, const QString& name, bool dark, QSize size) {
        applyAppearance(&view, dark);
        view.resize(size);
        const QImage image = saveToGallery(&view, name);
        QVERIFY(!image.isNull());
        // Nothing in the window is squeezed below its own smallest size: the pages scroll
        // rather than cut their bars or the message line.
        const QSize needed = view.layout()->totalMinimumSize();
        QVERIFY2(needed.height() <= size.height() && needed.width() <= size.width(),
                 qPrintable(QStringLiteral("%1: needs %2x%3").arg(name).arg(needed.width()).arg(needed.height())));
        // No page is wider than its scroller's view: nothing is cut off at the right.
        for (const QScrollArea* scroller : view.findChildren<QScrollArea*>()) {
            if (!scroller->isVisible() || !scroller->widget() || !scroller->widgetResizable()) continue;
            const int wide = scroller->widget()->minimumSizeHint().width();
            QVERIFY2(wide <= scroller->viewport()->width(),
                     qPrintable(QStringLiteral("%1: a page needs %2 px, its view has %3")
                                    .arg(name)
                                    .arg(wide)
                                    .arg(scroller->viewport()->width())));
        }
        // The window's background is the theme's of that appearance, the sidebar's its own.
        QVERIFY(near(image.pixelColor(image.width() - 3, image.height() - 3), Theme::bg.resolve(dark), 2));
        QVERIFY(near(image.pixelColor(3, image.height() / 2), Theme::side.resolve(dark), 2));
        // Every text and control stands out enough from what is painted behind it.
        const QStringList low = lowContrast(&view, image);
        QVERIFY2(low.isEmpty(), qPrintable(name + QStringLiteral(":\n") + low.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void initTestCase() {
        // The program's own style, as the program sets it.
        QApplication::setStyle(new ControlStyle);
        // The fixture's large files are sparse (they cost no disk space): the search counts
        // them by their length.
        platform::setFoundFilesByLengthForTesting(true);
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        env = std::make_unique<EnvScope>();
        du = std::make_unique<FakeDu>();

        finding(QStringLiteral("Library/Caches/GeoServices"), 1'200'000);
        finding(QStringLiteral("Library/Application Support/Caches"), 310'000);
        finding(QStringLiteral("Library/Developer/Xcode/DerivedData"), 3'500'000);
        finding(QStringLiteral(".gradle/caches"), 820'000);
        finding(QStringLiteral("Library/Caches/Yarn"), 150'000);
        finding(QStringLiteral("Library/Logs"), 90'000);
        finding(QStringLiteral("Library/Containers/com.apple.mail/Data/Library/Mail Downloads"), 70'000);
        finding(QStringLiteral(".Trash"), 250'000);
        finding(QStringLiteral("Downloads"), 2'000'000, false);
        finding(QStringLiteral("Library/Application Support/OrphanData"), 400'000);
        finding(QStringLiteral(".codex"), 120'000);
        finding(QStringLiteral("Documents"), 5'000'000);
        finding(QStringLiteral("Desktop"), 60'000);
        // The desktop's shared cache folder with a program's cache inside it (another card
        // counts it), and the settings folder with an application's cache inside it.
        finding(QStringLiteral(".cache"), 1'920'000);
        finding(QStringLiteral(".cache/uv"), 130'000);
        finding(QStringLiteral(".config"), 640'000);
        finding(QStringLiteral(".config/Code/CachedData"), 210'000);
        const QString cellar = platform::underRoot(QStringLiteral("/opt/homebrew/Cellar"));
        QVERIFY(QDir().mkpath(cellar));
        du->set(cellar, 700'000);

        vm().scan();
        QVERIFY(QTest::qWaitFor([] { return !vm().results().scanning(); }, 60000));
        QVERIFY(vm().results().items().size() >= 12);

        for (const auto& [rel, bytes, days] : std::initializer_list<std::tuple<const char*, qint64, int>>{
                 {"Movies/Family/Đà Lạt 2019 — bản gốc.mov", 7'400'000'000, 420},
                 {"VMs/ubuntu-22.04.qcow2", 21'000'000'000, 30},
                 {"Downloads/Xcode_15.xip", 3'100'000'000, 200},
                 {"Downloads/photos-backup.zip", 1'250'000'000, 95},
                 {"Documents/Luận văn/ghi âm buổi bảo vệ.m4v", 980'000'000, 700},
                 {"Projects/dataset/train.tar.gz", 2'300'000'000, 12},
                 {"Projects/render/output_final_v3.mp4", 640'000'000, 2},
                 {".Trash/old-installer.dmg", 410'000'000, 400},
                 {"Library2/cache.bin", 150'000'000, 1}})
            QVERIFY(!largeFile(QString::fromUtf8(rel), bytes, days).isEmpty());
        vm().big().setMinMB(100);
        vm().loadBig();
        QVERIFY(QTest::qWaitFor([] { return !vm().big().loading(); }, 60000));
        QCOMPARE(vm().big().files().size(), 9);
    }

    void simpleMode() {
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
        ContentView view(AppModel::shared());
        save(view, QStringLiteral("window-simple-light.png"), false, {1240, 820});
        QCOMPARE(vm().navigation().page(), Page::simple);
    }

    // Each screen of the cleanup page: the overview (also with every reason and the
    // protected findings open), the four lists, the confirmations (one of a needs-review
    // list that holds a recreatable finding too), and the result of a removal.
    void simpleScreens_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("dark");
        for (const char* screen : {"overview", "overview-open", "review-safe", "review-caution", "review-never",
                                   "review-trash", "confirm-safe", "confirm-mixed", "confirm-trash", "result"}) {
            QTest::addRow("%s, light", screen) << QString::fromLatin1(screen) << false;
            QTest::addRow("%s, dark", screen) << QString::fromLatin1(screen) << true;
        }
    }
    void simpleScreens() {
        QFETCH(QString, screen);
        QFETCH(bool, dark);
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
        vm().navigation().setPage(Page::simple);
        auto pick = [](const QStringList& ends) {
            QList<QUuid> ids;
            for (const Item& it : vm().results().items())
                for (const QString& end : ends)
                    if (it.path.endsWith(end)) ids << it.id;
            vm().results().setItemsSelected(ids, true);
        };
        clearSelection(vm());
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview));
        if (screen == "review-safe") {
            openLevel(vm(), Level::safe);
            pick({QStringLiteral("GeoServices"), QStringLiteral("DerivedData")});
        }
        if (screen == "review-caution") openLevel(vm(), Level::caution);
        if (screen == "review-never") openLevel(vm(), Level::never);
        if (screen == "review-trash") openTrash(vm());
        if (screen == "confirm-safe") {
            openLevel(vm(), Level::safe);
            pick({QStringLiteral("GeoServices"), QStringLiteral("DerivedData"), QStringLiteral("Library/Logs")});
            continueToConfirm(vm(), {Level::safe, false});
        }
        if (screen == "confirm-mixed") {
            openLevel(vm(), Level::caution);
            pick({QStringLiteral(".codex"), QStringLiteral("GeoServices")});
            continueToConfirm(vm(), {Level::caution, false});
        }
        if (screen == "confirm-trash") {
            openTrash(vm());
            pick({QStringLiteral("/.Trash")});
            continueToConfirm(vm(), {Level::safe, true});
        }
        if (screen == "result") {
            // The removal of a recreatable finding, ended; measured again, little is left.
            du->setAfterNext(env->home() + QStringLiteral("/Library/Caches/Yarn"), 4);
            openLevel(vm(), Level::safe);
            pick({QStringLiteral("Yarn")});
            continueToConfirm(vm(), {Level::safe, false});
            QVERIFY(confirmRemoval(vm()));
            QVERIFY(QTest::qWaitFor([] { return !vm().fileJobs().changingFiles() && !vm().results().scanning(); }, 60000));
        }
        ContentView view(AppModel::shared());
        if (screen == "overview-open") {
            view.show();
            for (GhostButton* why : shown<GhostButton>(&view))
                if (why->text() == QStringLiteral("Vì sao?")) why->click();
            named<QToolButton>(&view, QStringLiteral("Dữ liệu được bảo vệ"))->click();
        }
        const QSize size = screen == "overview-open" ? QSize(1240, 1500) : QSize(1240, 820);
        save(view, QStringLiteral("window-simple-%1-%2.png").arg(screen, dark ? "dark" : "light"), dark, size);
        if (screen == "result") {
            // The finding as it was, for the pictures after this one.
            du->set(env->home() + QStringLiteral("/Library/Caches/Yarn"), 150'000);
            vm().scan();
            QVERIFY(QTest::qWaitFor([] { return !vm().results().scanning(); }, 60000));
        }
        clearSelection(vm());
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview));
    }

    // The result screen while a removal runs: the item being removed, "Xong" disabled.
    void simpleRemoving() {
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
        vm().navigation().setPage(Page::simple);
        openLevel(vm(), Level::safe);
        QList<QUuid> ids;
        for (const Item& it : vm().results().items())
            if (it.path.endsWith(QLatin1String("GeoServices"))) ids << it.id;
        vm().results().setItemsSelected(ids, true);
        continueToConfirm(vm(), {Level::safe, false});
        ContentView view(AppModel::shared());
        du->hold();
        QVERIFY(confirmRemoval(vm()));
        QVERIFY(QTest::qWaitFor([] { return vm().removal().deletingPath().has_value(); }, vantrel::test::patienceMs));
        save(view, QStringLiteral("window-simple-removing-light.png"), false, {1240, 820});
        du->release();
        QVERIFY(QTest::qWaitFor([] { return !vm().fileJobs().changingFiles() && !vm().results().scanning(); }, 60000));
        vm().navigation().setSimpleStep(SimpleStep::of(SimpleStep::overview));
    }

    void cleanPage_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::newRow("light") << false << QSize(1240, 820) << "window-clean-light.png";
        QTest::newRow("dark") << true << QSize(1240, 820) << "window-clean-dark.png";
        QTest::newRow("narrow and tall") << false << QSize(1100, 2000) << "window-clean-tall-light.png";
    }
    void cleanPage() {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        vm().navigation().setPage(Page::clean);
        ContentView view(AppModel::shared());
        view.show();
        // Two of the three caches and the orphaned data chosen.
        QList<QUuid> chosen;
        for (const Item& it : vm().results().items())
            if (it.path.endsWith(QLatin1String("GeoServices")) || it.path.endsWith(QLatin1String("Support/Caches")) ||
                it.path.endsWith(QLatin1String("OrphanData")))
                chosen << it.id;
        vm().results().setItemsSelected(chosen, true);
        save(view, name, dark, size);
    }

    // A removal under way: the page and its bar take no input; the row being emptied
    // turns, the one waiting shows a clock.
    void removing() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        vm().navigation().setPage(Page::clean);
        ContentView view(AppModel::shared());
        QVERIFY(!vm().results().deletable().isEmpty());
        du->hold();
        vm().deleteSelected();
        QVERIFY(QTest::qWaitFor([] { return vm().removal().deletingPath().has_value(); }, vantrel::test::patienceMs));
        save(view, QStringLiteral("window-clean-removing-light.png"), false, {1240, 820});
        QVERIFY(!view.findChild<CleanPage*>()->isEnabled());
        QVERIFY(!view.bottomBar()->isEnabled());
        du->release();
        QVERIFY(QTest::qWaitFor([] { return !vm().fileJobs().changingFiles() && !vm().results().scanning(); }, 60000));
    }

    void overview() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        vm().navigation().setPage(Page::overview);
        vm().status().set(QStringLiteral("Đã dọn 1.2 GB · 1 lỗi"), true);
        ContentView view(AppModel::shared());
        save(view, QStringLiteral("window-overview-dark.png"), true, {1240, 820});
        vm().status().set(QString(), false);
    }

    // The window's pages in both languages and both appearances, at the window's minimum
    // size and at a large one.
    void languagesAndSizes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Page>("page");
        for (const char* language : {"vi", "en"})
            for (bool dark : {false, true})
                for (QSize size : {ContentView::smallest, QSize(1680, 1050)})
                    for (Page page :
                         {Page::simple, Page::overview, Page::clean, Page::large, Page::basket, Page::map, Page::dupes})
                        QTest::addRow("%s, %s, %dx%d, %s", language, dark ? "dark" : "light", size.width(),
                                      size.height(), qPrintable(pageCaseName(page)))
                            << QString::fromLatin1(language) << dark << size << page;
        // A common laptop screen, in the languages of the program's words, the English
        // and the Russian ones.
        for (const char* language : {"vi", "en", "ru"})
            for (Page page : {Page::simple, Page::overview, Page::clean})
                QTest::addRow("%s, light, 1366x768, %s", language, qPrintable(pageCaseName(page)))
                    << QString::fromLatin1(language) << false << QSize(1366, 768) << page;
        // The scripts and the longest words of the other languages, on the clean page at the
        // smallest size.
        for (const char* language : {"ja", "ko", "de", "ru"})
            QTest::addRow("%s, light, 1100x680, clean", language)
                << QString::fromLatin1(language) << false << ContentView::smallest << Page::clean;
        // And the storage pages with charts, lists and search fields, in both appearances.
        for (const char* language : {"ja", "zh-Hans", "de", "ru"})
            for (bool dark : {false, true})
                for (Page page : {Page::overview, Page::basket, Page::map, Page::dupes})
                    QTest::addRow("%s, %s, 1100x680, %s", language, dark ? "dark" : "light",
                                  qPrintable(pageCaseName(page)))
                        << QString::fromLatin1(language) << dark << ContentView::smallest << page;
    }
    void languagesAndSizes() {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        QFETCH(Page, page);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), page != Page::simple);
        if (page == Page::basket)
            vm().records().setBasket({{env->home() + QStringLiteral("/Movies/Family"), 7'226'563},
                            {env->home() + QStringLiteral("/Downloads/Xcode_15.xip"), 3'027'344}});
        if (page == Page::map) fillMap();
        if (page == Page::dupes) findDuplicates();
        vm().navigation().setPage(page);
        ContentView view(AppModel::shared());
        save(view,
             QStringLiteral("window-%1-%2-%3-%4x%5.png")
                 .arg(pageCaseName(page), language, dark ? "dark" : "light")
                 .arg(size.width())
                 .arg(size.height()),
             dark, size);
        QCOMPARE(view.minimumSize(), ContentView::smallest);
        vm().records().setBasket({});
    }

    // The applications page in the window, at its smallest and at a large size: a
    // selected application with many related files keeps its uninstall button whole on
    // screen, not cut by the pane or by the page's bottom edge.
    void appsPage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* language : {"vi", "en", "de"})
            for (QSize size : {ContentView::smallest, QSize(1680, 1050)})
                QTest::addRow("%s, %dx%d", language, size.width(), size.height())
                    << QString::fromLatin1(language) << size;
    }
    void appsPage() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        AppsVM& apps = AppModel::shared().apps;
        const QString h = env->home();
        QList<AppInfo> list;
        const auto add = [&list, &h](const QString& name, AppKind kind, qint64 kb, const QString& publisher) {
            AppInfo a;
            a.name = name;
            a.bundleID = QStringLiteral("org.example.") + name;
            a.path = h + QStringLiteral("/Applications/") + name + (kind == AppKind::appImage ? ".AppImage" : "");
            a.kind = kind;
            a.kb = kb;
            a.measured = true;
            a.volume = QStringLiteral("Home");
            a.publisher = publisher;
            a.version = QStringLiteral("1.2");
            list << a;
        };
        add(QStringLiteral("Krita"), AppKind::appImage, 310'000, QStringLiteral("KDE"));
        add(QStringLiteral("Obsidian"), AppKind::appImage, 120'000, QString());
        add(QStringLiteral("Zotero"), AppKind::folder, 90'000, QString());
        QList<Leftover> related;
        for (const char* rel : {".config/krita", ".local/share/krita", ".cache/krita", ".config/kritarc",
                                ".local/share/krita-extra", ".cache/krita-thumbs"}) {
            Leftover l;
            l.path = h + QLatin1Char('/') + QLatin1String(rel);
            l.kb = 4000;
            l.measured = true;
            l.why = QStringLiteral("Dữ liệu & cài đặt của app; mất khi gỡ (cài lại sẽ như mới).");
            related << l;
        }
        AppsVMTestAccess::setApps(apps, list);
        AppsVMTestAccess::setSelection(apps, list.first().path, related);
        vm().navigation().setPage(Page::apps);
        {
            ContentView view(AppModel::shared());
            save(view, QStringLiteral("window-apps-%1-light-%2x%3.png").arg(language).arg(size.width()).arg(size.height()),
                 false, size);
            auto* pane = view.findChild<AppDetailPane*>();
            QVERIFY(pane);
            QVERIFY(pane->detail()->isVisible());
            PrimaryButton* button = pane->uninstallButton();
            QVERIFY(button->isVisible());
            QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
        }
        AppsVMTestAccess::setSelection(apps, QString(), {});
        AppsVMTestAccess::setApps(apps, {});
        vm().navigation().setPage(Page::clean);
    }

    // In every offered language the sidebar's page titles and tagline keep to one line and
    // its foot's buttons show their whole titles at the smallest window: a title that wraps
    // is cut by its row, and a tagline on two lines pushes the last row under the disk box;
    // no figure of the disk box is broken over two lines.
    void sidebarFitsEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const AppLanguage& l : appLanguages()) QTest::newRow(qPrintable(l.code)) << l.code;
    }
    void sidebarFitsEveryLanguage() {
        QFETCH(QString, language);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        vm().navigation().setPage(Page::clean);
        ContentView view(AppModel::shared());
        view.resize(ContentView::smallest);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* sidebar = view.findChild<SidebarView*>();
        QVERIFY(sidebar);
        int checked = 0;
        QStringList cut;
        for (TextLabel* label : sidebar->findChildren<TextLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const bool title = qobject_cast<QAbstractButton*>(label->parentWidget()) != nullptr;
            const bool tagline = label->text() == Vantrel::tr("Hiểu rõ trước khi dọn");
            // The disk box's figures ("198.91 GB занято") are not broken either.
            const bool figure = label->text().contains(QRegularExpression(QStringLiteral("\\d")));
            if (!title && !tagline && !figure) continue;
            const auto* shown = label->findChild<QLabel*>();
            QVERIFY(shown);
            const QFontMetrics metrics(figure ? shown->font() : label->font());
            if ((!figure && metrics.horizontalAdvance(label->text()) > label->width()) ||
                shown->heightForWidth(shown->width()) > metrics.height() * 3 / 2)
                cut << QStringLiteral("“%1” needs %2 px, has %3")
                           .arg(label->text())
                           .arg(metrics.horizontalAdvance(label->text()))
                           .arg(label->width());
            ++checked;
        }
        QVERIFY(checked >= 10);
        // Every page row stands whole in the page list's view, none under the disk box.
        auto* scroller = sidebar->findChild<QScrollArea*>();
        QVERIFY(scroller);
        const QRect shownArea(scroller->viewport()->mapTo(sidebar, QPoint(0, 0)), scroller->viewport()->size());
        for (TextLabel* label : sidebar->findChildren<TextLabel*>()) {
            auto* row = qobject_cast<QAbstractButton*>(label->parentWidget());
            if (!row || !row->isVisible() || !scroller->widget()->isAncestorOf(row)) continue;
            const QRect place(row->mapTo(sidebar, QPoint(0, 0)), row->size());
            if (!shownArea.contains(place))
                cut << QStringLiteral("row “%1” at %2–%3, the list shows %4–%5")
                           .arg(label->text())
                           .arg(place.top())
                           .arg(place.bottom())
                           .arg(shownArea.top())
                           .arg(shownArea.bottom());
        }
        for (QAbstractButton* button : sidebar->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || button->findChild<TextLabel*>()) continue;
            if (button->sizeHint().width() > button->width())
                cut << QStringLiteral("“%1” needs %2 px, has %3")
                           .arg(button->text())
                           .arg(button->sizeHint().width())
                           .arg(button->width());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(language + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    }

    void basketPage_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("name");
        QTest::newRow("filled light") << false << true << "window-basket-light.png";
        QTest::newRow("filled dark") << true << true << "window-basket-dark.png";
        QTest::newRow("empty light") << false << false << "window-basket-empty-light.png";
        QTest::newRow("empty dark") << true << false << "window-basket-empty-dark.png";
    }
    void basketPage() {
        QFETCH(bool, dark);
        QFETCH(bool, filled);
        QFETCH(QString, name);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        const QString h = env->home();
        vm().records().setBasket(filled ? QList<BasketItem>{{h + QStringLiteral("/Movies/Family"), 7'226'563},
                                                  {h + QStringLiteral("/Downloads/Xcode_15.xip"), 3'027'344},
                                                  {h + QStringLiteral("/VMs/ubuntu-22.04.qcow2"), 20'507'813},
                                                  {h + QStringLiteral("/Projects/render"), 625'000},
                                                  {h + QStringLiteral("/Projects/đã xoá rồi.bin"), 2'048},
                                                  {h + QStringLiteral("/Library/Caches/Yarn"), 150'000}}
                              : QList<BasketItem>{});
        vm().navigation().setPage(Page::basket);
        ContentView view(AppModel::shared());
        save(view, name, dark, {1240, 820});
        QVERIFY(view.findChild<BasketPage*>());
        vm().records().setBasket({});
    }

    void largePage_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("name");
        QTest::newRow("filled light") << false << true << "window-large-light.png";
        QTest::newRow("filled dark") << true << true << "window-large-dark.png";
        QTest::newRow("no match light") << false << false << "window-large-empty-light.png";
        QTest::newRow("no match dark") << true << false << "window-large-empty-dark.png";
    }
    void largePage() {
        QFETCH(bool, dark);
        QFETCH(bool, filled);
        QFETCH(QString, name);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        // Two files chosen, one of them also set aside in the basket (through its folder).
        for (const BigFile& f : vm().big().files())
            vm().big().setSelected(f.id, f.path.endsWith(QLatin1String(".xip")) || f.path.endsWith(QLatin1String(".mp4")));
        vm().records().setBasket({{env->home() + QStringLiteral("/Projects/render"), 625'000},
                        {env->home() + QStringLiteral("/Downloads/photos-backup.zip"), 1'220'703}});
        vm().big().setAgeDays(filled ? 0 : 365);
        vm().big().setKind(filled ? std::nullopt : std::optional(FileKind::archive));
        vm().navigation().setPage(Page::large);
        ContentView view(AppModel::shared());
        save(view, name, dark, {1240, 820});
        QVERIFY(view.findChild<LargeFilesPage*>());
        QCOMPARE(vm().big().visible().isEmpty(), !filled);
        vm().big().setAgeDays(0);
        vm().big().setKind(std::nullopt);
        vm().records().setBasket({});
    }

    // The space map of the fixture home, with more children than the treemap has tiles
    // for and more than the ring has slices, one of them set aside in the basket and one
    // highlighted.
    // A home of 38 folders listed on the space map (once; later calls find it there).
    void fillMap() {
        const QString h = env->home();
        if (vm().map().path() == h && vm().map().entries().size() >= 41) return;
        for (const auto& [rel, kb] : std::initializer_list<std::pair<const char*, qint64>>{{"Library", 6'800'000},
                                                                                           {"Movies", 7'300'000},
                                                                                           {"VMs", 20'600'000},
                                                                                           {"Projects", 3'000'000},
                                                                                           {"Music", 900'000},
                                                                                           {"Pictures", 2'400'000},
                                                                                           {".cache", 1'100'000},
                                                                                           {".config", 350'000}})
            du->set(env->mkdir(QString::fromUtf8(rel)), kb);
        for (int i = 1; i <= 30; ++i)
            du->set(env->mkdir(QStringLiteral("Dự án cũ/%1").arg(i).replace(QLatin1Char('/'), QStringLiteral(" "))),
                    i * 1'000);
        vm().loadMap(h);
        QVERIFY(QTest::qWaitFor([] { return !vm().map().loading(); }, 60000));
    }

    // Three groups of identical files found under the home, all but the newest selected.
    void findDuplicates() {
        DupVM& dupes = AppModel::shared().dupes;
        if (dupes.scanned() && !dupes.groups().isEmpty()) return;
        const QString h = env->home();
        const QList<std::pair<QStringList, char>> groups{
            {{"Photos/2023/beach.jpg", "Downloads/beach copy.jpg", "Photos/backup/beach.jpg"}, 'b'},
            {{"Music/album.flac", "Downloads/album.flac"}, 'm'},
            {{"Documents/report.pdf", "Desktop/report.pdf"}, 'r'}};
        for (const auto& [paths, fill] : groups)
            for (const QString& rel : paths) {
                QDir().mkpath(QFileInfo(h + QLatin1Char('/') + rel).path());
                QFile f(h + QLatin1Char('/') + rel);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(2 * 1024 * 1024, fill));
            }
        dupes.setRoot(h);
        dupes.scan();
        QVERIFY(QTest::qWaitFor([&] { return !dupes.scanning(); }, 60000));
        QCOMPARE(dupes.groups().size(), 3);
        dupes.selectAllButNewest();
    }

    void mapPage_data() {
        QTest::addColumn<bool>("treemap");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("name");
        QTest::newRow("treemap light") << true << false << "window-map-treemap-light.png";
        QTest::newRow("treemap dark") << true << true << "window-map-treemap-dark.png";
        QTest::newRow("ring light") << false << false << "window-map-ring-light.png";
        QTest::newRow("ring dark") << false << true << "window-map-ring-dark.png";
    }
    void mapPage() {
        QFETCH(bool, treemap);
        QFETCH(bool, dark);
        QFETCH(QString, name);
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        platform::Defaults::shared().setValue(QStringLiteral("mapTreemap"), treemap);
        fillMap();
        const QString h = env->home();
        QVERIFY(vm().map().entries().size() > 40);
        vm().records().setBasket({{h + QStringLiteral("/Movies"), 7'300'000}});
        vm().map().setHighlightedPath(h + QStringLiteral("/Projects"));
        vm().navigation().setPage(Page::map);
        ContentView view(AppModel::shared());
        save(view, name, dark, {1240, 1400});
        QVERIFY(view.findChild<MapPage*>());
        vm().map().setHighlightedPath(std::nullopt);
        vm().records().setBasket({});
        platform::Defaults::shared().remove(QStringLiteral("mapTreemap"));
    }
};

QTEST_MAIN(WindowGalleryTest)
#include "tst_windowgallery.moc"

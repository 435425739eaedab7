#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/Appearance.h"
#include "fixtures/FakeDu.h"
#include "fixtures/TestEnv.h"
#include "kit/Theme.h"
#include "platform/Defaults.h"
#include "platform/SystemPaths.h"
#include "shell/AppModel.h"
#include "window/CleanPage.h"
#include "window/ContentView.h"

#include <QDir>
#include <QtTest>

using namespace vantrel;

// Draws the main window on a scanned fixture home into PNG files a person can look at:
// simple mode, the in-depth clean page in both appearances (also tall enough to show
// every card), and the overview with the scan controls.
class WindowGalleryTest : public QObject {
    Q_OBJECT
    QString out;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeDu> du;

    static VM& vm() { return AppModel::shared().vm; }

    void finding(const QString& rel, qint64 kb, bool complete = true) { du->set(env->mkdir(rel), kb, complete); }

    void save(ContentView& view, const QString& name, bool dark, QSize size) {
        applyAppearance(&view, dark);
        view.resize(size);
        view.show();
        // Let the layouts of pages built while the window was shown settle.
        QTest::qWait(100);
        // The first rendering after a page was rebuilt can still draw a scroll bar that the
        // layout has hidden since; the second shows the window as it stands.
        view.grab();
        const QImage image = view.grab().toImage();
        QVERIFY(!image.isNull());
        QVERIFY2(image.save(out + QLatin1Char('/') + name), qPrintable(out + QLatin1Char('/') + name));
        // The window's background is the theme's of that appearance, the sidebar's its own.
        QVERIFY(near(image.pixelColor(image.width() - 3, image.height() - 3), Theme::bg.resolve(dark), 2));
        QVERIFY(near(image.pixelColor(3, image.height() / 2), Theme::side.resolve(dark), 2));
    }

private Q_SLOTS:
    void initTestCase() {
        out = qEnvironmentVariable("VANTREL_TEST_OUTPUT");
        QVERIFY2(!out.isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        QVERIFY(QDir().mkpath(out));
        env = std::make_unique<TestEnv>();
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
        const QString cellar = platform::underRoot(QStringLiteral("/opt/homebrew/Cellar"));
        QVERIFY(QDir().mkpath(cellar));
        du->set(cellar, 700'000);

        vm().scan();
        QVERIFY(QTest::qWaitFor([] { return !vm().scanning(); }, 60000));
        QVERIFY(vm().items().size() >= 12);
    }

    void simpleMode() {
        platform::Defaults::shared().remove(QStringLiteral("advancedMode"));
        ContentView view(AppModel::shared());
        save(view, QStringLiteral("window-simple-light.png"), false, {1240, 820});
        QCOMPARE(vm().page(), Page::simple);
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
        vm().setPage(Page::clean);
        ContentView view(AppModel::shared());
        view.show();
        // Two of the three caches and the orphaned data chosen.
        QList<QUuid> chosen;
        for (const Item& it : vm().items())
            if (it.path.endsWith(QLatin1String("GeoServices")) || it.path.endsWith(QLatin1String("Support/Caches")) ||
                it.path.endsWith(QLatin1String("OrphanData")))
                chosen << it.id;
        vm().setItemsSelected(chosen, true);
        save(view, name, dark, size);
    }

    // A removal under way: the page and its bar take no input; the row being emptied
    // turns, the one waiting shows a clock.
    void removing() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        vm().setPage(Page::clean);
        ContentView view(AppModel::shared());
        QVERIFY(!vm().deletable().isEmpty());
        du->hold();
        vm().deleteSelected();
        QVERIFY(QTest::qWaitFor([] { return vm().deletingPath().has_value(); }, 10000));
        save(view, QStringLiteral("window-clean-removing-light.png"), false, {1240, 820});
        QVERIFY(!view.findChild<CleanPage*>()->isEnabled());
        QVERIFY(!view.bottomBar()->isEnabled());
        du->release();
        QVERIFY(QTest::qWaitFor([] { return !vm().changingFiles() && !vm().scanning(); }, 60000));
    }

    void overview() {
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        vm().setPage(Page::overview);
        vm().setMessage(QStringLiteral("Đã dọn 1.2 GB · 1 lỗi"), true);
        ContentView view(AppModel::shared());
        save(view, QStringLiteral("window-overview-dark.png"), true, {1240, 820});
        vm().setMessage(QString(), false);
    }
};

QTEST_MAIN(WindowGalleryTest)
#include "tst_windowgallery.moc"

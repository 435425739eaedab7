#include "core/Home.h"
#include "engine/VM.h"
#include "fixtures/Appearance.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "fixtures/Gallery.h"
#include "fixtures/Mounts.h"
#include "historystore/DiskHistory.h"
#include "historystore/HistoryFile.h"
#include "historystore/ScanHistory.h"
#include "kit/Theme.h"
#include "history/HistoryFeed.h"
#include "history/ui/GrowthCard.h"
#include "history/ui/HistoryCard.h"
#include "history/ui/HistoryChart.h"
#include "history/ui/OverviewPage.h"
#include "platform/files/Defaults.h"
#include "platform/system/VolumeCapacity.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"

#include <QtTest>

using namespace vantrel;

// Draws the overview page in the main window into PNG files a person can look at: before
// any scan or history, and filled (a scan, a month of free-space samples with a gap, two
// scans to compare, a second volume), in both appearances, at the window's smallest size
// and tall enough to show every card.
class OverviewGalleryTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<FakeDu> du;

    static VM& vm() { return AppModel::shared().vm; }

    QString sys(const QString& p) const { return env->system() + p; }

    void save(ContentView& view, const QString& name, bool dark, QSize size) {
        applyAppearance(&view, dark);
        view.resize(size);
        view.show();
        auto* page = view.findChild<OverviewPage*>();
        QVERIFY(page);
        QTRY_VERIFY(page->compositionSettled());
        // The history cards show once the history files have been read.
        QTRY_VERIFY(page->historyCard()->isVisible() && page->growthCard()->isVisible());
        const QImage image = saveToGallery(&view, name);
        QVERIFY(!image.isNull());
        QVERIFY(near(image.pixelColor(image.width() - 3, 3), Theme::bg.resolve(dark), 2));
    }

    void pictures(const QString& stem) {
        for (bool dark : {false, true})
            for (const auto& [tag, size] : std::initializer_list<std::pair<const char*, QSize>>{
                     {"", QSize(1100, 760)}, {"-tall", QSize(1240, 1700)}}) {
                vm().navigation().setPage(Page::overview);
                ContentView view(AppModel::shared());
                save(view,
                     QStringLiteral("overview-%1%2-%3.png").arg(stem, QLatin1String(tag), dark ? "dark" : "light"),
                     dark, size);
            }
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        env = std::make_unique<EnvScope>();
        du = std::make_unique<FakeDu>();
        platform::Defaults::shared().setValue(QStringLiteral("advancedMode"), true);
        // A 500 GB home volume with 120 GB free, and a backup drive.
        env->capacity([this](const QString& p) -> std::optional<platform::Capacity> {
            if (p.startsWith(sys(QStringLiteral("/media/u/"))))
                return platform::Capacity{1'000'000'000'000, 250'000'000'000, 0};
            return platform::Capacity{500'000'000'000, 120'000'000'000, 0};
        });
        QVERIFY(writeMountinfo(env->system(), {"1 0 8:1 / / rw - ext4 /dev/sda1 rw",
                                               "2 1 8:17 / /media/u/Sao\\040lưu rw - ext4 /dev/sdb1 rw"}));
        QVERIFY(QDir().mkpath(sys(QStringLiteral("/media/u/Sao lưu"))));
    }

    // Before any scan; the page's first appearance writes the first sample.
    void empty() {
        pictures(QStringLiteral("empty"));
        QCOMPARE(vm().results().items().size(), 0);
    }

    void filled() {
        for (const auto& [rel, kb] :
             std::initializer_list<std::pair<const char*, qint64>>{{"Library/Caches/GeoServices", 1'200'000},
                                                                   {"Library/Developer/Xcode/DerivedData", 3'500'000},
                                                                   {".gradle/caches", 820'000},
                                                                   {"Library/Logs", 90'000},
                                                                   {".Trash", 2'500'000},
                                                                   {"Library/Application Support/OrphanData", 400'000},
                                                                   {"Documents", 5'000'000}})
            du->set(env->mkdir(QString::fromUtf8(rel)), kb);
        vm().scan();
        QVERIFY(QTest::qWaitFor([] { return !vm().results().scanning(); }, 60000));

        // Hourly samples over 30 days, none for a day and a half 12 days ago, free space
        // falling by 6 GB in the last day.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QList<DiskPoint> points;
        for (int h = 30 * 24; h >= 0; --h) {
            if (h > 12 * 24 && h < 12 * 24 + 36) continue;
            const qint64 free = 140'000'000'000 - qint64(30 * 24 - h) * 15'000'000 -
                                (h < 24 ? qint64(24 - h) * 250'000'000 : 0) + qint64((h * 7919) % 11) * 120'000'000;
            points << DiskPoint{now.addSecs(-qint64(h) * 3600 - 600), free, 500'000'000'000};
        }
        QVERIFY(writeAtomically(DiskHistory::url(), DiskHistory::encode(points)));
        const QString h = home();
        QList<ScanSnapshot> snaps{{now.addDays(-3),
                                   {{h + "/Downloads", 4'000'000},
                                    {h + "/Documents", 5'000'000},
                                    {h + "/Desktop", 300'000},
                                    {h + "/Library/Caches/GeoServices", 100'000},
                                    {h + "/.gradle/caches", 900'000}}},
                                  {now.addSecs(-3600),
                                   {{h + "/Downloads", 13'433'594},
                                    {h + "/Documents", 5'058'594},
                                    {h + "/Desktop", 231'640},
                                    {h + "/Library/Caches/GeoServices", 1'200'000},
                                    {h + "/.gradle/caches", 820'000}}}};
        QVERIFY(writeAtomically(ScanHistory::url(), ScanHistory::encode(snaps)));
        pictures(QStringLiteral("filled"));
        vm().navigation().setPage(Page::overview);
        ContentView view(AppModel::shared());
        view.show();
        auto* page = view.findChild<OverviewPage*>();
        // The chart shows the last 30 days of the samples read.
        QTRY_COMPARE(page->feed().points().size(), qsizetype(points.size()));
        QCOMPARE(page->historyCard()->chart()->points().size(), qsizetype(points.size() - 1));
        QTRY_COMPARE(vm().disk().volumes().size(), 2);
    }
};

QTEST_MAIN(OverviewGalleryTest)
#include "tst_overviewgallery.moc"

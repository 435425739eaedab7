#include "DiskEntry.h"
#include "DiskProvider.h"
#include "OverviewLink.h"
#include "WidgetLanguage.h"
#include "fixtures/EnvScope.h"
#include "platform/system/VolumeCapacity.h"

#include <QtTest>

using namespace vantrel;
using namespace vantrel::widget;

// Reading the home disk, the timeline built from it, and how a click reaches the application.
class WidgetProviderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The figures come from the volume of the home folder; Linux has no purgeable space.
    void readsTheHomeVolume() {
        EnvScope env;
        QString asked;
        env.capacity([&](const QString& path) -> std::optional<platform::Capacity> {
            asked = path;
            return platform::Capacity{200'000'000'000, 30'000'000'000, 0};
        });
        const QDateTime before = QDateTime::currentDateTime();
        const DiskEntry e = readDisk();
        QCOMPARE(asked, env.home());
        QCOMPARE(e.free, 30'000'000'000);
        QCOMPARE(e.total, 200'000'000'000);
        QCOMPARE(e.purgeable, 0);
        QVERIFY(e.date >= before && e.date <= QDateTime::currentDateTime());
        // No mount of the fixture root holds the home folder: the home disk's plain name.
        QCOMPARE(e.volumeName, QStringLiteral("Ổ chính"));
    }

    // Space the system could free beyond the available size counts; none below it.
    void purgeableIsBeyondFree_data() {
        QTest::addColumn<qint64>("purgeable");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("none") << qint64(0) << qint64(0);
        QTest::newRow("one byte") << qint64(1) << qint64(1);
        QTest::newRow("four gigabytes") << qint64(4'000'000'000) << qint64(4'000'000'000);
    }
    void purgeableIsBeyondFree() {
        QFETCH(qint64, purgeable);
        QFETCH(qint64, shown);
        EnvScope env;
        env.capacity([&](const QString&) -> std::optional<platform::Capacity> {
            return platform::Capacity{100'000'000'000, 20'000'000'000, purgeable};
        });
        QCOMPARE(readDisk().purgeable, shown);
    }

    // A volume that cannot be read gives zeros, which the view shows as unreadable.
    void unreadableVolume() {
        EnvScope env;
        env.capacity([](const QString&) { return std::optional<platform::Capacity>(); });
        const DiskEntry e = readDisk();
        QCOMPARE(e.free, 0);
        QCOMPARE(e.total, 0);
        QCOMPARE(e.purgeable, 0);
        QCOMPARE(e.volumeName, QStringLiteral("Ổ chính"));
    }

    // One entry read at each request, and a reload 900 s later; the gallery preview and the
    // placeholder show the sample, an ordinary snapshot reads the disk.
    void timelineAndSnapshots() {
        int reads = 0;
        const DiskProvider provider([&] {
            ++reads;
            return DiskEntry{QDateTime::currentDateTime(), 1, 2, 0, QStringLiteral("Data")};
        });
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-03-01T10:00:00Z"), Qt::ISODate);
        const DiskTimeline timeline = provider.timeline(now);
        QCOMPARE(timeline.entries.size(), 1);
        QCOMPARE(timeline.entries.first().volumeName, QStringLiteral("Data"));
        QCOMPARE(timeline.reloadAt, now.addSecs(900));
        QCOMPARE(reads, 1);
        QCOMPARE(provider.snapshot(false).volumeName, QStringLiteral("Data"));
        QCOMPARE(reads, 2);
        for (const DiskEntry& sample : {provider.snapshot(true), provider.placeholder()}) {
            QCOMPARE(sample.free, 120'000'000'000);
            QCOMPARE(sample.total, 500'000'000'000);
            QCOMPARE(sample.purgeable, 4'000'000'000);
            QCOMPARE(sample.volumeName, QStringLiteral("Ổ chính (/)"));
        }
        QCOMPARE(reads, 2);
    }

    // A registered handler gets the link; without one (or when it fails to start) the
    // application's program is started with the link.
    void opensTheOverview_data() {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("openWorks");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("started");
        const QString link = QStringLiteral("vantrel://overview");
        QTest::newRow("handler") << true << true << QStringList{link} << QStringList();
        QTest::newRow("no handler") << false << true << QStringList()
                                    << QStringList{QStringLiteral("/opt/v/vantrel"), link};
        QTest::newRow("handler fails") << true << false << QStringList{link}
                                       << QStringList{QStringLiteral("/opt/v/vantrel"), link};
    }
    void opensTheOverview() {
        QFETCH(bool, registered);
        QFETCH(bool, openWorks);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, started);
        QStringList openedNow, startedNow;
        const LinkOpener opener{[&](const QUrl& url) {
                                    openedNow << url.toString();
                                    return openWorks;
                                },
                                [&](const QString& program, const QStringList& arguments) {
                                    startedNow << program << arguments;
                                    return true;
                                }};
        QVERIFY(openOverview(opener, registered, QStringLiteral("/opt/v/vantrel")));
        QCOMPARE(openedNow, opened);
        QCOMPARE(startedNow, started);
    }

    // The handler is an application entry that lists the scheme among its types.
    void findsTheSchemeHandler() {
        EnvScope env;
        QVERIFY(!schemeHandlerRegistered(QStringLiteral("vantrel")));
        const QString dir = env.dataHome() + QStringLiteral("/applications");
        QVERIFY(QDir().mkpath(dir));
        const auto write = [&](const QString& name, const QByteArray& types) {
            QFile f(dir + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Desktop Entry]\nType=Application\nName=X\nExec=x %u\nMimeType=" + types + "\n");
        };
        write(QStringLiteral("other.desktop"), "x-scheme-handler/vantrelx;text/plain;");
        QVERIFY(!schemeHandlerRegistered(QStringLiteral("vantrel")));
        write(QStringLiteral("vantrel.desktop"), "text/plain;x-scheme-handler/vantrel;");
        QVERIFY(schemeHandlerRegistered(QStringLiteral("vantrel")));
    }

    // The program beside the widget when it is there, else the name on the search path.
    void findsTheApplicationProgram() {
        QTemporaryDir dir;
        QCOMPARE(applicationProgram(dir.path()), QStringLiteral("vantrel"));
        QFile program(dir.path() + QStringLiteral("/vantrel"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        QCOMPARE(applicationProgram(dir.path()), QStringLiteral("vantrel"));  // not executable
        QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
        QCOMPARE(applicationProgram(dir.path()), program.fileName());
    }

    void language_data() {
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringList{QStringLiteral("en-GB")} << "en";
        QTest::newRow("Vietnamese first") << QStringList{QStringLiteral("vi_VN.UTF-8"), QStringLiteral("en")} << "vi";
        QTest::newRow("German then English") << QStringList{QStringLiteral("de"), QStringLiteral("en_US")} << "de";
        QTest::newRow("unoffered then Korean") << QStringList{QStringLiteral("ar"), QStringLiteral("ko-KR")} << "ko";
        QTest::newRow("none offered") << QStringList{QStringLiteral("ar")} << "vi";
        QTest::newRow("none") << QStringList() << "vi";
    }
    // The widget follows the system's languages, the source language when none is offered.
    void language() {
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        QCOMPARE(widgetLanguage(system), language);
    }
};

QTEST_MAIN(WidgetProviderTest)
#include "tst_widgetprovider.moc"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "storage/MeasureDisk.h"
#include "fixtures/Appearance.h"
#include "fixtures/BannerFollows.h"
#include "fixtures/FakeMachine.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/Mounts.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/SystemSampling.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/TextLabel.h"
#include "menubar/PanelActions.h"
#include "monitor/HardwareInfo.h"
#include "monitor/MonitorTexts.h"
#include "monitor/SystemCardTexts.h"
#include "monitor/SystemVM.h"
#include "monitor/ui/HardwareCard.h"
#include "monitor/ui/MonitorRowDelegates.h"
#include "monitor/ui/SystemPage.h"
#include "platform/processes/ProcessTable.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// Whether a label with exactly this text is shown on the page.
bool showsText(QWidget* page, const QString& text) {
    for (const TextLabel* label : page->findChildren<TextLabel*>())
        if (label->text() == text && label->isVisibleTo(page)) return true;
    return false;
}

}  // namespace

// The system page on a fixture machine: it watches the monitor only while shown, asks
// before quitting or ejecting, and is drawn in both appearances for a person to look at.
class SystemPageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeMachine> env;
    std::unique_ptr<VM> vm;

    QString proc(const QString& p) const { return env->proc(p); }
    QString sys(const QString& p) const { return env->sys(p); }
    void advance(std::chrono::nanoseconds by) { env->advance(by); }

    static bool sampleOnce(SystemVM& s) {
        QSignalSpy sampled(&s, &SystemVM::sampled);
        s.sample();
        return sampled.wait(vantrel::test::patienceMs);
    }

    // A machine with 16 GiB, a busy editor, a daemon, a network link, a stick and a
    // network share. `step` moves the counters on.
    // Samples the fixture machine until the model lists its processes by processor use (the
    // fourth sample) and its one volume.
    void sampleToTheProcessList(SystemVM& s) {
        QVERIFY(sampleOnce(s));
        advance(2s);
        QVERIFY(machine(1));
        QVERIFY(sampleOnce(s));
        QVERIFY(sampleOnce(s));
        advance(2s);
        QVERIFY(machine(2));
        QVERIFY(sampleOnce(s));  // the 4th: the processor list
        QTRY_COMPARE(s.devices().size(), 1);
        QTRY_VERIFY(!s.topCPU().isEmpty());
    }
    bool machine(quint64 step) {
        const quint64 hz = quint64(platform::clockTicksPerSecond());
        const QByteArray app = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-editor-1.scope\n";
        return writeAt(proc("/meminfo"), "MemTotal: 16777216 kB\nMemAvailable: 5242880 kB\n") &&
               writeAt(proc("/uptime"), "720000.0 100\n") &&
               writeAt(proc("/loadavg"), "2.35 1.80 1.20 1/300 4\n") &&
               writeAt(sys("/class/hwmon/hwmon0/name"), "coretemp\n") &&
               writeAt(sys("/class/hwmon/hwmon0/temp1_input"), "83000\n") &&
               writeAt(proc("/stat"), "cpu  " + QByteArray::number(1000 + step * 120) + " 0 " +
                                            QByteArray::number(500 + step * 40) + " " +
                                            QByteArray::number(8000 + step * 240) + " 0 0 0 0 0 0\n") &&
               writeAt(sys("/class/net/eth0/statistics/rx_bytes"), QByteArray::number(step * 5'400'000) + "\n") &&
               writeAt(sys("/class/net/eth0/statistics/tx_bytes"), QByteArray::number(step * 180'000) + "\n") &&
               writeAt(proc("/201/stat"), procStatLine(201, "editor", step * hz * 3, 100, 300'000)) &&
               writeAt(proc("/201/cgroup"), app) &&
               writeAt(proc("/202/stat"), procStatLine(202, "editor-helper", step * hz, 150, 90'000)) &&
               writeAt(proc("/202/cgroup"), app) &&
               writeAt(proc("/203/stat"), procStatLine(203, "indexer", step * hz * 4, 50, 120'000)) &&
               writeAt(proc("/203/cgroup"), "0::/system.slice/indexer.service\n");
    }

private Q_SLOTS:
    void init() {
        env = std::make_unique<FakeMachine>();
        QVERIFY(env->isValid());
        QVERIFY(QDir().mkpath(env->system() + "/mnt/nas"));
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw",
                                               "33 27 " + deviceNumbers(env->system() + "/mnt/nas") +
                                                   " / /mnt/nas rw - nfs4 server:/export rw"}));
        vm = std::make_unique<VM>(testPool());
    }
    void cleanup() {
        vm.reset();
        env.reset();
    }

    // Shown, the page is one watcher of the monitor; hidden, none, and it asks for no
    // sample; shown again, it watches again. Another watcher keeps the sampling going.
    void watchesOnlyWhileShown() {
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        QCOMPARE(s.watchers(), 0);
        page.show();
        QCOMPARE(s.watchers(), 1);
        QVERIFY(s.sampling());
        s.start();  // the tray panel opens too
        page.hide();
        QCOMPARE(s.watchers(), 1);
        QVERIFY(s.sampling());
        s.stop();
        QCOMPARE(s.watchers(), 0);
        QVERIFY(!s.sampling());
        page.show();
        QCOMPARE(s.watchers(), 1);
        {
            SystemPage gone(s, *vm);
            gone.show();
            QCOMPARE(s.watchers(), 2);
        }
        QCOMPARE(s.watchers(), 1);  // a page destroyed while shown stops watching
    }

    // Before the first sample there is no uptime card; the heavy list reads "Đang đọc…";
    // no devices gives the sentence; no message, no banner.
    void beforeTheFirstSample() {
        SystemVM s(testPool());
        QVERIFY(writeMountinfo(env->system(), {"27 1 254:1 / / rw - ext4 /dev/sda2 rw"}));
        SystemPage page(s, *vm);
        page.refresh();
        QVERIFY(showsText(&page, Vantrel::tr("Đang đọc…")));
        QVERIFY(showsText(&page, Vantrel::tr("Không có ổ tháo được nào.")));
        QVERIFY(!showsText(&page, uptimeTitle()));
        QVERIFY(showsText(&page, Vantrel::tr("Thùng rác")));
    }

    // The swap line and the restart advice show the swap the last sample read; a refresh
    // between samples reads no file of its own.
    void swapFromTheSample() {
        QVERIFY(machine(1));
        const QByteArray header = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
        QVERIFY(writeAt(proc("/swaps"), header + "/swapfile file 10000000 9000000 -2\n"
                                                  "/dev/zram0 partition 4000000 1000000 100\n"));
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        QVERIFY(sampleOnce(s));
        page.refresh();
        const SwapLine large = swapLine(9'216'000'000, 10'240'000'000);
        const ToneText advice = uptimeAdvice(720000, 9'216'000'000);
        QVERIFY(large.large);
        QVERIFY(showsText(&page, large.text));
        QVERIFY(showsText(&page, advice.text));
        QVERIFY(writeAt(proc("/swaps"), header));
        page.refresh();
        QVERIFY(showsText(&page, large.text));
        QVERIFY(showsText(&page, advice.text));
        advance(2s);
        QVERIFY(machine(2));
        QVERIFY(sampleOnce(s));
        page.refresh();
        QVERIFY(showsText(&page, swapLine(0, 0).text));
        QVERIFY(showsText(&page, uptimeAdvice(720000, 0).text));
    }

    // Without an uptime the trash card takes the whole row, as wide as the devices card
    // below it; with one, the two share the row.
    void trashTakesTheRowWithoutUptime() {
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        page.resize(1000, 1600);
        QSignalSpy sampled(&s, &SystemVM::sampled);
        page.show();
        QVERIFY(sampled.wait(vantrel::test::patienceMs));  // the first sample, without an uptime
        const auto cardOf = [&page](const QString& heading) -> QWidget* {
            for (TextLabel* label : shown<TextLabel>(&page))
                if (label->text() == heading)
                    for (QWidget* w = label; w; w = w->parentWidget())
                        if (dynamic_cast<Card*>(w)) return w;
            return nullptr;
        };
        QWidget* trash = cardOf(Vantrel::tr("Thùng rác"));
        QWidget* devices = cardOf(Vantrel::tr("Thiết bị kết nối"));
        QVERIFY(trash && devices);
        QVERIFY(!cardOf(uptimeTitle()));
        QCOMPARE(trash->width(), devices->width());

        QVERIFY(machine(1));
        QVERIFY(vantrel::test::sampleAfterChange(s));
        QWidget* uptime = cardOf(uptimeTitle());
        QVERIFY(uptime);
        QCOMPARE(trash->width(), uptime->width());
        QCOMPARE(trash->width() + 16 + uptime->width(), devices->width());
    }

    // Each rate sits right under its label, whatever room its card is given beside the
    // taller cards of the row: the room left over goes under the card's last line.
    void networkRatesUnderTheirLabels() {
        QVERIFY(machine(0));
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        page.resize(1240, 1600);
        page.show();
        QVERIFY(sampleOnce(s));
        advance(2s);
        QVERIFY(machine(1));
        QVERIFY(vantrel::test::sampleAfterChange(s));
        page.refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QString& label : {Vantrel::tr("Tải xuống"), Vantrel::tr("Tải lên")}) {
            const TextLabel* heading = nullptr;
            for (const TextLabel* l : shown<TextLabel>(&page))
                if (l->text() == label) heading = l;
            QVERIFY(heading);
            const QWidget* card = heading->parentWidget();
            const QRect under = heading->geometry();
            const TextLabel* rate = nullptr;
            for (const TextLabel* l : shown<TextLabel>(&page))
                if (l->parentWidget() == card && l->text().endsWith(QLatin1String("/s")) &&
                    std::abs(l->geometry().center().x() - under.center().x()) < under.width())
                    if (!rate || l->geometry().top() < rate->geometry().top()) rate = l;
            QVERIFY(rate);
            const int gap = rate->geometry().top() - under.bottom() - 1;
            QVERIFY2(gap >= 0 && gap <= 8,
                     qPrintable(QStringLiteral("%1: %2 px between label and rate").arg(label).arg(gap)));
        }
    }

    // A volume row's eject button reads, and is called, in the interface's language.
    void ejectButtonInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("vi") << "vi" << "Tháo";
        QTest::newRow("en") << "en" << "Eject";
        QTest::newRow("de") << "de" << "Auswerfen";
    }
    void ejectButtonInTheLanguage() {
        QFETCH(QString, language);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        QStringList buttons;
        for (const RowCell& cell : deviceRowColumns([](const QModelIndex&) {}).trail)
            if (const RowLook look = cell.look(QModelIndex()); look.acts) buttons << look.label;
        QTEST(buttons.join(QLatin1Char('|')), "title");
    }

    // Quitting and ejecting ask first, with the row's name; declined, nothing happens.
    void asksBeforeQuitAndEject() {
        QVERIFY(machine(0));
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        sampleToTheProcessList(s);
        if (QTest::currentTestFailed()) return;
        page.refresh();
        QVERIFY(!showsText(&page, Vantrel::tr("Đang đọc…")));
        QVERIFY(showsText(&page, uptimeTitle()));

        QuestionRecorder questions;
        questions.confirmWith(false);
        int editorRow = -1;
        for (int i = 0; i < s.topCPU().size(); ++i)
            if (s.topCPU()[i].name == QLatin1String("editor")) editorRow = i;
        QVERIFY(editorRow >= 0);
        page.askQuit(editorRow);
        QTRY_COMPARE(questions.asked.size(), 1);
        QCOMPARE(questions.asked[0].title, Vantrel::tr("Thoát %1?").arg("editor"));
        QCOMPARE(questions.asked[0].message, Vantrel::tr("App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)."));
        QCOMPARE(questions.asked[0].button, Vantrel::tr("Thoát"));
        QVERIFY(questions.asked[0].destructive);

        page.askEject(0);
        QTRY_COMPARE(questions.asked.size(), 2);
        QCOMPARE(questions.asked[1].title, Vantrel::tr("Tháo %1?").arg("nas"));
        QCOMPARE(questions.asked[1].button, Vantrel::tr("Tháo"));
        QVERIFY(!questions.asked[1].destructive);
        QTest::qWait(50);
        QVERIFY(!s.ejecting());
        QVERIFY(s.messageLine().text().isEmpty());  // declined: nothing was tried

        // A process without a pid (a lone daemon) has no quit.
        for (int i = 0; i < s.topCPU().size(); ++i)
            if (!s.topCPU()[i].pid) page.askQuit(i);
        QTest::qWait(20);
        QCOMPARE(questions.asked.size(), 2);
    }

    // The tray panel asks the page's questions before quitting and ejecting, word for word.
    void panelAsksThePagesQuestions() {
        QVERIFY(machine(0));
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        PanelActions panel(*vm, s);
        sampleToTheProcessList(s);
        if (QTest::currentTestFailed()) return;
        page.refresh();
        QuestionRecorder questions;
        questions.confirmWith(false);
        page.askQuit(0);
        panel.quitConsumer(s.topCPU()[0]);
        page.askEject(0);
        panel.eject(s.devices()[0]);
        QTRY_COMPARE(questions.asked.size(), 4);
        const auto same = [](const AskedQuestion& a, const AskedQuestion& b) {
            return a.title == b.title && a.message == b.message && a.button == b.button && a.cancel == b.cancel &&
                   a.destructive == b.destructive;
        };
        QCOMPARE(questions.asked[0].title, Vantrel::tr("Thoát %1?").arg(s.topCPU()[0].name));
        QVERIFY(same(questions.asked[0], questions.asked[1]));
        QCOMPARE(questions.asked[2].message,
                 Vantrel::tr("Đóng các tệp đang mở trên ổ trước. Không tháo được nếu app còn dùng ổ."));
        QCOMPARE(questions.asked[3].message, questions.asked[2].message);
        QVERIFY(same(questions.asked[2], questions.asked[3]));
    }

    // Emptying the Trash asks first, titled with what the Trash holds as it asks, not with
    // an earlier measurement the card shows.
    void emptyTrashNamesWhatItHolds() {
        const QString file = env->write(QStringLiteral(".local/share/Trash/files/old.bin"), 10);
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        vm->trash().finishMeasurement(vm->trash().beginMeasurement(), 2048, false);
        page.refresh();
        QVERIFY(showsText(&page, fmt(2048)));
        QuestionRecorder questions;
        questions.confirmWith(false);
        GhostButton* empty = named<GhostButton>(&page, Vantrel::tr("Dọn Thùng rác"));
        QVERIFY(empty);
        empty->click();
        QTRY_COMPARE_WITH_TIMEOUT(questions.asked.size(), 1, 60'000);
        QCOMPARE(questions.asked[0].title,
                 QStringLiteral("Dọn sạch 1 mục trong Thùng rác (~%1)?").arg(fmt(measureDisk(file).kb)));
    }

    // A failed ejection shows the warning banner with the model's message.
    void failedEjectShowsBanner() {
        QVERIFY(machine(0));
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        QVERIFY(sampleOnce(s));
        QTRY_COMPARE(s.devices().size(), 1);
        QuestionRecorder questions;
        questions.confirmWith(true);
        QStringList ran;
        env->runner([&ran](const QString& tool, const QStringList& args, bool) {
            ran << QFileInfo(tool).fileName() + QLatin1Char(' ') + args.join(QLatin1Char(' '));
            return platform::RawProcessResult{32, "umount: /mnt/nas: target is busy.", false, false};
        });
        page.refresh();
        page.askEject(0);
        QTRY_VERIFY(!s.messageLine().text().isEmpty());
        QTRY_VERIFY(!s.ejecting());
        QVERIFY(s.messageLine().hasIssues());
        QCOMPARE(ran, QStringList{"umount -- " + env->system() + "/mnt/nas"});
        QCOMPARE(s.messageLine().text(), Vantrel::tr("Không tháo được %1: %2 (có app đang dùng ổ?)")
                                             .arg("nas", "umount: /mnt/nas: target is busy."));
        page.refresh();
        QVERIFY(showsText(&page, s.messageLine().text()));
        page.resize(1000, 1200);
        QVERIFY(!saveToGallery(&page, QStringLiteral("system-page-eject-failed.png")).isNull());
    }

    // The banner shows the model's message line, a warning as one, and goes with it (the
    // page is not shown, so no sample refreshes it meanwhile).
    void bannerFollowsTheMessageLine() {
        SystemVM s(testPool());
        SystemPage page(s, *vm);
        const QString failure = bannerFollows(&page, s.messageLine());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // The page on the fixture machine, light and dark, with the hardware and battery cards
    // as a laptop fills them.
    void gallery() {
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        QVERIFY(machine(0));
        SystemVM s(testPool());
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* page = new SystemPage(s, *vm);
        area.setWidget(page);
        area.resize(1000, 2000);
        area.show();
        QTRY_VERIFY(s.sampling());
        for (int step = 1; step <= 6; ++step) {
            advance(2s);
            QVERIFY(machine(step));
            QVERIFY(vantrel::test::sampleAfterChange(s));
        }
        QTRY_VERIFY(!s.topCPU().isEmpty());
        QTRY_COMPARE(s.devices().size(), 1);
        page->findChild<HardwareCard*>()->showFacts(
            HardwareInfo{"LENOVO ThinkPad X1 Carbon Gen 11",
                         "13th Gen Intel(R) Core(TM) i7-1365U",
                         12,
                         4,
                         8,
                         qint64(16) << 30,
                         QStringLiteral("Intel Corporation Raptor Lake-P [Iris Xe Graphics]"),
                         "Debian GNU/Linux 12 (bookworm)",
                         {"eDP-1 · 2880×1800", "DP-2 · 2560×1440"}},
            BatteryInfo{57, true, true, 412, 90});
        for (const bool dark : {false, true}) {
            applyAppearance(&area, dark);
            page->refresh();
            const QImage image =
                saveToGallery(&area, QStringLiteral("system-page-%1.png").arg(dark ? "dark" : "light"));
            QVERIFY(!image.isNull());
        }
    }
};

QTEST_MAIN(SystemPageTest)
#include "tst_systempage.moc"

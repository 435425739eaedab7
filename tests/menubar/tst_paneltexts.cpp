/*
 * Feeds fixed figures to the functions that word the panel's lines and compares the text, colour
 * tone, flag or fraction that comes back. Qt Test runs a slot once for each row its _data partner
 * adds, so a limit is pinned by rows on either side of it. Sizes come in two units: disk, swap and
 * free memory in bytes, trash and process sizes in KB of 1024 bytes, while the GB shown are always
 * 10^9 bytes. The test object holds no fields; what could pass from one test to another is the
 * environment and the interface language, which are changed through scope objects.
 */
#include "core/Home.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "menubar/FreeSpaceAnswer.h"
#include "menubar/PanelActions.h"
#include "menubar/PanelTexts.h"
#include "monitor/MonitorTexts.h"

#include <QtTest>

using namespace vantrel;

// The expected texts are Vietnamese wherever no language is chosen. The tests after
// userSystemFollowsTheLanguage rely on that too, so the language its last row picks must end with
// its scope.
class PanelTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The limit is compared in bytes and is exclusive: 8'000'000'000 gives nothing and one byte
    // more gives a line, although both would print as 8.0 GB.
    void swapLine_data() {
        QTest::addColumn<qint64>("swap");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << qint64(0) << QString();
        QTest::newRow("exactly 8 GB: no line") << qint64(8'000'000'000) << QString();
        QTest::newRow("one byte more") << qint64(8'000'000'001)
                                       << QStringLiteral("Swap 8.0 GB trên ổ — restart để giải phóng");
        QTest::newRow("12.46 GB") << qint64(12'460'000'000)
                                  << QStringLiteral("Swap 12.5 GB trên ổ — restart để giải phóng");
    }
    void swapLine() {
        QFETCH(qint64, swap);
        QFETCH(QString, line);
        // value_or makes "no line" and an empty line compare alike, so an empty text in a row
        // stands for no line.
        QCOMPARE(PanelTexts::swapLine(swap).value_or(QString()), line);
    }

    // The tone is chosen from the unrounded reading and the text from the rounded one: 79.9 and 80
    // both read 80°C, yet the first is green and the second yellow. Choosing the tone after
    // rounding would break the 79.9 and 89.9 rows.
    void temperature_data() {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tone");
        QTest::newRow("79.9 green") << 79.9 << QStringLiteral("80°C") << int(Tone::green);
        QTest::newRow("80 yellow") << 80.0 << QStringLiteral("80°C") << int(Tone::yellow);
        QTest::newRow("89.9 yellow") << 89.9 << QStringLiteral("90°C") << int(Tone::yellow);
        QTest::newRow("90 red") << 90.0 << QStringLiteral("90°C") << int(Tone::red);
    }
    void temperature() {
        QFETCH(double, celsius);
        QFETCH(QString, text);
        QFETCH(int, tone);
        // A reading is shown whatever the thermal state says.
        const ToneText t = PanelTexts::temperatureText(celsius, ThermalState::critical);
        QCOMPARE(t.text, text);
        QCOMPARE(int(t.tone), tone);
        // Without a reading: the name of the thermal state the sample gave, in its colour.
        const ToneText state = PanelTexts::temperatureText(std::nullopt, ThermalState::serious);
        QCOMPARE(state.text, QStringLiteral("Nóng"));
        QCOMPARE(int(state.tone), int(Tone::orange));
    }

    void uptime_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("advised");
        QTest::newRow("0: no line") << 0.0 << false << false;
        // A week is 7 × 86'400 = 604'800 seconds; the advice starts only above it.
        QTest::newRow("exactly a week: no advice") << 604'800.0 << true << false;
        QTest::newRow("a second more") << 604'801.0 << true << true;
    }
    void uptime() {
        QFETCH(double, seconds);
        QFETCH(bool, shown);
        QFETCH(bool, advised);
        const auto line = PanelTexts::uptimeLine(seconds);
        QCOMPARE(line.has_value(), shown);
        // At zero seconds there is no line, and reading through the empty optional below would be
        // undefined.
        if (!line) return;
        QVERIFY(line->text.startsWith(uptimeTitle() + QLatin1Char(' ')));
        QCOMPARE(line->advised, advised);
        // Checked in both directions: the advice ends the text when advised is set and must be
        // missing when it is not.
        QCOMPARE(line->text.endsWith(QStringLiteral(" — nên khởi động lại")), advised);
    }

    void chart() {
        QList<CpuShare> history;
        // Each point's user share is its own index, so the values show which points were kept: of
        // 0 to 44 the newest 30 remain, 15 to 44, oldest first.
        for (int i = 0; i < 45; ++i) history << CpuShare{double(i), 0};
        const QList<CpuShare> shown = PanelTexts::chartPoints(history);
        QCOMPARE(shown.size(), 30);
        QCOMPARE(shown.first().user, 15.0);
        QCOMPARE(shown.last().user, 44.0);
        // A history shorter than 30 is neither padded nor cut.
        QCOMPARE(PanelTexts::chartPoints(history.mid(0, 12)).size(), 12);
    }

    void disk_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("fraction");
        // A total of zero must give the fraction 0 and not a division by zero.
        QTest::newRow("unreadable") << qint64(0) << qint64(0) << QStringLiteral("0 KB trống / 0 KB") << 0.0;
        QTest::newRow("total 1") << qint64(0) << qint64(1) << QStringLiteral("0 KB trống / 0 KB") << 1.0;
        // The fraction is the used part, (total − free) / total: (500 − 375) / 500 = 0.25.
        QTest::newRow("quarter used") << qint64(375'000'000'000) << qint64(500'000'000'000)
                                      << QStringLiteral("375.00 GB trống / 500.00 GB") << 0.25;
        QTest::newRow("free above total: negative, the bar clamps it")
            << qint64(2000) << qint64(1000) << QStringLiteral("2 KB trống / 1 KB") << -1.0;
    }
    void disk() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(QString, line);
        QFETCH(double, fraction);
        const HomeDisk d{free, total, 0};
        QCOMPARE(PanelTexts::diskLine(d), line);
        QCOMPARE(PanelTexts::usedFraction(d), fraction);
    }

    // The trash line and its button.
    void trash_data() {
        QTest::addColumn<bool>("emptying");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<qint64>("kb");  // -1: never measured
        QTest::addColumn<bool>("changing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("button");
        QTest::newRow("never measured") << false << false << qint64(-1) << false << QStringLiteral("Đang tính…")
                                        << false;
        QTest::newRow("empty") << false << false << qint64(0) << false << QStringLiteral("Trống") << false;
        // 2'000'000 KB × 1024 = 2'048'000'000 bytes, shown as 2.05 GB.
        QTest::newRow("measured") << false << false << qint64(2'000'000) << false << QStringLiteral("2.05 GB") << true;
        QTest::newRow("incomplete, button stays")
            << false << true << qint64(10) << false << QStringLiteral("Chưa đọc đầy đủ") << true;
        QTest::newRow("files changing: no button")
            << false << false << qint64(10) << true << QStringLiteral("10 KB") << false;
        // Emptying wins over the failed reading and the size for the text. The button is missing
        // because of the changing flag: canEmptyTrash is not told about emptying or failed.
        QTest::newRow("emptying") << true << true << qint64(10) << true << QStringLiteral("Đang dọn…") << false;
    }
    void trash() {
        QFETCH(bool, emptying);
        QFETCH(bool, failed);
        QFETCH(qint64, kb);
        QFETCH(bool, changing);
        QFETCH(QString, text);
        QFETCH(bool, button);
        const std::optional<qint64> measured = kb < 0 ? std::nullopt : std::optional<qint64>(kb);
        QCOMPARE(PanelTexts::trashText(emptying, failed, measured), text);
        QCOMPARE(PanelTexts::canEmptyTrash(measured, changing), button);
    }

    void linesAndSummary() {
        // 1'500'000 KB × 1024 = 1'536'000'000 bytes, hence 1.54 GB in the memory line.
        Consumer c{QStringLiteral("process:firefox"), QStringLiteral("firefox"), 1'500'000, 42.4, 3, std::nullopt};
        QCOMPARE(PanelTexts::consumerMemoryLine(c), QStringLiteral("firefox 1.54 GB"));
        QCOMPARE(PanelTexts::consumerCpuLine(c), QStringLiteral("firefox 42% CPU"));
        QVERIFY(!PanelTexts::canQuit(c));
        // The pid alone decides here: the same row cannot be quit before it is set and can be
        // after.
        c.pid = 4242;
        QVERIFY(PanelTexts::canQuit(c));
        QCOMPARE(PanelTexts::loadText(37.6), QStringLiteral("38% tải"));
        QCOMPARE(PanelTexts::userSystemText(20.4, 9.5), QStringLiteral("Người dùng 20% · Hệ thống 10%"));
        QCOMPARE(PanelTexts::memoryLine(3'456'000'000, 4), QStringLiteral("3.5 GB trống · áp lực nguy cấp"));
        // Without a scan date the sizes are ignored, so the 5000 does not show.
        QCOMPARE(PanelTexts::summaryText(std::nullopt, 5000, 0), QStringLiteral("Chưa quét rác"));
        // The last size is taken off the one before it: 3'000'000 − 1'000'000 = 2'000'000 KB, or
        // 2.05 GB.
        QCOMPARE(PanelTexts::summaryText(QDateTime::currentDateTimeUtc(), 3'000'000, 1'000'000),
                 QStringLiteral("Dọn tới 2.05 GB rác an toàn"));
    }

    // The processor header's shares are one sentence of the chosen language.
    void userSystemFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("vi") << "vi" << "Người dùng 20% · Hệ thống 10%";
        QTest::newRow("en") << "en" << "User 20% · System 10%";
        QTest::newRow("ja") << "ja" << "ユーザー 20% · システム 10%";
        // Turkish writes the percent sign before the number, so the sign has to belong to the
        // translated sentence and cannot be appended by code.
        QTest::newRow("tr") << "tr" << "Kullanıcı %20 · Sistem %10";
    }
    void userSystemFollowsTheLanguage() {
        QFETCH(QString, language);
        EnvScope env;
        const InterfaceLanguageScope chosen(language);
        // A translation that did not load ends the row here, instead of showing up as a puzzling
        // difference in the text.
        QCOMPARE(chosen.loaded(), language);
        // QTEST fetches the "text" column itself, which is why it has no QFETCH.
        QTEST(PanelTexts::userSystemText(20.4, 9.5), "text");
    }

    // The emptying question lists the home folder's trash in "~/" form, others whole.
    void emptyTrashMessage() {
        EnvScope env;
        resetHomeForTesting();
        // The third path begins with the same characters as the home folder but is a neighbour of
        // it: for a home of /h it is /hx/.Trash. A bare prefix test would shorten it to
        // "~x/.Trash".
        const QString message = PanelActions::emptyTrashMessage({env.home() + QStringLiteral("/.local/share/Trash"),
                                                                 QStringLiteral("/media/usb/.Trash-1000"),
                                                                 env.home() + QStringLiteral("x/.Trash")});
        QCOMPARE(message, QStringLiteral("Xoá VĨNH VIỄN nội dung:\n~/.local/share/Trash\n/media/usb/.Trash-1000\n") +
                              env.home() + QStringLiteral("x/.Trash\nKhông lấy lại được."));
    }

    // The free-space shortcut's answer.
    void freeSpace_data() {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("figures") << qint64(12'400'000'000) << qint64(494'380'000'000) << true
                                 << QStringLiteral("Đĩa còn 12.40 GB trống / 494.38 GB.");
        QTest::newRow("unreadable") << qint64(0) << qint64(0) << false
                                    << QStringLiteral("Không đọc được dung lượng của ổ chứa /home/ana.");
    }
    void freeSpace() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        // The label opens the sentence when there are figures; the folder is named only when the
        // total is zero and ok is false.
        const FreeSpaceAnswer a = freeSpaceAnswer(HomeDisk{free, total, 0}, QStringLiteral("Đĩa"), QStringLiteral("/home/ana"));
        QCOMPARE(a.ok, ok);
        QCOMPARE(a.text, text);
    }
};

// Only strings and numbers are compared, so a core application without a display is enough; a test
// that creates a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(PanelTextsTest)
#include "tst_paneltexts.moc"

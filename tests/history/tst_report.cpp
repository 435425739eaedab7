/*
 * Checks the Markdown storage report in two ways: as exact text, and as the structure left after
 * Qt's own Markdown reader has parsed it. Most tests start from fixture(), replace the part they
 * are about, pass it to buildReport() and then search the text or hand it to parse(). Times are
 * fixed by one UTC instant and a +7 hour zone, so no result depends on the machine's clock or
 * zone. Sizes of findings, files, applications and the basket are in KB of 1024 bytes, disk
 * figures in bytes.
 */
#include "core/Home.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "history/Report.h"
#include "platform/tasks/Clock.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

using namespace vantrel;

namespace {

// The one reference instant: fixture times are offsets from it, and the expected dates below are
// worked out from it by hand. Changing it means changing those texts as well.
const QDateTime now = QDateTime(QDate(2026, 3, 10), QTime(8, 0), Qt::UTC);
// A fixed offset without daylight saving, so 08:00 UTC is 15:00 in the report on any date.
const QTimeZone plus7(7 * 3600);

// The structure a Markdown reader finds: headings by level, tables with their row counts,
// and whether any link, image or HTML-made formatting came in.
struct Structure {
    // Filled in document order. Headings deeper than level 3 are not kept here, but their text
    // still lands in blocks.
    QStringList h1, h2, h3;
    // One entry per table in document order, header row included: a table listing three levels
    // counts 4.
    QList<int> tableRows;
    // Set by a link or an image in a block outside tables; table cells are skipped before this is
    // looked at.
    bool anchors = false;
    QStringList blocks;  // the text of every block outside tables
};

// Reads the report as a viewer would and walks the blocks twice: first for headings, text and
// links outside tables, then for the tables themselves. The GitHub dialect is needed for pipe
// tables, and it also accepts inline HTML, so a tag left unescaped in the report would change the
// structure found here.
Structure parse(const QString& markdown) {
    QTextDocument doc;
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    Structure s;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextCursor c(b);
        // Each cell holds a block of its own. Left in, cell texts would mix with the list lines
        // that the tests look up in blocks.
        if (c.currentTable()) continue;
        switch (b.blockFormat().headingLevel()) {
        case 1: s.h1 << b.text(); break;
        case 2: s.h2 << b.text(); break;
        case 3: s.h3 << b.text(); break;
        default: break;
        }
        s.blocks << b.text();
        // A block is split into fragments wherever the character format changes, so a link in the
        // middle of a line is only found by looking at each fragment.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor() || it.fragment().charFormat().isImageFormat()) s.anchors = true;
    }
    // Several blocks share one table, one per cell or more. Without this set a table would be
    // counted once for each of them.
    QSet<QTextTable*> seen;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextTable* t = QTextCursor(b).currentTable();
        if (t && !seen.contains(t)) {
            seen.insert(t);
            s.tableRows << t->rows();
        }
    }
    return s;
}

}  // namespace

// The storage report: its cell escaping, its whole text for a fixed fixture, and what a
// Markdown reader makes of it, also when outside names carry Markdown or HTML.
class ReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    // A report input with something in every section. Tests take a copy and change it; golden()
    // depends on each value as it stands, so a change here needs a matching change in its text.
    ReportInput fixture() const {
        ReportInput in;
        in.now = now;
        in.zone = plus7;
        in.homeVolumeName = QStringLiteral("Ổ chính");
        in.diskTotal = 500'000'000'000;
        in.diskFree = 120'000'000'000;
        in.diskUpdatedAt = now.addSecs(-60);
        // The first reading is exactly 7 days old and serves as the base of the 7-day line: 120 -
        // 122.5 = -2.50 GB. No reading reaches back 30 days, so the golden text has no 30-day
        // line.
        in.history = {{now.addDays(-7), 122'500'000'000, 500'000'000'000},
                      {now.addSecs(-1800), 120'000'000'000, 500'000'000'000}};
        in.volumes = {{QUuid(), QStringLiteral("Ổ chính"), QStringLiteral("/"), 500'000'000'000, 120'000'000'000},
                      {QUuid(), QStringLiteral("Sao lưu"), QStringLiteral("/media/u/Sao lưu"), 1'000'000'000'000,
                       250'000'000'000}};
        // Matches the path of the first volume above. That volume already has its own line in the
        // report, so it is not repeated among the other volumes.
        in.homeVolumePath = QStringLiteral("/");
        in.lastScan = now.addSecs(-3600);
        in.lastScanMinMB = 50;
        in.incompleteScanPaths = {home() + QStringLiteral("/Downloads")};
        // The total of a level is given beside its findings, not summed from them. 1,200,000 KB is
        // 1.2288 GB and prints as 1.23 GB; 400,000 KB is 409.6 MB and prints as 410 MB. The orphan
        // mark adds the question in brackets after the path. The last level is empty: it keeps its
        // row in the level table but gets no heading.
        in.levels = {
            {Level::safe,
             {Finding(QStringLiteral("Library/Caches/a_b")).kb(1'200'000).why(QStringLiteral("Bộ nhớ đệm *tạm*"))},
             1'200'000},
            {Level::caution,
             {Finding(QStringLiteral("Library/Application Support/Old"))
                  .caution()
                  .kb(400'000)
                  .why(QStringLiteral("Không tìm thấy | ứng dụng"))
                  .orphan()},
             400'000},
            {Level::never, {}, 0}};
        in.bigScannedAt = now.addSecs(-7200);
        in.bigScanMinMB = 100;
        // 7,226,563 KB is just over 7.4 GB. The first path lies under home and is shortened to ~,
        // the second keeps its full form. A missing date prints as unknown, and midnight UTC
        // prints as 07:00.
        in.bigFiles = {{QUuid(), home() + QStringLiteral("/Movies/a.mov"), 7'226'563, std::nullopt, false},
                       {QUuid(), QStringLiteral("/srv/data/x.iso"), 1'000'000,
                        QDateTime(QDate(2025, 12, 1), QTime(0, 0), Qt::UTC), false}};
        in.apps.loadedAt = now.addSecs(-3 * 3600);
        // A and C were opened 200 and 181 days ago and count as unused; B has no date and does
        // not. The total is 1,300,000 KB = 1.33 GB. C alone ends in false, which brings in the
        // line saying that some sizes are incomplete.
        in.apps.apps = {{QStringLiteral("A"), 500'000, now.addDays(-200), true},
                        {QStringLiteral("B"), 300'000, std::nullopt, true},
                        {QStringLiteral("C"), 500'000, now.addDays(-181), false}};
        in.basket = {{home() + QStringLiteral("/Downloads/x_y.zip"), 2048}};
        // The heading of the basket section prints this figure; 2048 KB is 2,097,152 bytes, shown
        // as 2 MB.
        in.basketKB = 2048;
        return in;
    }

private Q_SLOTS:
    // The scope has to exist before home is reset, so that home() is worked out under it and not
    // under the real home directory.
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        resetHomeForTesting();
        env->clockAt(now);
    }

    void cell_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain and non-ASCII") << QStringLiteral("Ổ đĩa ngoài 2") << QStringLiteral("Ổ đĩa ngoài 2");
        // Each of these would otherwise start formatting, a link or a new table column.
        QTest::newRow("each marked character once")
            << QStringLiteral("a|b`c*d_e[f]g") << QStringLiteral("a\\|b\\`c\\*d\\_e\\[f\\]g");
        // The input is a backslash and a pipe. The backslash gives two and the pipe gives a
        // backslash and itself, three backslashes in all. Escaping the pipe first and backslashes
        // afterwards would give four.
        QTest::newRow("backslash doubled, added ones not again") << QStringLiteral("\\|") << QStringLiteral("\\\\\\|");
        // A carriage return only becomes a space, while a line feed leaves a visible mark. Neither
        // may stay as it is, since a line break ends a table row.
        QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("a b");
        QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a \u21B5 b");
        // Written as entities, so the reader shows the tag as text instead of applying it.
        QTest::newRow("angle brackets") << QStringLiteral("<b>x</b>") << QStringLiteral("&lt;b&gt;x&lt;/b&gt;");
        QTest::newRow("empty") << QString() << QString();
    }
    void cell() {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(reportCell(text), cell);
    }

    void golden() {
        const QString h = home();
        // Spacing and blank lines are part of the check, and the minus sign is U+2212, not a
        // hyphen. Underscores, asterisks and pipes from paths and reasons appear escaped, while
        // the ~/ and the orphan mark added by the report do not need it.
        const QString expected = QStringLiteral(
            "# Báo cáo Vantrel — 2026-03-10 15:00\n\n"
            "## Ổ đĩa\n\n"
            "- Ổ chính: 380.00 GB dùng / 500.00 GB, trống 120.00 GB\n"
            "- Cập nhật dung lượng: 2026-03-10 14:59\n"
            "- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.\n"
            "- Thay đổi dung lượng trống 7 ngày: \u22122.50 GB\n"
            "- Sao lưu (/media/u/Sao lưu): trống 250.00 GB / 1.00 TB\n"
            "\n## Phân loại theo quy tắc (quét 2026-03-10 14:00, ngưỡng ≥ 50 MB)"
            "\n\nQuét chưa đầy đủ: 1 thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.\n"
            "\n\n| Mức | Tổng |\n|---|---|\n"
            "| AN TOÀN | 1.23 GB |\n"
            "| CÂN NHẮC | 410 MB |\n"
            "| KHÔNG XOÁ | 0 KB |\n"
            "\n### AN TOÀN\n\n| Đường dẫn | Dung lượng | Lý do |\n|---|---|---|\n"
            "| ~/Library/Caches/a\\_b | 1.23 GB | Bộ nhớ đệm \\*tạm\\* |\n"
            "\n### CÂN NHẮC\n\n| Đường dẫn | Dung lượng | Lý do |\n|---|---|---|\n"
            "| ~/Library/Application Support/Old (còn sót?) | 410 MB | Không tìm thấy \\| ứng dụng |\n"
            "\n## Tệp lớn\n"
            "Quét: 2026-03-10 13:00 · ngưỡng ≥ 100 MB · trong thư mục cá nhân, bỏ ~/Library.\n"
            "Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.\n\n"
            "| Tệp | Dung lượng | Mở cuối |\n|---|---|---|\n"
            "| ~/Movies/a.mov | 7.40 GB | Không rõ |\n"
            "| /srv/data/x.iso | 1.02 GB | 2025-12-01 07:00 |\n"
            "\n## Ứng dụng\n"
            "Đọc danh sách: 2026-03-10 12:00. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.\n"
            "- 3 app (không tính app Apple), tổng 1.33 GB\n"
            "- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.\n"
            "- Chưa mở > 6 tháng: 2 app. App không rõ ngày mở không được tính vào nhóm này.\n"
            "  - A — 512 MB, 2025-08-22 15:00\n"
            "  - C — 512 MB, 2025-09-10 15:00\n"
            "\n## Giỏ chờ xoá (2 MB)\n\n"
            "- ~/Downloads/x\\_y.zip — 2 MB\n"
            "\n---\nTạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; "
            "KHÔNG XOÁ: khoá.\n");
        const QString report = buildReport(fixture());
        // Compares line by line first, so a failure names the one line that differs instead of two
        // whole reports. value() gives an empty string past the end, which keeps the loop valid
        // when the line counts differ.
        if (report != expected) {
            const QStringList a = report.split(QLatin1Char('\n')), b = expected.split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) QCOMPARE(a.value(i), b.value(i));
        }
        // Still needed after the loop: an extra line break at the end gives an empty last line,
        // which equals the empty string from value() and passes there.
        QCOMPARE(report, expected);
        Q_UNUSED(h);

        // As GitHub Markdown: the title, five sections, a heading per listed level, and
        // the level table, two finding tables and the large-file table with their rows.
        const Structure s = parse(report);
        QCOMPARE(s.h1, QStringList{QStringLiteral("Báo cáo Vantrel — 2026-03-10 15:00")});
        QCOMPARE(s.h2, (QStringList{QStringLiteral("Ổ đĩa"),
                                    QStringLiteral("Phân loại theo quy tắc (quét 2026-03-10 14:00, ngưỡng ≥ 50 MB)"),
                                    QStringLiteral("Tệp lớn"), QStringLiteral("Ứng dụng"),
                                    QStringLiteral("Giỏ chờ xoá (2 MB)")}));
        QCOMPARE(s.h3, (QStringList{QStringLiteral("AN TOÀN"), QStringLiteral("CÂN NHẮC")}));
        // The header plus three levels, the header plus one finding twice, and the header plus two
        // files.
        QCOMPARE(s.tableRows, (QList<int>{4, 2, 2, 3}));
        QVERIFY(!s.anchors);
    }

    // Sections whose sources hold nothing yet.
    void nothingYet() {
        // Nearly everything keeps its default, and the home volume line still names the volume
        // although no name is set.
        ReportInput in;
        in.now = now;
        in.zone = plus7;
        in.levels = {{Level::safe, {}, 0}, {Level::caution, {}, 0}, {Level::never, {}, 0}};
        const QString r = buildReport(in);
        QVERIFY(r.contains(QStringLiteral("- Ổ chính: 0 KB dùng / 0 KB, trống 0 KB\n")));
        QVERIFY(r.contains(QStringLiteral("- Cập nhật dung lượng: Chưa đo\n")));
        // Without history there is nothing to subtract from, so the change lines are left out
        // rather than shown as 0.
        QVERIFY(!r.contains(QStringLiteral("Thay đổi dung lượng trống")));
        // One unbroken piece of text from the level section to the closing rule, so it also proves
        // that no warning, table or basket section slips in between. An unscanned level says so
        // instead of claiming 0 KB.
        QVERIFY(
            r.contains(QStringLiteral("\n## Phân loại theo quy tắc (chưa quét)\n\n| Mức | Tổng |\n|---|---|\n"
                                      "| AN TOÀN | Chưa quét |\n| CÂN NHẮC | Chưa quét |\n| KHÔNG XOÁ | Chưa quét |\n"
                                      "\n## Tệp lớn\nChưa quét.\n\n## Ứng dụng\nChưa đọc danh sách.\n\n---\n")));
        QVERIFY(!r.contains(QStringLiteral("###")));
        QVERIFY(!r.contains(QStringLiteral("Giỏ chờ xoá")));
        // Added to the same input, still without results. A reload line has to come first and must
        // not hide the failure or the fact that nothing has been read yet.
        in.bigScanFailed = true;
        in.bigLoading = true;
        in.apps.loading = true;
        const QString again = buildReport(in);
        QVERIFY(
            again.contains(QStringLiteral("\n## Tệp lớn\nĐang quét lại; phần dưới là kết quả trước đó nếu có.\n"
                                          "Quét thất bại, chưa có kết quả mới.\n")));
        QVERIFY(
            again.contains(QStringLiteral("\n## Ứng dụng\nĐang đọc lại; phần dưới là kết quả trước đó nếu có.\n"
                                          "Chưa đọc danh sách.\n")));
    }

    // The free-space change lines: a gain, a loss, no change.
    void change_data() {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QString>("line");
        // 102.5 - 100 = +2.50 GB. The sign is written for gains as well, and no change counts as a
        // gain with +0 KB.
        QTest::newRow("gain") << qint64(100'000'000'000) << qint64(102'500'000'000)
                              << QStringLiteral("- Thay đổi dung lượng trống 7 ngày: +2.50 GB\n");
        QTest::newRow("loss") << qint64(100'300'000'000) << qint64(100'000'000'000)
                              << QStringLiteral("- Thay đổi dung lượng trống 7 ngày: \u2212300 MB\n");
        QTest::newRow("none") << qint64(100'000'000'000) << qint64(100'000'000'000)
                              << QStringLiteral("- Thay đổi dung lượng trống 7 ngày: +0 KB\n");
    }
    void change() {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QString, line);
        ReportInput in = fixture();
        // Both older readings hold the same value, so the 7-day and 30-day lines must show the
        // same figure. The newest reading is the other end of the sum, not diskFree: the fixture's
        // 120 GB would turn the gain row into +20 GB.
        in.history = {{now.addDays(-30), from, 1'000'000'000'000},
                      {now.addDays(-7), from, 1'000'000'000'000},
                      {now.addSecs(-60), to, 1'000'000'000'000}};
        const QString r = buildReport(in);
        QVERIFY2(r.contains(line), qPrintable(r));
        // replace() changes line itself, so this has to follow the 7-day check.
        QVERIFY(r.contains(line.replace(QStringLiteral(" 7 ngày"), QStringLiteral(" 30 ngày"))));
    }

    // The caps on listed rows, and which applications count as unused.
    void limits() {
        ReportInput in = fixture();
        QList<Item> many;
        // One more than the table holds: 40 findings and the header make the 41 rows expected
        // below.
        for (int i = 0; i < 41; ++i)
            many << Finding(QStringLiteral("f%1").arg(i)).never().kb(1000 + i).why(QStringLiteral("r"));
        in.levels[2] = {Level::never, many, 50'000};
        in.bigFiles.clear();
        // 25 files against a limit of 20, which gives 21 rows with the header.
        for (int i = 0; i < 25; ++i)
            in.bigFiles << BigFile{QUuid(), QStringLiteral("/b/%1").arg(i), 100, std::nullopt, false};
        in.apps.apps.clear();
        // Sizes run from 1000 to 1070 KB and repeat after eight, so app7 and app15 tie at the top
        // and app0 and app8 at the bottom. The ties show whether the sort keeps the input order.
        for (int i = 0; i < 16; ++i)
            in.apps.apps << ReportApp{QStringLiteral("app%1").arg(i), 1000 + (i % 8) * 10, now.addDays(-300), true};
        // 15,552,000 seconds is exactly 180 days, and only a longer time counts as unused. This
        // application and the one without a date are the largest, so either would head the list if
        // it were let in.
        in.apps.apps << ReportApp{QStringLiteral("exactly180"), 999'999, now.addSecs(-15'552'000), true};
        in.apps.apps << ReportApp{QStringLiteral("unknown"), 999'999, std::nullopt, true};
        in.basket.clear();
        for (int i = 0; i < 100; ++i) in.basket << BasketItem{QStringLiteral("/k/%1").arg(i), 1};
        const QString r = buildReport(in);
        const Structure s = parse(r);
        QCOMPARE(s.tableRows, (QList<int>{4, 2, 2, 41, 21}));
        // The count covers the 16 unused applications although only 15 are listed.
        QVERIFY(r.contains(QStringLiteral("- Chưa mở > 6 tháng: 16 app.")));
        // The unused applications are the lines indented by two spaces. The name is what stands
        // before the dash, less the four characters of the list mark.
        QStringList unusedRows;
        for (const QString& line : r.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("  - "))) unusedRows << line.section(QStringLiteral(" — "), 0, 0).mid(4);
        // Largest first; equal sizes keep the list's order; the 16th (smallest) left out.
        QCOMPARE(unusedRows, (QStringList{QStringLiteral("app7"), QStringLiteral("app15"), QStringLiteral("app6"),
                                          QStringLiteral("app14"), QStringLiteral("app5"), QStringLiteral("app13"),
                                          QStringLiteral("app4"), QStringLiteral("app12"), QStringLiteral("app3"),
                                          QStringLiteral("app11"), QStringLiteral("app2"), QStringLiteral("app10"),
                                          QStringLiteral("app1"), QStringLiteral("app9"), QStringLiteral("app0")}));
        // The basket is not cut at 100 entries. The leading line break in the search text ties
        // each match to the start of a line.
        QCOMPARE(r.count(QStringLiteral("\n- /k/")), 100);
    }

    // Volume names and paths from outside: whatever they hold, the volume keeps its one
    // list line, shown as written, and brings in no heading, link, image or HTML.
    void hostileVolume_data() {
        // shown is the text after parsing, so it holds the plain characters and not their escapes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        QTest::newRow("HTML heading") << QStringLiteral("<h1>Big</h1>") << QStringLiteral("/media/u/x")
                                      << QStringLiteral("<h1>Big</h1> (/media/u/x)");
        QTest::newRow("image") << QStringLiteral("<img src=x onerror=y>") << QStringLiteral("/media/u/x")
                               << QStringLiteral("<img src=x onerror=y> (/media/u/x)");
        // The line feed must not start a new line, where the # would become a heading. It turns
        // into a visible mark inside the same list line.
        QTest::newRow("heading after a line feed") << QStringLiteral("Disk\n# Pwned") << QStringLiteral("/media/u/x")
                                                   << QStringLiteral("Disk \u21B5 # Pwned (/media/u/x)");
        QTest::newRow("link in the path") << QStringLiteral("USB") << QStringLiteral("/media/u/[a](http://x)")
                                          << QStringLiteral("USB (/media/u/[a](http://x))");
        QTest::newRow("emphasis") << QStringLiteral("*big*_disk_") << QStringLiteral("/media/u/`x`")
                                  << QStringLiteral("*big*_disk_ (/media/u/`x`)");
    }
    void hostileVolume() {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, shown);
        ReportInput in = fixture();
        // The path differs from the fixture's home volume path, so this volume gets a line of its
        // own. Its name is also given to the home volume, which tests the second place where a
        // name is printed.
        in.volumes = {{QUuid(), name, path, 2'000'000'000, 1'000'000'000}};
        in.homeVolumeName = name;
        const Structure s = parse(buildReport(in));
        // The same counts as in the golden report: one title, five sections and two levels with
        // findings.
        QCOMPARE(s.h1.size(), 1);
        QCOMPARE(s.h2.size(), 5);
        QCOMPARE(s.h3.size(), 2);
        QVERIFY(!s.anchors);
        // Compares the whole block, so text that was split, dropped or turned into formatting
        // would not match.
        QVERIFY2(s.blocks.contains(shown + QStringLiteral(": trống 1.00 GB / 2.00 GB")),
                 qPrintable(s.blocks.join('\n')));
        // The home line prints the name without the path, so the text is cut at the first space
        // and bracket. This works as long as no name in the rows contains that pair.
        QVERIFY(s.blocks.contains(shown.section(QStringLiteral(" ("), 0, 0) +
                                  QStringLiteral(": 380.00 GB dùng / 500.00 GB, trống 120.00 GB")));
    }
};

QTEST_MAIN(ReportTest)
#include "tst_report.moc"

/*
 * Checks what the sidebar and the top bar show, as lists, texts and numbers rather than drawn
 * widgets. Rows are flattened to short strings so that one comparison covers heading, page,
 * highlight and badge. Most expected texts are in the Vietnamese source language; only diskTexts
 * loads others, and each of its rows does so for its own run.
 */
#include "core/Format.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "window/SidebarRows.h"
#include "window/TopBarControls.h"

#include <QtTest>

using namespace vantrel;

namespace {
// "heading|page*badge" per row, with "*" marking the page shown.
QStringList describe(const QList<SidebarRow>& rows) {
    QStringList out;
    // The badge is written in parentheses after the star, so the basket page shown with one item
    // reads "|basket*(1)". A row without a heading starts with the bar.
    for (const SidebarRow& r : rows)
        out << r.heading + QLatin1Char('|') + pageCaseName(r.page) + (r.current ? QStringLiteral("*") : QString()) +
                   (r.badge.isEmpty() ? QString() : QLatin1Char('(') + r.badge + QLatin1Char(')'));
    return out;
}
}  // namespace

class SidebarRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rows_data() {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<Page>("shown");
        QTest::addColumn<int>("basket");
        QTest::addColumn<QStringList>("rows");
        // The three items in the basket leave no trace here, as simple mode has no basket row to
        // carry a badge.
        QTest::newRow("simple mode: one row, no heading") << false << Page::simple << 3 << QStringList{"|simple*"};
        QTest::newRow("simple mode showing the clean page highlights nothing")
            << false << Page::clean << 0 << QStringList{"|simple"};
        // A heading stands only on the first row of its section, and a count of zero gives no
        // badge rather than "(0)".
        QTest::newRow("in-depth: nine rows in three sections, empty basket")
            << true << Page::overview << 0
            << QStringList{"DUNG LƯỢNG|overview*", "|map",   "|large", "|dupes", "DỌN DẸP|clean", "|apps", "|basket",
                           "THEO DÕI|optimize",    "|system"};
        QTest::newRow("in-depth: basket of one shows 1")
            << true << Page::basket << 1
            << QStringList{"DUNG LƯỢNG|overview", "|map",   "|large", "|dupes", "DỌN DẸP|clean", "|apps", "|basket*(1)",
                           "THEO DÕI|optimize",   "|system"};
        QTest::newRow("in-depth showing the simple page highlights nothing")
            << true << Page::simple << 12
            << QStringList{"DUNG LƯỢNG|overview", "|map",   "|large", "|dupes", "DỌN DẸP|clean", "|apps", "|basket(12)",
                           "THEO DÕI|optimize",   "|system"};
    }
    void rows() {
        QFETCH(bool, advanced);
        QFETCH(Page, shown);
        QFETCH(int, basket);
        QFETCH(QStringList, rows);
        QCOMPARE(describe(sidebarRows(advanced, shown, basket)), rows);
    }

    void disk_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<double>("fraction");
        // With a total of zero the fraction must come out as 0.0, not as the result of dividing
        // zero by zero.
        QTest::newRow("before the first reading") << qint64(0) << qint64(0) << 0.0;
        QTest::newRow("a quarter used") << qint64(500'000'000'000) << qint64(375'000'000'000) << 0.25;
        QTest::newRow("full") << qint64(1'000'000'000) << qint64(0) << 1.0;
    }
    void disk() {
        QFETCH(qint64, total);
        QFETCH(qint64, free);
        QFETCH(double, fraction);
        const DiskFigures d = diskFigures(total, free);
        QCOMPARE(d.total, bytes(total));
        // The expected size goes through bytes() too, so this slot checks the subtraction and the
        // wording; the digits themselves are spelled out in diskTexts.
        QCOMPARE(d.used, bytes(total - free) + QStringLiteral(" dùng"));
        QCOMPARE(d.free, bytes(free) + QStringLiteral(" trống"));
        QCOMPARE(d.fraction, fraction);
    }

    // The used and free figures are each one text with the size in it: a language whose
    // word order puts the size last shows it there ("" is the source language).
    void diskTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("free");
        QTest::newRow("source") << "" << "125.00 GB dùng" << "375.00 GB trống";
        QTest::newRow("English") << "en" << "125.00 GB used" << "375.00 GB free";
        QTest::newRow("German") << "de" << "125.00 GB belegt" << "375.00 GB frei";
        QTest::newRow("Japanese") << "ja" << "使用済み 125.00 GB" << "空き 375.00 GB";
    }
    void diskTexts() {
        QFETCH(QString, language);
        EnvScope env;
        // Stays empty for the source language. Otherwise it lives to the end of the slot and,
        // being declared after env, is destroyed before it.
        std::optional<InterfaceLanguageScope> chosen;
        if (!language.isEmpty()) {
            chosen.emplace(language);
            // Stops the row here if the language did not load, before any wording is compared.
            QCOMPARE(chosen->loaded(), language);
        }
        // Sizes count in decimal units: 500'000'000'000 less 375'000'000'000 leaves
        // 125'000'000'000, shown as 125.00 GB.
        const DiskFigures d = diskFigures(500'000'000'000, 375'000'000'000);
        // QTEST reads the expected value from the named column itself, so these two need no
        // QFETCH.
        QTEST(d.used, "used");
        QTEST(d.free, "free");
    }

    void scanControls() {
        for (Page p : allPages()) QCOMPARE(showsScanControls(p), p == Page::overview || p == Page::clean);
        // The label comes with its number still open, and the caller fills it in through arg().
        QCOMPARE(thresholdLabel().arg(50), QStringLiteral("Ngưỡng ≥ 50 MB"));
        QCOMPARE(scanButtonTitle(true), QStringLiteral("Đang quét…"));
        QCOMPARE(scanButtonTitle(false), QStringLiteral("Quét dung lượng"));
    }
};

QTEST_GUILESS_MAIN(SidebarRowsTest)
#include "tst_sidebarrows.moc"

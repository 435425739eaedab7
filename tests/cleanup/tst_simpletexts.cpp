/*
 * Checks the wording, figures, ordering and selection targets of the cleanup page's screens, from
 * the overview through review and confirmation to the result. Most tests are a pair: a _data
 * method fills a table, and its namesake feeds each row to one or more free functions and compares
 * the outcome with literal Vietnamese text. Findings come from short "path:flags:kb" strings, many
 * of them from the shared list kMixed, so changing an entry there shifts expectations in several
 * tables. Only the figures that need the whole model go through a VM; the other functions take
 * plain values or lists.
 */
#include "cleanup/ui/SimpleSelection.h"
#include "cleanup/ui/SimpleTexts.h"
#include "core/Format.h"
#include "core/Home.h"
#include "storage/CleanResult.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"

#include <QtTest>

using namespace vantrel;

namespace {

// The home-relative paths of findings, in order.
QStringList rels(const QList<Item>& items) {
    // Paths are cut after home and its slash, so the findings must lie under home(). The order is
    // kept, which lets the tables check sorting as well as membership.
    QStringList out;
    for (const Item& it : items) out << it.path.mid(home().size() + 1);
    return out;
}

QStringList relsOf(const QList<Item>& items, const QList<QUuid>& ids) {
    // Walks the items and not the ids, so the result is in model order and the tables need not
    // know in which order the ids were returned.
    QStringList out;
    for (const Item& it : items)
        if (ids.contains(it.id)) out << it.path.mid(home().size() + 1);
    return out;
}

QString colorName(Theme::Color c) {
    // Turns a colour into a word so that tables can hold it as text. A colour outside these five
    // becomes "?", which matches no expected name.
    if (c == Theme::green) return QStringLiteral("green");
    if (c == Theme::yellow) return QStringLiteral("yellow");
    if (c == Theme::gray) return QStringLiteral("gray");
    if (c == Theme::red) return QStringLiteral("red");
    if (c == Theme::blue) return QStringLiteral("blue");
    return QStringLiteral("?");
}

// The findings most tables use: recreatable ones (one nested in another, one kept on
// purpose, one in use), the home trash, findings to weigh, a protected one.
const QStringList kMixed = {
    "Library/Caches/Yarn:s:300",
    "Library/Caches/Yarn/v6:s:100",
    "Library/Logs:sL:200",
    ".Trash:s:500",
    "Downloads:c:700",
    ".codex:cL:50",
    "Library/Application Support/A:c:700",
    "Documents:n:900",
    "Library/Caches/tmpfolder:sU:300",
};

}  // namespace

// The texts and figures of the cleanup page's screens, as tables.
class SimpleTextsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // Made once before the first test and owned by the test object, so all tests in the class
    // share it.
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    // ---- overview ----

    // Each card's findings and size: the safe card leaves the trash out of both and
    // counts a kept finding in its number but not in its size; nested findings count once.
    void levelFigures_data() {
        // QTest requires each streamed value to have exactly its column's type. That is why levels
        // are cast to int and sizes to qint64 throughout these tables.
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<qint64>("kb");
        // Yarn's 300 KB include the 100 KB of v6, so Yarn adds 200 and v6 adds 100. The folder in
        // use adds its 300, while Logs is listed but adds nothing because it is kept. The total is
        // 600.
        QTest::newRow("recreatable") << int(Level::safe)
                                     << QStringList{"Library/Caches/Yarn", "Library/Caches/Yarn/v6", "Library/Logs",
                                                    "Library/Caches/tmpfolder"}
                                     << qint64(200 + 100 + 300);
        // Unlike on the safe card, the kept finding counts in the size here: .codex adds its 50
        // KB, for 1450 in all.
        QTest::newRow("needs review") << int(Level::caution)
                                      << QStringList{"Downloads", ".codex", "Library/Application Support/A"}
                                      << qint64(700 + 50 + 700);
        QTest::newRow("protected") << int(Level::never) << QStringList{"Documents"} << qint64(900);
    }
    void levelFigures() {
        QFETCH(int, level);
        QFETCH(QStringList, listed);
        QFETCH(qint64, kb);
        VM vm(testPool());
        // In the flags, s, c and n give the level, L marks a kept finding and U one in use. The
        // number is the size in KB.
        VMTestAccess::setItems(vm, findings(kMixed));
        // The leading :: is needed because the test method of the same name would otherwise hide
        // the free function. The same goes for confirmWording and reportLines further down.
        const LevelFigures f = ::levelFigures(vm, Level(level));
        QCOMPARE(rels(f.items), listed);
        QCOMPARE(f.kb, kb);
    }

    void summaries_data() {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("summary");
        QTest::newRow("empty") << qsizetype(0) << qint64(0) << "Không có mục nào";
        // The count alone decides whether a card is empty; a size without findings is not shown.
        QTest::newRow("empty, whatever the size") << qsizetype(0) << qint64(500) << "Không có mục nào";
        // This happens when all of a card's findings are kept: they are counted but add no size,
        // so the line must not claim the card is empty.
        QTest::newRow("kept findings only") << qsizetype(2) << qint64(0) << "0 KB · 2 mục";
        // Sizes come in units of 1024 bytes and are printed in decimal units: 1000 KB are
        // 1,024,000 bytes, shown as 1 MB.
        QTest::newRow("one, in bytes of KB") << qsizetype(1) << qint64(1000) << "1 MB · 1 mục";
        // 1,500,000 × 1024 is 1.536 billion bytes. Gigabytes get two decimals, hence 1.54, while
        // megabytes are shown whole.
        QTest::newRow("gigabytes") << qsizetype(3) << qint64(1'500'000) << "1.54 GB · 3 mục";
    }
    void summaries() {
        QFETCH(qsizetype, count);
        QFETCH(qint64, kb);
        QFETCH(QString, summary);
        QCOMPARE(levelSummary(count, kb), summary);
    }

    // The three largest, equal sizes in the model's order; fewer when there are fewer.
    void reasons() {
        // b and c tie at 9 and keep their order, then e with 7 follows; a with 5 and d with 1 drop
        // out.
        const QList<Item> card = findings({"a:s:5", "b:s:9", "c:s:9", "d:s:1", "e:s:7"});
        QCOMPARE(rels(topThree(card)), (QStringList{"b", "c", "e"}));
        QCOMPARE(rels(topThree(card.mid(0, 2))), (QStringList{"b", "a"}));
        QVERIFY(topThree({}).isEmpty());
        // The line joins the path with ~ for home, the size and the finding's reason. The
        // fixture's reason is simply its relative path, so the path shows up twice.
        QCOMPARE(reasonLine(Finding::described("Library/Caches/Yarn:s:61000")),
                 QStringLiteral("• ~/Library/Caches/Yarn (62 MB) — Lý do: Library/Caches/Yarn"));
        QCOMPARE(reasonsToggleTitle(false), QStringLiteral("Vì sao?"));
        QCOMPARE(reasonsToggleTitle(true), QStringLiteral("Ẩn lý do"));
    }

    void cardLooks_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("open");
        QTest::newRow("safe") << int(Level::safe) << "Có thể tạo lại"
                              << "arrow.triangle.2.circlepath"
                              << "green"
                              << "Xem và chọn";
        QTest::newRow("caution") << int(Level::caution) << "Cần xem lại"
                                 << "eye"
                                 << "yellow"
                                 << "Xem và chọn";
        // The protected card offers to view its list and not to choose from it, matching
        // pickable(), which is false for this level.
        QTest::newRow("never") << int(Level::never) << "Được bảo vệ"
                               << "lock.shield"
                               << "gray"
                               << "Xem danh sách";
    }
    void cardLooks() {
        QFETCH(int, level);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QString, color);
        QFETCH(QString, open);
        const LevelCardLook look = levelCardLook(Level(level));
        QCOMPARE(look.title, title);
        QCOMPARE(look.icon, icon);
        QCOMPARE(colorName(look.color), color);
        QCOMPARE(look.openTitle, open);
        // The longer explanations are only required to exist, so their wording can change without
        // touching the table.
        QVERIFY(!look.what.isEmpty() && !look.effect.isEmpty());
    }

    void diskHeader_data() {
        // Disk figures are in bytes, unlike the findings' sizes, so no factor of 1024 applies:
        // 100'000'000'000 reads as 100.00 GB.
        QTest::addColumn<qint64>("free");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("used");
        // With a total of zero the fraction must be 0 and not the result of a division by zero.
        QTest::newRow("not measured yet") << qint64(0) << qint64(0) << 0.0 << "Ổ đĩa còn 0 KB trống"
                                          << "Đã dùng 0 KB trên tổng 0 KB.";
        // Used space is total minus free: 500 − 100 = 400 GB, and 400 / 500 gives 0.8.
        QTest::newRow("a fifth free") << qint64(100'000'000'000) << qint64(500'000'000'000) << 0.8
                                      << "Ổ đĩa còn 100.00 GB trống"
                                      << "Đã dùng 400.00 GB trên tổng 500.00 GB.";
        QTest::newRow("full") << qint64(0) << qint64(2'000'000'000'000) << 1.0 << "Ổ đĩa còn 0 KB trống"
                              << "Đã dùng 2.00 TB trên tổng 2.00 TB.";
    }
    void diskHeader() {
        QFETCH(qint64, free);
        QFETCH(qint64, total);
        QFETCH(double, fraction);
        QFETCH(QString, title);
        QFETCH(QString, used);
        QCOMPARE(usedFraction(free, total), fraction);
        QCOMPARE(diskFreeTitle(free), title);
        QCOMPARE(diskUsedLine(free, total), used);
    }

    void scanControls_data() {
        QTest::addColumn<bool>("scanning");
        QTest::addColumn<bool>("scannedBefore");
        QTest::addColumn<qint64>("recreatableKB");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("note");  // empty: none
        QTest::newRow("never scanned") << false << false << qint64(0) << "Tìm những gì đang chiếm chỗ"
                                       << "";
        QTest::newRow("first scan, nothing yet") << true << false << qint64(0) << "Đang tìm…"
                                                 << "Việc này chỉ đọc dung lượng, chưa xoá gì.";
        // Once something recreatable has been seen, the note reports the running amount in place
        // of the reassurance that nothing is deleted yet.
        QTest::newRow("scanning after partial findings") << true << false << qint64(1'500'000) << "Đang tìm…"
                                                         << "Đã thấy 1.54 GB có thể tạo lại, đang tìm tiếp…";
        QTest::newRow("scanning again") << true << true << qint64(0) << "Đang tìm…"
                                        << "Việc này chỉ đọc dung lượng, chưa xoá gì.";
        // The same amount as in the partial row gives no note here, because notes appear only
        // while scanning.
        QTest::newRow("scanned") << false << true << qint64(1'500'000) << "Tìm lại"
                                 << "";
    }
    void scanControls() {
        QFETCH(bool, scanning);
        QFETCH(bool, scannedBefore);
        QFETCH(qint64, recreatableKB);
        QFETCH(QString, button);
        QFETCH(QString, note);
        QCOMPARE(scanButtonTitle(scanning, scannedBefore), button);
        // scanNote() returns an optional; a missing note is turned into an empty string to match
        // the table's "none".
        QCOMPARE(scanNote(scanning, recreatableKB).value_or(QString()), note);
    }

    void nothingFound() {
        // The arguments are scanning, scanned before and nothing found. The message needs a
        // finished scan that found nothing, so each line below flips one condition and must get
        // false.
        QVERIFY(scannedNothing(false, true, true));
        QVERIFY(!scannedNothing(true, true, true));    // still scanning
        QVERIFY(!scannedNothing(false, false, true));  // never scanned
        QVERIFY(!scannedNothing(false, true, false));  // found something
        QCOMPARE(trashCardTitle(250'000), QStringLiteral("Thùng rác · 256 MB"));
    }

    // ---- review ----

    // Each list: its findings only, largest first, equal sizes in the model's order.
    void reviewLists_data() {
        // Expected lists are in display order. The fixtures include ties on purpose, to show that
        // sorting by size does not reorder equal findings.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("trashOnly");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        const QString choose = QStringLiteral("Chọn các mục muốn xử lý. Chưa mục nào được chọn sẵn.");
        // Yarn and tmpfolder tie at 300 and stay in model order, followed by Logs with 200 and v6
        // with 100. Kept and in-use findings are listed too, even though they cannot be chosen.
        QTest::newRow("recreatable: no trash")
            << int(Level::safe) << false
            << QStringList{"Library/Caches/Yarn", "Library/Caches/tmpfolder", "Library/Logs", "Library/Caches/Yarn/v6"}
            << "Có thể tạo lại" << choose;
        // The trash has the safe level as well, so the flag is what separates this list from the
        // one above.
        QTest::newRow("trash only") << int(Level::safe) << true << QStringList{".Trash"} << "Thùng rác" << choose;
        QTest::newRow("needs review: every caution finding")
            << int(Level::caution) << false << QStringList{"Downloads", "Library/Application Support/A", ".codex"}
            << "Cần xem lại" << choose;
        QTest::newRow("protected") << int(Level::never) << false << QStringList{"Documents"} << "Được bảo vệ"
                                   << "Chỉ để xem. Vantrel không cho xoá các mục này.";
    }
    void reviewLists() {
        QFETCH(int, level);
        QFETCH(bool, trashOnly);
        QFETCH(QStringList, listed);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QCOMPARE(rels(reviewItems(findings(kMixed), Level(level), trashOnly)), listed);
        QCOMPARE(reviewTitle(Level(level), trashOnly), title);
        QCOMPARE(reviewSubtitle(Level(level)), subtitle);
        // Every level can be chosen from except the protected one, which is why its subtitle says
        // the list is only for viewing.
        QCOMPARE(pickable(Level(level)), Level(level) != Level::never);
    }

    // The review's figure is the overview card's; when the rows read as another figure, the
    // note says why: the shared cache folder holds other recreatable findings (a kept one
    // is not in the size), and the settings folder a recreatable one.
    void reviewFigures_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("trashOnly");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("note");
        // The size is 2,000,000 KB for .cache, which already holds uv, plus 300,000 for
        // CachedData, less the 50,000 kept inside .cache: 2,250,000 KB, or 2.30 GB. The rows add
        // up to 2,427,000 KB, or 2.49 GB, because uv is counted again and the kept row is left
        // out. The count of four does include the kept finding.
        QTest::newRow("recreatable") << int(Level::safe) << false << "2.30 GB · 4 mục"
                                     << "Các dòng cộng lại 2.49 GB; phần nằm trong nhau không tính hai lần";
        // A single row that equals the total needs no explanation, so the note is empty.
        QTest::newRow("trash") << int(Level::safe) << true << "512 KB · 1 mục"
                               << "";
        QTest::newRow("needs review") << int(Level::caution) << false << "717 KB · 1 mục"
                                      << "";
        // .config has 900,000 KB, but the 300,000 of CachedData belong to the recreatable group.
        // That leaves 600,000 KB, or 614 MB, and the note names the folder taken out and its 307
        // MB.
        QTest::newRow("protected") << int(Level::never) << false << "614 MB · 1 mục"
                                   << "Tổng không gồm phần tính ở nhóm khác: ~/.config/Code/CachedData (307 MB)";
    }
    void reviewFigures() {
        QFETCH(int, level);
        QFETCH(bool, trashOnly);
        QFETCH(QString, summary);
        QFETCH(QString, note);
        VM vm(testPool());
        // The whole list goes into one VM for every row, since a finding nested in another can
        // change the figure of a different level.
        VMTestAccess::setItems(
            vm, findings({".cache:s:2000000", ".cache/uv:s:127000", ".cache/kept:sL:50000", ".config:n:900000",
                          ".config/Code/CachedData:s:300000", ".Trash:s:500", "Downloads:c:700"}));
        const ReviewFigure figure = reviewFigure(vm, Level(level), trashOnly);
        QCOMPARE(figure.summary, summary);
        QCOMPARE(figure.note, note);
    }

    void continueButton_data() {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qint64>("kb");
        QTest::addColumn<QString>("title");
        // With nothing chosen the button asks for a choice and shows no figures.
        QTest::newRow("nothing chosen") << qsizetype(0) << qint64(0) << "Chọn mục để tiếp tục";
        QTest::newRow("one") << qsizetype(1) << qint64(61'000) << "Tiếp tục (1 mục, ~62 MB)";
        // The title prints both values as given. Counting nested findings once in the size is up
        // to whoever passes kb.
        QTest::newRow("nested: each counted, size once")
            << qsizetype(3) << qint64(1'500'000) << "Tiếp tục (3 mục, ~1.54 GB)";
    }
    void continueButton() {
        QFETCH(qsizetype, count);
        QFETCH(qint64, kb);
        QFETCH(QString, title);
        QCOMPARE(continueTitle(count, kb), title);
    }

    // What each selection control writes: selectable findings only.
    void selectionTargets_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("targets");
        // Logs is kept and tmpfolder is in use, so "select all" skips both. It also skips the
        // trash, which has its own list.
        QTest::newRow("select all, recreatable")
            << "all safe" << QStringList{"Library/Caches/Yarn", "Library/Caches/Yarn/v6"};
        QTest::newRow("select all, trash") << "all trash" << QStringList{".Trash"};
        // The trash is set apart only at the safe level. A caution finding inside a .Trashes
        // folder is therefore selected together with the rest.
        QTest::newRow("select all, needs review: no trash test")
            << "all caution" << QStringList{"Downloads", "Library/Application Support/A", "USB/.Trashes/1000"};
        QTest::newRow("select all, protected") << "all never" << QStringList{};
        // Deselecting covers all levels and the trash at once, so no choice from another list is
        // left behind. Kept, in-use and protected findings are not written.
        QTest::newRow("deselect: every selectable finding")
            << "clear" << QStringList{"Library/Caches/Yarn", "Library/Caches/Yarn/v6",        ".Trash",
                                      "Downloads",           "Library/Application Support/A", "USB/.Trashes/1000"};
        QTest::newRow("a row") << "row Downloads" << QStringList{"Downloads"};
        QTest::newRow("a kept row") << "row .codex" << QStringList{};
        QTest::newRow("a row in use") << "row Library/Caches/tmpfolder" << QStringList{};
        QTest::newRow("a protected row") << "row Documents" << QStringList{};
    }
    void selectionTargets() {
        QFETCH(QString, control);
        QFETCH(QStringList, targets);
        QList<Item> items = findings(kMixed);
        // Added here and not to kMixed, so that the other tables' figures stay as they are.
        items << Finding::described("USB/.Trashes/1000:c:10");
        QList<QUuid> ids;
        if (control == "all safe") ids = allowedTargets(items, Level::safe, false);
        if (control == "all trash") ids = allowedTargets(items, Level::safe, true);
        if (control == "all caution") ids = allowedTargets(items, Level::caution, false);
        if (control == "all never") ids = allowedTargets(items, Level::never, false);
        if (control == "clear") ids = everySelectable(items);
        // The four characters of "row " are cut off to get the path. It must match a fixture,
        // because ids otherwise stays empty, which is also what the refused rows expect.
        if (control.startsWith("row ")) {
            for (const Item& it : items)
                if (it.path == home() + QLatin1Char('/') + control.mid(4)) ids = rowSelectable(items, it.id);
        }
        QCOMPARE(relsOf(items, ids), targets);
    }

    // ---- confirmation ----

    // The wording follows what the removal does with the list: safe findings are emptied
    // for good, so any of them makes the question and the button say so.
    void confirmWording_data() {
        // Each row gives the page's level and flag separately from the list, because the wording
        // depends on both and the list may hold findings of another level.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("trashOnly");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<qint64>("selectedKB");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("button");  // "title|icon|colour"
        // Button text, icon and colour are packed into one string so that they can only be right
        // together.
        const QString permanent = QStringLiteral("Xoá vĩnh viễn|trash|red");
        const QString toTrash = QStringLiteral("Chuyển vào Thùng rác|arrow.up.bin|blue");
        const QString safeText = QStringLiteral(
            "Nội dung các mục dưới đây sẽ bị xoá vĩnh viễn và không lấy lại được từ Thùng rác. Chính các thư mục này "
            "vẫn được giữ, ứng dụng sẽ tạo lại nội dung khi cần.");
        const QString trashText =
            QStringLiteral("Nội dung Thùng rác đã chọn sẽ bị xoá vĩnh viễn. Không khôi phục được từ Thùng rác.");
        const QString cautionText = QStringLiteral(
            "Các mục dưới đây được chuyển vào Thùng rác và có thể lấy lại. Dung lượng chỉ được giải phóng khi dọn "
            "Thùng "
            "rác.");
        // A + in the flags marks the finding as selected. v6 lies inside Yarn, so both are counted
        // but the size stays at 300 KB, shown as 307 KB.
        QTest::newRow("recreatable") << int(Level::safe) << false
                                     << QStringList{"Library/Caches/Yarn:s+:300", "Library/Caches/Yarn/v6:s+:100"}
                                     << qint64(300) << "Xoá vĩnh viễn 2 mục (~307 KB)?" << safeText << permanent;
        // A single finding is named by its path in the title; with two, or none, the title gives
        // the number.
        QTest::newRow("trash") << int(Level::safe) << true << QStringList{".Trash:s+:500"} << qint64(500)
                               << "Xoá vĩnh viễn “~/.Trash” (~512 KB)?" << trashText << permanent;
        QTest::newRow("needs review") << int(Level::caution) << false << QStringList{"Downloads:c+:700"} << qint64(700)
                                      << "Chuyển “~/Downloads” (~717 KB) vào Thùng rác?" << cautionText << toTrash;
        // Without a safe finding nothing is emptied for good, so even an empty list gets the
        // milder wording.
        QTest::newRow("needs review, empty") << int(Level::caution) << false << QStringList{} << qint64(0)
                                             << "Chuyển 0 mục (~0 KB) vào Thùng rác?" << cautionText << toTrash;
        // Selected on the clean page and kept: the removal empties it for good.
        QTest::newRow("needs review holding a recreatable finding")
            << int(Level::caution) << false << QStringList{"Downloads:c+:700", "Library/Caches/Yarn:s+:300"}
            << qint64(1000) << "Xoá vĩnh viễn 2 mục (~1 MB)?" << safeText << permanent;
        // The trash is a safe finding, which makes this permanent. The text is the general one,
        // because the trash wording belongs to the trash-only page and that flag is off here.
        QTest::newRow("needs review holding the trash")
            << int(Level::caution) << false << QStringList{".Trash:s+:500"} << qint64(500)
            << "Xoá vĩnh viễn “~/.Trash” (~512 KB)?" << safeText << permanent;
        // One safe finding is enough for the permanent wording, even though Downloads alone would
        // be moved to the trash.
        QTest::newRow("recreatable holding a finding to weigh")
            << int(Level::safe) << false << QStringList{"Library/Caches/Yarn:s+:300", "Downloads:c+:700"}
            << qint64(1000) << "Xoá vĩnh viễn 2 mục (~1 MB)?" << safeText << permanent;
    }
    void confirmWording() {
        QFETCH(int, level);
        QFETCH(bool, trashOnly);
        QFETCH(QStringList, list);
        QFETCH(qint64, selectedKB);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, button);
        const ConfirmWording w = ::confirmWording(Level(level), trashOnly, findings(list), selectedKB);
        QCOMPARE(w.title, title);
        QCOMPARE(w.description, description);
        QCOMPARE(QStringList({w.button, w.icon, colorName(w.color)}).join('|'), button);
        // The expected flag is read from the button's first word, so rewording the permanent
        // button also means adapting this check.
        QCOMPARE(w.permanent, button.startsWith(QStringLiteral("Xoá")));
    }

    // Largest first, equal sizes in the model's order.
    void confirmList() {
        // The 9s come first as b, d and then the 5s as a, c. Level plays no part in the order.
        const QList<Item> list = confirmItems(findings({"a:c+:5", "b:s+:9", "c:s+:5", "d:c+:9"}));
        QCOMPARE(rels(list), (QStringList{"b", "d", "a", "c"}));
    }

    // ---- result ----

    void reportLines_data() {
        // The columns mirror the fields of CleanResult that are set below, and each line is packed
        // as icon, colour and text.
        QTest::addColumn<qint64>("doneKB");
        QTest::addColumn<qint64>("trashedKB");
        QTest::addColumn<int>("busy");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<QStringList>("lines");  // "icon|colour|text"
        const QString ok = QStringLiteral("checkmark.circle.fill|green|");
        // This line appears only when nothing was emptied, moved, skipped or failed. The last two
        // rows show that a failure or a skip alone suppresses it.
        QTest::newRow("nothing done") << qint64(0) << qint64(0) << 0 << QStringList{}
                                      << QStringList{"minus.circle.fill|gray|Không có mục nào được xử lý."};
        QTest::newRow("emptied for good") << qint64(1'500'000) << qint64(0) << 0 << QStringList{}
                                          << QStringList{ok + "Đã xoá vĩnh viễn ~1.54 GB (đo lại sau khi xoá)."};
        // The order is fixed: emptied, moved, skipped, failed. The last line ends in a colon
        // because the failures themselves follow from failureLines().
        QTest::newRow("all kinds")
            << qint64(61'000) << qint64(700) << 2 << QStringList{"~/a — bị khoá"}
            << QStringList{ok + "Đã xoá vĩnh viễn ~62 MB (đo lại sau khi xoá).",
                           ok + "Đã chuyển vào Thùng rác ~717 KB. Chỗ chỉ được giải phóng khi dọn Thùng rác.",
                           "minus.circle.fill|yellow|Bỏ qua 2 thư mục đang được dùng.",
                           "exclamationmark.triangle.fill|yellow|1 mục chưa xử lý được:"};
        QTest::newRow("failures only: no 'nothing done'")
            << qint64(0) << qint64(0) << 0 << QStringList{"~/a — x", "~/b — y"}
            << QStringList{"exclamationmark.triangle.fill|yellow|2 mục chưa xử lý được:"};
        QTest::newRow("skipped only") << qint64(0) << qint64(0) << 1 << QStringList{}
                                      << QStringList{"minus.circle.fill|yellow|Bỏ qua 1 thư mục đang được dùng."};
    }
    void reportLines() {
        QFETCH(qint64, doneKB);
        QFETCH(qint64, trashedKB);
        QFETCH(int, busy);
        QFETCH(QStringList, failed);
        QFETCH(QStringList, lines);
        CleanResult r;
        r.doneKB = doneKB;
        r.trashedKB = trashedKB;
        r.busy = busy;
        r.failed = failed;
        QStringList got;
        for (const ReportLine& l : ::reportLines(r)) got << QStringList({l.icon, colorName(l.color), l.text}).join('|');
        QCOMPARE(got, lines);
        QStringList bullets;
        for (const QString& f : failed) bullets << QStringLiteral("• ") + f;
        // failureLines() puts a bullet before each entry and keeps the order; with no failures it
        // must return an empty list.
        QCOMPARE(failureLines(r), bullets);
    }

    void anItemMovedWithoutBlocksIsReported() {
        CleanResult r;
        // An item of zero size was still moved, so the line must appear with a size of zero. A
        // test for trashedKB above zero would not be enough to decide this.
        r.addTrashed(0);
        QStringList got;
        for (const ReportLine& l : ::reportLines(r)) got << l.text;
        QCOMPARE(got, QStringList{Vantrel::tr("Đã chuyển vào Thùng rác ~%1. Chỗ chỉ được giải phóng khi dọn Thùng rác.")
                                      .arg(fmt(0))});
    }

    void freeSpace_data() {
        // Both values are bytes, as in the disk header, and the change is after minus before.
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("line");
        const QString tail = QStringLiteral(". macOS có thể cập nhật chậm vài giây.");
        // 101.54 − 100.00 gives +1.54 GB; the plus sign is written out for gains.
        QTest::newRow("more free") << qint64(100'000'000'000) << qint64(101'540'000'000)
                                   << "Dung lượng trống: 100.00 GB → 101.54 GB (+1.54 GB)" + tail;
        // The loss is printed as U+2212 followed by the absolute amount, 1.00 GB.
        QTest::newRow("less free: the minus sign")
            << qint64(100'000'000'000) << qint64(99'000'000'000)
            << QStringLiteral("Dung lượng trống: 100.00 GB → 99.00 GB (\u22121.00 GB)") + tail;
        // No change counts as a gain of zero, so it gets a plus sign.
        QTest::newRow("no change") << qint64(5'000'000) << qint64(5'000'000)
                                   << "Dung lượng trống: 5 MB → 5 MB (+0 KB)" + tail;
    }
    void freeSpace() {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, line);
        QCOMPARE(freeSpaceLine(before, after), line);
        // QCOMPARE above leaves the test on a mismatch, so at this point line is also the text
        // freeSpaceLine() returned.
        QVERIFY(!line.contains(QLatin1Char('-')));  // never a hyphen for the change
    }

    void removing() {
        // Only the last part of the path is shown, and a leading dot as in .Trash is kept.
        QCOMPARE(removingLine(home() + QStringLiteral("/Library/Caches/Yarn")), QStringLiteral("Đang xoá Yarn…"));
        QCOMPARE(removingLine(home() + QStringLiteral("/.Trash")), QStringLiteral("Đang xoá .Trash…"));
        // With no current path the name is left out, but the line still reads as work in progress.
        QCOMPARE(removingLine(std::nullopt), QStringLiteral("Đang xoá …"));
    }
};

// These tests need no windows, so a core application is enough. The moc include has to follow
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(SimpleTextsTest)
#include "tst_simpletexts.moc"

#include "engine/RowsNote.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"

#include <QtTest>

using namespace vantrel;

// Why a list's rows add up to another figure than its total: rows inside rows of the
// list, and locations inside them that another list counts.
class RowsNoteTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void initTestCase() { env = std::make_unique<EnvScope>(); }

    void notes_data() {
        QTest::addColumn<QStringList>("rows");    // the list's findings, "<path>:<code>:<kb>"
        QTest::addColumn<QStringList>("others");  // the other lists' findings
        QTest::addColumn<qint64>("total");        // KB
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("keptCounted");  // the total counts findings that may not be removed
        const QString nested = QStringLiteral("Các dòng cộng lại %1; phần nằm trong nhau không tính hai lần");
        const QString elsewhere = QStringLiteral("Tổng không gồm phần tính ở nhóm khác: %1");
        QTest::newRow("one row") << QStringList{"a:s:500"} << QStringList{} << qint64(500) << QString() << true;
        QTest::newRow("rows add up") << QStringList{"a:s:300", "b:s:200"} << QStringList{} << qint64(500) << QString()
                                     << true;
        QTest::newRow("a row inside another")
            << QStringList{"a:s:300", "a/b:s:200"} << QStringList{} << qint64(300) << nested.arg("512 KB") << true;
        QTest::newRow("one location twice")
            << QStringList{"a:s:300", "a:s:300"} << QStringList{} << qint64(300) << nested.arg("614 KB") << true;
        QTest::newRow("a difference too small to read")
            << QStringList{"a:s:1000000", "b:s:1"} << QStringList{} << qint64(1'000'000) << QString() << true;
        QTest::newRow("gigabytes") << QStringList{"a:s:3000000", "a/b:s:1000000"} << QStringList{} << qint64(3'000'000)
                                   << nested.arg("4.10 GB") << true;
        // The shared cache folder is one kind of finding, the program caches inside it
        // another: its only row is larger than its total.
        QTest::newRow("the only row holds another list's locations")
            << QStringList{".cache:s:2000000"} << QStringList{".cache/uv:s:127000", ".cache/yarn:s:3000"}
            << qint64(1'870'000) << elsewhere.arg("~/.cache/uv (130 MB), ~/.cache/yarn (3 MB)") << true;
        // Only the outermost of them: the deeper one is part of its size.
        QTest::newRow("nested locations of another list")
            << QStringList{".config:n:900000"}
            << QStringList{".config/Code:c:400000", ".config/Code/CachedData:s:300000"} << qint64(500'000)
            << elsewhere.arg("~/.config/Code (410 MB)") << true;
        // A location beside the rows, or one whose name only starts like a row's, is not
        // inside it.
        QTest::newRow("beside the rows") << QStringList{"a:s:300", "a/x:s:100"} << QStringList{"b:s:100", "ab:s:50"}
                                         << qint64(300) << nested.arg("410 KB") << true;
        QTest::newRow("both reasons") << QStringList{".cache:s:2000000", ".cache/thumbnails:s:500000"}
                                      << QStringList{".cache/uv:s:100000"} << qint64(1'900'000)
                                      << nested.arg("2.56 GB") + "\n" + elsewhere.arg("~/.cache/uv (102 MB)") << true;
        // The recreatable size leaves out a kept finding, and so does the rows' sum; a kept
        // row inside another is one of the list's rows, not another list's location.
        QTest::newRow("kept row left out")
            << QStringList{"a:s:300", "b:sL:200"} << QStringList{} << qint64(300) << QString() << false;
        QTest::newRow("kept row inside a row")
            << QStringList{".cache:s:2000000", ".cache/kept:sL:50000"} << QStringList{".cache/uv:s:127000"}
            << qint64(1'823'000) << elsewhere.arg("~/.cache/uv (130 MB)") << false;
    }

    void notes() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, others);
        QFETCH(qint64, total);
        QFETCH(QString, note);
        QFETCH(bool, keptCounted);
        const QList<Item> listed = findings(rows);
        QCOMPARE(rowsNote(listed, listed + findings(others), total, keptCounted), note);
    }
};

QTEST_MAIN(RowsNoteTest)
#include "tst_rowsnote.moc"

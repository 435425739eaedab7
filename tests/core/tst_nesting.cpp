/*
 * Checks the path functions isInside, isAtOrInside, nonNested and exclusiveSizes. Tables with
 * hand-written answers come first. A random test then compares nonNested and exclusiveSizes with
 * slow pairwise versions kept in this file. Those versions are themselves built on isInside, so a
 * wrong isInside could make both sides agree on a wrong answer: only the tables would catch that.
 * When isInside changes, extend its table before relying on the random test.
 */
#include "core/Nesting.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace vantrel;

namespace {

// The definitions, one path against every other.
QSet<QString> nonNestedByDefinition(const QStringList& paths) {
    // A set, so a path listed twice comes out once.
    QSet<QString> out;
    for (const QString& p : paths) {
        bool nested = false;
        // Equal text is skipped, so a second copy of p in the list does not count as a folder
        // around it.
        for (const QString& q : paths) nested = nested || (q != p && isInside(p, q));
        if (!nested) out.insert(p);
    }
    return out;
}

// Takes from each path the sizes of the outermost paths inside it. A size already covers
// everything deeper, so subtracting every path inside would count the deeper ones twice.
QHash<QString, qint64> exclusiveByDefinition(const QHash<QString, qint64>& sizes) {
    QHash<QString, qint64> out;
    for (auto it = sizes.begin(); it != sizes.end(); ++it) {
        QStringList inside;
        for (auto other = sizes.begin(); other != sizes.end(); ++other)
            if (isInside(other.key(), it.key())) inside << other.key();
        // For /h/a = 100 holding x = 30, x/y = 20 and z = 90, the outermost are x and z, so inner
        // is 30 + 90 = 120 and y is left to x.
        qint64 inner = 0;
        for (const QString& d : nonNestedByDefinition(inside)) inner += sizes.value(d);
        // What lies inside can add up to more than the folder's own figure: 100 - 120 gives 0, not
        // -20.
        out.insert(it.key(), std::max<qint64>(0, it.value() - inner));
    }
    return out;
}

}  // namespace

// Which paths lie inside others, and sizes without what lies inside: whole components,
// whatever the characters next to "/" sort as.
class NestingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The one inside test, on text and on bytes alike.
    void inside_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("atOrInside");
        QTest::newRow("a child") << "/h/a/b" << "/h/a" << true << true;
        QTest::newRow("deeper") << "/h/a/b/c" << "/h/a" << true << true;
        QTest::newRow("the folder itself") << "/h/a" << "/h/a" << false << true;
        QTest::newRow("a name that only starts the same") << "/h/ab" << "/h/a" << false << false;
        // A space sorts before "/", so in a sorted list this path stands between /h/a and its
        // children without belonging to them.
        QTest::newRow("a sibling sorting before /") << "/h/a b/c" << "/h/a" << false << false;
        QTest::newRow("the parent") << "/h" << "/h/a" << false << false;
        // The slash on the path is not stripped first: "/h/a/" counts as lying inside "/h/a",
        // which the trailing slash row of nonNested relies on.
        QTest::newRow("a path with a trailing slash") << "/h/a/" << "/h/a" << true << true;
        // A slash on the folder, by contrast, makes no difference.
        QTest::newRow("a folder with a trailing slash") << "/h/a/b" << "/h/a/" << true << true;
        QTest::newRow("the root holds a path") << "/h" << "/" << true << true;
        QTest::newRow("the root itself") << "/" << "/" << false << true;
        QTest::newRow("the root holds no relative path") << "h" << "/" << false << false;
        // For "/h" an empty folder answers as "/" does.
        QTest::newRow("an empty folder holds absolute paths") << "/h" << "" << true << true;
        QTest::newRow("a relative path") << "h/a" << "h" << true << true;
        QTest::newRow("non-ASCII names") << "/h/\u00c4/b" << "/h/\u00c4" << true << true;
    }
    void inside() {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QFETCH(bool, atOrInside);
        QCOMPARE(isInside(path, folder), inside);
        QCOMPARE(isAtOrInside(path, folder), atOrInside);
        // In UTF-8 the Ä takes two bytes but in a QString one unit, so the byte overload has to
        // reach the same answer over different lengths.
        QCOMPARE(isInside(path.toUtf8(), folder.toUtf8()), inside);
        QCOMPARE(isAtOrInside(path.toUtf8(), folder.toUtf8()), atOrInside);
    }

    void nonNested_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("outer");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("a child") << QStringList{"/h/a/b", "/h/a"} << QStringList{"/h/a"};
        QTest::newRow("a name that only starts the same")
            << QStringList{"/h/ab", "/h/a"} << QStringList{"/h/a", "/h/ab"};
        // " " and "-" sort before "/" in plain text order.
        QTest::newRow("siblings sorting between a folder and its child")
            << QStringList{"/h/a/x", "/h/a b", "/h/a-c", "/h/a", "/h/a b/y"} << QStringList{"/h/a", "/h/a b", "/h/a-c"};
        // If equal paths counted as inside each other, both copies of /h/a would drop out and the
        // result would be empty.
        QTest::newRow("duplicates do not hide each other")
            << QStringList{"/h/a", "/h/a", "/h/a/b"} << QStringList{"/h/a"};
        QTest::newRow("deep chain") << QStringList{"/h/a/b/c/d", "/h/a/b", "/h/a/b/c", "/h/z"}
                                    << QStringList{"/h/a/b", "/h/z"};
        QTest::newRow("trailing slash") << QStringList{"/h/a/", "/h/a", "/h/a/b"} << QStringList{"/h/a"};
        QTest::newRow("the root") << QStringList{"/h/a", "/", "/h"} << QStringList{"/"};
    }
    void nonNested() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, outer);
        // Compared as sets, so the order of a row's answer means nothing.
        const QSet<QString> expected(outer.begin(), outer.end());
        // The leading :: is needed because this test method has the same name and would hide the
        // function.
        QCOMPARE(::nonNested(paths), expected);
        // Holds the slow version to the same hand-written answers, as randomTrees uses it as the
        // reference.
        QCOMPARE(nonNestedByDefinition(paths), expected);
    }

    void exclusive() {
        const QHash<QString, qint64> sizes{{"/h/a", 100},    {"/h/a b", 7},  {"/h/a/x", 30},
                                           {"/h/a/x/y", 20}, {"/h/a/z", 90}, {"/h/b", 5}};
        // /h/a loses x and z, 100 - 120, and stops at 0; x loses y, 30 - 20 = 10. "/h/a b" keeps
        // its 7 and takes nothing from /h/a.
        const QHash<QString, qint64> expected{{"/h/a", 0},      {"/h/a b", 7},  {"/h/a/x", 10},
                                              {"/h/a/x/y", 20}, {"/h/a/z", 90}, {"/h/b", 5}};
        QCOMPARE(exclusiveSizes(sizes), expected);
    }

    // Random trees of short names, with characters around "/" in the order: the same
    // answers as the definitions.
    void randomTrees() {
        // A fixed seed gives the same trees on every run, so a failure can be repeated.
        QRandomGenerator random(1234);
        // "b/c" adds two components in one step, so a path can appear whose parent was not drawn
        // as such.
        const QStringList names{"a", "b", "a b", "a-b", "a.b", "ab", "a~", "Ä", "b/c"};
        for (int round = 0; round < 200; ++round) {
            QStringList paths;
            QHash<QString, qint64> sizes;
            // 1 to 25 paths; the empty list is covered by the table above.
            const int count = 1 + random.bounded(25);
            for (int i = 0; i < count; ++i) {
                QString p = QStringLiteral("/h");
                for (int depth = 1 + random.bounded(4); depth > 0; --depth)
                    p += QLatin1Char('/') + names[random.bounded(int(names.size()))];
                paths << p;
                // Sizes from 0 to 999 are drawn without regard to nesting, so a child is often
                // larger than its folder and the stop at 0 is exercised. A path drawn twice keeps
                // its last size here but stays twice in paths.
                sizes.insert(p, random.bounded(1000));
            }
            QCOMPARE(::nonNested(paths), nonNestedByDefinition(paths));
            QCOMPARE(exclusiveSizes(sizes), exclusiveByDefinition(sizes));
        }
    }
};

QTEST_GUILESS_MAIN(NestingTest)
#include "tst_nesting.moc"

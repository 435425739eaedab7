/*
 * Runs one table of names and app lists through matchesInstalled and through InstalledNames, and
 * holds both to the same expected answer, so a change to the matching rules has to be made in
 * both.
 */
#include "engine/ScanProbes.h"

#include <QtTest>

using namespace vantrel;

// The name match against the installed applications, and its prepared form that the
// leftover search uses: both give the same answer on every case.
class InstalledNamesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAnswers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("apps");
        QTest::addColumn<bool>("matches");
        const QStringList apps{QStringLiteral("google chrome"), QStringLiteral("zotero"), QStringLiteral("vlc"),
                               QStringLiteral("tool")};
        QTest::newRow("word of an app") << "Google" << apps << true;
        QTest::newRow("dash becomes dot") << "com.zotero-helper" << apps << true;
        // An app name may sit inside a longer word: vlc is found in myvlcdata, though alone, as in
        // the next row, it is too short to count.
        QTest::newRow("holds an app name") << "myvlcdata.thing" << apps << true;
        QTest::newRow("short words only") << "vlc" << apps << false;  // no word longer than 3
        // Desktop and beta are long enough to count but too common to tell one application from
        // another, so they are passed over.
        QTest::newRow("stop words only") << "com.app.desktop.beta" << apps << false;
        QTest::newRow("no match") << "OrphanData" << apps << false;
        QTest::newRow("case") << "ZOTERO" << apps << true;
        QTest::newRow("app holds a word") << "chrome-beta" << apps << true;
        // The name splits into tool, box and data; tool has four letters and equals an app.
        QTest::newRow("space becomes dot") << "Tool Box Data" << apps << true;
        QTest::newRow("no apps") << "Something" << QStringList{} << false;
        QTest::newRow("empty app name") << "Something" << QStringList{QString()} << true;
        QTest::newRow("empty app, no word") << "abc" << QStringList{QString()} << false;
        QTest::newRow("line feed in an app") << "Thing" << QStringList{QStringLiteral("a\nthing")} << true;
    }
    void sameAnswers() {
        QFETCH(QString, name);
        QFETCH(QStringList, apps);
        QFETCH(bool, matches);
        QCOMPARE(matchesInstalled(name, apps), matches);
        QCOMPARE(InstalledNames(apps).matches(name), matches);
    }
};

QTEST_GUILESS_MAIN(InstalledNamesTest)
#include "tst_installednames.moc"

/*
 * Checks which page the free function pageForLinks picks for a list of links. Qt Test fills the
 * table from the _data slot, then runs the slot of the same name once per row. A matching scheme
 * gives the page its host names, or the overview page when the host names none; a first link with
 * another scheme, or an empty list, gives no page.
 */
#include "shell/Links.h"

#include <QtTest>

using namespace vantrel;

// Qt Test keeps column values by metatype, so addColumn and QFETCH need this declaration.
Q_DECLARE_METATYPE(std::optional<Page>)

class LinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scheme and host are compared exactly as written; only the first link counts.
    void pageForLinks_data() {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<std::optional<Page>>("page");  // none: nothing happens
        // Has the column's exact type; a bare std::nullopt would not match it.
        const std::optional<Page> none;
        QTest::newRow("clean") << QStringList{"vantrel://clean"} << std::optional(Page::clean);
        QTest::newRow("overview") << QStringList{"vantrel://overview"} << std::optional(Page::overview);
        QTest::newRow("every case name") << QStringList{"vantrel://basket/x?y#z"} << std::optional(Page::basket);
        QTest::newRow("simple") << QStringList{"vantrel://simple"} << std::optional(Page::simple);
        QTest::newRow("port and user ignored") << QStringList{"vantrel://me@dupes:80"} << std::optional(Page::dupes);
        // %65 is the letter e, so the host decodes to clean.
        QTest::newRow("percent-encoded host") << QStringList{"vantrel://cl%65an"} << std::optional(Page::clean);
        QTest::newRow("unknown host") << QStringList{"vantrel://nowhere"} << std::optional(Page::overview);
        QTest::newRow("host in capitals") << QStringList{"vantrel://CLEAN"} << std::optional(Page::overview);
        QTest::newRow("Vietnamese title is no host")
            << QStringList{"vantrel://Tệp lớn"} << std::optional(Page::overview);
        // Without the two slashes, clean is a path and the host is empty.
        QTest::newRow("no host") << QStringList{"vantrel:clean"} << std::optional(Page::overview);
        QTest::newRow("empty host") << QStringList{"vantrel://"} << std::optional(Page::overview);
        QTest::newRow("empty host with path") << QStringList{"vantrel:///clean"} << std::optional(Page::overview);
        QTest::newRow("scheme in capitals") << QStringList{"VANTREL://clean"} << none;
        QTest::newRow("scheme mixed case") << QStringList{"Vantrel://clean"} << none;
        QTest::newRow("other scheme") << QStringList{"https://clean"} << none;
        QTest::newRow("similar scheme") << QStringList{"vantrelx://clean"} << none;
        QTest::newRow("no scheme") << QStringList{"clean"} << none;
        QTest::newRow("a path") << QStringList{"/home/me/vantrel://clean"} << none;
        QTest::newRow("empty list") << QStringList{} << none;
        QTest::newRow("first of two") << QStringList{"vantrel://large", "vantrel://clean"}
                                      << std::optional(Page::large);
        QTest::newRow("first is foreign") << QStringList{"https://x", "vantrel://clean"} << none;
    }
    void pageForLinks() {
        QFETCH(QStringList, links);
        QFETCH(std::optional<Page>, page);
        // The leading :: reaches the free function; the plain name would mean this slot.
        QCOMPARE(::pageForLinks(links), page);
    }
};

QTEST_GUILESS_MAIN(LinksTest)
#include "tst_links.moc"

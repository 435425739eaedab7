#include "fixtures/FolderChain.h"
#include "fixtures/RawNames.h"
#include "platform/desktop/ThemeIconFiles.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

using namespace vantrel;

namespace {

// Makes what a row adds to the icon folder `icons`; `outside` is a folder beside it.
using Plant = std::function<bool(const QString& icons, const QString& outside)>;

bool plantFile(const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path())) return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("icon") == 4;
}

QStringList inOrder(QStringList paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

Q_DECLARE_METATYPE(Plant)

class ThemeIconFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only regular files named exactly after the icon are its files, wherever they lie in
    // the icon folder; nothing reached through a link, nothing hidden, and no path whose
    // text names another file than the one found. Every row also holds the icon's own file
    // at hicolor/48x48/apps/tool.png, which must be found.
    void findsOnlyTheIconsOwnFiles_data() {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QStringList>("alsoFound");  // below the icon folder, besides tool.png
        QTest::addColumn<bool>("ownFound");
        QTest::newRow("every suffix of an icon")
            << Plant([](const QString& icons, const QString&) {
                   return plantFile(icons + "/hicolor/scalable/apps/tool.svg") &&
                          plantFile(icons + "/hicolor/scalable/apps/tool.svgz") &&
                          plantFile(icons + "/hicolor/32x32/apps/tool.xpm") && plantFile(icons + "/Theme/tool.png");
               })
            << QStringList{"/Theme/tool.png", "/hicolor/32x32/apps/tool.xpm", "/hicolor/scalable/apps/tool.svg",
                           "/hicolor/scalable/apps/tool.svgz"}
            << true;
        QTest::newRow("other names and another case") << Plant([](const QString& icons, const QString&) {
            const QString apps = icons + "/hicolor/48x48/apps/";
            return plantFile(apps + "Tool.png") && plantFile(apps + "tool.PNG") && plantFile(apps + "toolbox.png") &&
                   plantFile(apps + "tool.png.old") && plantFile(apps + "tool.jpg") && plantFile(apps + "tool") &&
                   plantFile(apps + "mytool.svg");
        }) << QStringList() << true;
        QTest::newRow("a link to a folder outside the icon folder")
            << Plant([](const QString& icons, const QString& outside) {
                   return plantFile(outside + "/apps/tool.png") && QFile::link(outside, icons + "/hicolor/64x64");
               })
            << QStringList() << true;
        QTest::newRow("a link named after the icon") << Plant([](const QString& icons, const QString& outside) {
            return plantFile(outside + "/tool.png") && QFile::link(outside + "/tool.png", icons + "/hicolor/tool.svg");
        }) << QStringList() << true;
        QTest::newRow("a pipe named after the icon") << Plant([](const QString& icons, const QString&) {
            return ::mkfifo(QFile::encodeName(icons + "/hicolor/tool.svg").constData(), 0644) == 0;
        }) << QStringList() << true;
        QTest::newRow("a folder named after the icon") << Plant([](const QString& icons, const QString&) {
            return plantFile(icons + "/hicolor/tool.svg/tool.xpm");
        }) << QStringList{"/hicolor/tool.svg/tool.xpm"} << true;
        QTest::newRow("a hidden folder") << Plant([](const QString& icons, const QString&) {
            return plantFile(icons + "/.cache/tool.png") && plantFile(icons + "/hicolor/.old/tool.png");
        }) << QStringList() << true;
        // The folder that is not text decodes to the look-alike's name: its icon would be
        // named by the look-alike's path, a second time.
        QTest::newRow("a folder whose name is not text") << Plant([](const QString& icons, const QString&) {
            const LookAlikeNames names = lookAlikeNames("size-");
            const QByteArray hicolor = QFile::encodeName(icons + "/hicolor/");
            return makeFolderAt(hicolor + names.undecodable) &&
                   writeFileAt(hicolor + names.undecodable + "/tool.png", 4) &&
                   makeFolderAt(hicolor + names.lookAlike) && writeFileAt(hicolor + names.lookAlike + "/tool.png", 4);
        }) << QStringList{"/hicolor/size-\uFFFD/tool.png"}
                                                         << true;
        QTest::newRow("the icon folder is a link") << Plant([](const QString& icons, const QString& outside) {
            return QDir(icons).rename(icons, outside + "/icons") && QFile::link(outside + "/icons", icons);
        }) << QStringList() << false;
    }
    void findsOnlyTheIconsOwnFiles() {
        QFETCH(Plant, plant);
        QFETCH(QStringList, alsoFound);
        QFETCH(bool, ownFound);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const DeleteTreeOnExit rawNames(dir.path());
        const QString icons = dir.path() + "/icons";
        const QString outside = dir.path() + "/outside";
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(plantFile(icons + "/hicolor/48x48/apps/tool.png"));
        QVERIFY(plantFile(icons + "/hicolor/48x48/apps/other.png"));
        QVERIFY(plant(icons, outside));
        QStringList expected;
        if (ownFound) expected << icons + "/hicolor/48x48/apps/tool.png";
        for (const QString& rel : alsoFound) expected << icons + rel;
        QCOMPARE(inOrder(platform::themeIconFiles(icons, "tool")), inOrder(expected));
    }

    // At most so many entries are read in all (here the icon folder's two, then "a"'s ten,
    // then "b"'s one); the search ends with what it found by then.
    void readsNoMoreEntriesThanItsBound_data() {
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("found");
        QTest::newRow("room for every entry") << 13 << true;
        QTest::newRow("one entry short") << 12 << false;
        QTest::newRow("none") << 0 << false;
    }
    void readsNoMoreEntriesThanItsBound() {
        QFETCH(int, bound);
        QFETCH(bool, found);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString icons = dir.path() + "/icons";
        for (int i = 0; i < 10; ++i) QVERIFY(plantFile(icons + QStringLiteral("/a/file%1.png").arg(i)));
        QVERIFY(plantFile(icons + "/b/tool.png"));
        QCOMPARE(platform::themeIconFiles(icons, "tool", bound),
                 found ? QStringList{icons + "/b/tool.png"} : QStringList());
    }

    // A chain of folders deeper than the descriptors a process may hold is searched to its
    // deepest folder.
    void searchesAChainOfAnyDepth() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto leftovers = qScopeGuard([&] { removeFolderChain(dir.path(), "d"); });
        QVERIFY(makeFolderChain(dir.path(), 400, "d", "tool.png"));
        QString expected = dir.path();
        for (int i = 0; i < 400; ++i) expected += "/d";
        expected += "/tool.png";
        QStringList got;
        {
            LowerOpenFileLimit limit(256);
            QVERIFY(limit.isValid());
            got = platform::themeIconFiles(dir.path(), "tool");
        }
        QCOMPARE(got, QStringList{expected});
    }
};

QTEST_GUILESS_MAIN(ThemeIconFilesTest)
#include "tst_themeiconfiles.moc"

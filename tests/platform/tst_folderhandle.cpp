/*
 * Checks that folders are opened without going through symbolic links, and where a link is still
 * allowed. A folder opened is told by its inode number, compared with that of the path expected on
 * disk; a refusal is told by its error number. Each test works on a small tree that init() builds
 * and cleanup() drops. One table drives both ways of walking below an open base, and the other
 * tests go through absolute paths, a given top folder, or a single entry and its parent.
 */
#include "fixtures/EnvScope.h"
#include "platform/files/FolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cerrno>
#include <memory>

using namespace vantrel;
using platform::FolderUse;
using platform::Walk;

// Needed for a Walk to be a table column, since Qt Test stores and fetches cells by meta type.
Q_DECLARE_METATYPE(platform::Walk)

namespace {

// Uses lstat, so a link as the last name gives its own inode, not its target's. Failure gives 0
// here and in the overload below, so the tests check for an error before they compare.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Asks the open descriptor itself, so the answer is the folder really held, whatever path led
// there.
ino_t inodeOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_ino : 0;
}

// The error number of an attempt to open, 0 when it opened: never read from an empty error.
int errorOf(const platform::OpenedFolder& out) { return out.error ? out.error->posixCode : 0; }

}  // namespace

// Qt Test calls init() and cleanup() around every data row too, so each of the 20 rows of
// openFolderBelow gets its own tree.
class FolderHandleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QString outside;  // a folder in no trusted folder

private Q_SLOTS:
    // home/a/b/c, home/a/link -> home/a/b, home/a/file; outside/real/d, outside/link -> outside/real
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        env->mkdir(QStringLiteral("a/b/c"));
        env->write(QStringLiteral("a/file"), 1);
        // The target comes first, the new link second. Following a/link/c would reach the real
        // a/b/c, so a refusal there is due to the link, not to a missing folder.
        QVERIFY(QFile::link(env->home() + QStringLiteral("/a/b"), env->home() + QStringLiteral("/a/link")));
        outside = env->root() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/real/d")));
        QVERIFY(QFile::link(outside + QStringLiteral("/real"), outside + QStringLiteral("/link")));
    }
    // Without the reset, the next init() would build its new EnvScope while the old one still
    // existed.
    void cleanup() { env.reset(); }

    // Both ways of walking give the same answers.
    void openFolderBelow_data() {
        QTest::addColumn<Walk>("walk");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");  // 0: opened
        for (const auto& way : {std::pair{Walk::oneCall, "one call"}, std::pair{Walk::stepByStep, "steps"}}) {
            const Walk walk = way.first;
            const char* name = way.second;
            // The return type must be written out: a deduced one would return QTestData by value,
            // and it cannot be copied.
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s, %s", name, what); };
            row("real folders") << walk << "a/b/c" << 0;
            row("empty names mean nothing") << walk << "a//b/" << 0;
            row("the base itself") << walk << "" << 0;
            row("link on the way") << walk << "a/link/c" << ELOOP;
            // With no name after it, the link is simply not a folder and gives the same ENOTDIR as
            // a file; ELOOP is for a link that has to be passed through.
            row("link at the end") << walk << "a/link" << ENOTDIR;
            row("file on the way") << walk << "a/file/c" << ENOTDIR;
            row("file at the end") << walk << "a/file" << ENOTDIR;
            row("missing") << walk << "a/none/c" << ENOENT;
            // Resolved, this would still end at a, inside the base: the name ".." itself is
            // refused, not where it leads.
            row("dot dot") << walk << "a/../a" << EINVAL;
            row("dot") << walk << "a/./b" << EINVAL;
        }
    }
    void openFolderBelow() {
        QFETCH(Walk, walk);
        QFETCH(QString, relative);
        QFETCH(int, error);
        const int base = ::open(QFile::encodeName(env->home()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(base >= 0);
        const platform::FolderHandle baseHandle(base);
        // A label that is no real path, so the check below proves that errors carry the text
        // passed in.
        const QString shown = QStringLiteral("shown");
        const auto out = platform::openFolderBelow(base, QFile::encodeName(relative), FolderUse::list, shown, walk);
        if (error) {
            QVERIFY(out.error);
            QCOMPARE(out.error->posixCode, error);
            QCOMPARE(out.error->path, shown);
            QVERIFY(!out.folder.isOpen());
        } else {
            QVERIFY2(!out.error, out.error ? qPrintable(out.error->description) : "");
            // cleanPath gives the plain spelling to compare with: "a//b/" becomes home/a/b and ""
            // becomes home itself.
            QCOMPARE(inodeOf(out.folder.fd()), inodeOf(QDir::cleanPath(env->home() + QLatin1Char('/') + relative)));
        }
    }

    // The trusted folder itself is taken as named, a link in its own path included; below
    // it nothing is followed.
    void trustedFolderTakenAsNamed() {
        const QString linkedHome = env->root() + QStringLiteral("/home-link");
        QVERIFY(QFile::link(env->home(), linkedHome));
        qputenv("VANTREL_HOME", QFile::encodeName(linkedHome));
        const auto through = platform::openFolder(linkedHome + QStringLiteral("/a/b/c"));
        const auto behindLink = platform::openFolder(linkedHome + QStringLiteral("/a/link/c"));
        // Set back before the first check, because a failing QVERIFY returns at once and would
        // skip it.
        qputenv("VANTREL_HOME", QFile::encodeName(env->home()));
        QVERIFY(!through.error);
        QCOMPARE(inodeOf(through.folder.fd()), inodeOf(env->home() + QStringLiteral("/a/b/c")));
        QVERIFY(behindLink.error);
        QCOMPARE(behindLink.error->posixCode, ELOOP);
    }

    // A trash folder's top is taken as named; below it nothing is followed, and nothing
    // outside it is reached from it.
    void openFromTop() {
        const QString top = env->root() + QStringLiteral("/top-link");
        QVERIFY(QFile::link(env->home() + QStringLiteral("/a"), top));
        const auto below = platform::openFolderFrom(top, top + QStringLiteral("/b/c"));
        QVERIFY(!below.error);
        QCOMPARE(inodeOf(below.folder.fd()), inodeOf(env->home() + QStringLiteral("/a/b/c")));
        QVERIFY(!platform::openFolderFrom(top, top).error);
        QCOMPARE(errorOf(platform::openFolderFrom(top, top + QStringLiteral("/link/c"))), ELOOP);
        // This is the same folder as top/b, which would open; it is refused because its path does
        // not start with top.
        QCOMPARE(errorOf(platform::openFolderFrom(top, env->home() + QStringLiteral("/a/b"))), EINVAL);
        // The path begins with the same characters, but "top-linkx" is another name: the match has
        // to end at a slash.
        QCOMPARE(errorOf(platform::openFolderFrom(top, top + QStringLiteral("x/b"))), EINVAL);
    }

    // A folder whose name only starts with a trusted folder's name is not inside it: it is
    // walked from "/", and a link in its own path is refused, never taken as named.
    void siblingOfATrustedFolderIsNotTrusted() {
        const QString sibling = env->home() + QStringLiteral("x");
        QVERIFY(QDir().mkpath(sibling + QStringLiteral("/a/b")));
        const auto opened = platform::openFolder(sibling + QStringLiteral("/a/b"));
        QVERIFY2(!opened.error, opened.error ? qPrintable(opened.error->description) : "");
        QCOMPARE(inodeOf(opened.folder.fd()), inodeOf(sibling + QStringLiteral("/a/b")));
        // Makes sure the two a/b folders differ, otherwise the comparison above could not tell
        // which one was opened.
        QVERIFY(inodeOf(sibling + QStringLiteral("/a/b")) != inodeOf(env->home() + QStringLiteral("/a/b")));
        QVERIFY(QFile::link(sibling + QStringLiteral("/a"), sibling + QStringLiteral("/link")));
        QCOMPARE(errorOf(platform::openFolder(sibling + QStringLiteral("/link/b"))), ELOOP);
    }

    // A path in no trusted folder is walked from "/" without following any link.
    void untrustedPathWalkedFromRoot() {
        // Opens only while the path of env->root() holds no link either, since the walk starts at
        // "/".
        const auto real = platform::openFolder(outside + QStringLiteral("/real/d"));
        QVERIFY(!real.error);
        QCOMPARE(inodeOf(real.folder.fd()), inodeOf(outside + QStringLiteral("/real/d")));
        const auto behindLink = platform::openFolder(outside + QStringLiteral("/link/d"));
        QVERIFY(behindLink.error);
        QCOMPARE(behindLink.error->posixCode, ELOOP);
        QCOMPARE(errorOf(platform::openFolder(QStringLiteral("relative/path"))), EINVAL);
    }

    // An entry is examined on its folder's handle, a link described, never followed.
    void reachEntry() {
        const auto folder = platform::reachEntry(env->home() + QStringLiteral("/a/b"));
        QVERIFY(!folder.error && folder.facts && folder.facts->isDirectory());
        QCOMPARE(folder.name, QByteArray("b"));
        // The handle is on the folder that holds the entry, so parent and name together lead to
        // it.
        QCOMPARE(inodeOf(folder.parent.fd()), inodeOf(env->home() + QStringLiteral("/a")));

        const auto link = platform::reachEntry(env->home() + QStringLiteral("/a/link"));
        QVERIFY(!link.error && link.facts && link.facts->isLink());

        const auto behindLink = platform::reachEntry(env->home() + QStringLiteral("/a/link/c"));
        // Here the way to the parent is refused, so there is no handle to examine an entry on.
        QVERIFY(behindLink.error && !behindLink.parent.isOpen());
        QCOMPARE(behindLink.error->posixCode, ELOOP);

        const auto missing = platform::reachEntry(env->home() + QStringLiteral("/a/none"));
        QVERIFY(missing.error && !missing.facts);
        QCOMPARE(missing.error->posixCode, ENOENT);
        // The error names the full path asked for, not just the last name.
        QCOMPARE(missing.error->path, env->home() + QStringLiteral("/a/none"));
    }
};

// The guiless main creates no GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(FolderHandleTest)
#include "tst_folderhandle.moc"

/*
 * Checks the texts shown after a clean-up: the summary line built by CleanResult and the reason
 * deleteFailure gives for an item that could not be removed. The reason cases build real folders,
 * files and links with chosen owners, modes and flags, then compare the returned line with an
 * expected one whose placeholders are filled in at run time. One EnvScope supplies the home and
 * root folders for the whole run, while cleanup() unlocks and deletes the case folder after each
 * row, so no row sees another's layout. Giving folders to other users requires a process with the
 * right to change ownership.
 */
#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "storage/CleanResult.h"
#include "storage/DeleteFailure.h"
#include "storage/FullDiskAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FileFlags.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cerrno>
#include <cstdio>

using namespace vantrel;

namespace {

// Falls back to the number when the user database has no entry or an empty name. Expected lines go
// through this function because the name behind an id such as 65534 differs between machines.
QString ownerName(uid_t uid) {
    // getpwuid returns storage that a later call may overwrite, so the name is copied into a
    // QString at once.
    if (const passwd* pw = ::getpwuid(uid); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(uid);
}

// Entries of a folder in the order the system lists them.
QStringList listingOrder(const QString& folder) {
    // A folder that cannot be opened gives an empty list, in which indexOf returns -1 for every
    // name.
    QStringList names;
    if (DIR* d = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* e = ::readdir(d)) {
            const QByteArray n(e->d_name);
            // The dot entries are dropped so that an index in this list equals the number of real
            // entries listed before it.
            if (n != "." && n != "..") names << QFile::decodeName(n);
        }
        ::closedir(d);
    }
    return names;
}

}  // namespace

class CleanResultTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QString base;             // the current case's folder
    QStringList lockedPaths;  // immutable items to release after each case

    // Builds one item of a case's layout. Forms:
    //   "d rel mode uid"  folder ("self" for the current user)
    //   "f rel mode uid"  empty file
    //   "i rel"           file carrying the immutable flag
    //   "l rel target"    symbolic link to base/target
    bool build(const QString& shape) {
        // Fields are split at single spaces, so a path in a layout cannot contain one. value()
        // yields an empty string for a missing field, which is what lets the shorter "i" and "l"
        // forms share this code.
        const QStringList w = shape.split(QLatin1Char(' '));
        const QString path = base + QLatin1Char('/') + w.value(1);
        const QByteArray p = QFile::encodeName(path);
        const QChar kind = w.value(0).at(0);
        // Links return before the mode and owner step: chmod follows links and would change the
        // target instead. The target does not have to exist yet.
        if (kind == QLatin1Char('l'))
            return ::symlink(QFile::encodeName(base + QLatin1Char('/') + w.value(2)).constData(), p.constData()) == 0;
        if (kind == QLatin1Char('d')) {
            // mkpath also creates missing parents and succeeds on a folder that exists. "d ext/ro
            // 0555 self" thus creates ext with the default mode and applies 0555 to ro only.
            if (!QDir().mkpath(path)) return false;
        } else if (!writeFile(path, 0)) {
            return false;
        }
        // The item is noted for release only once the flag is set, and the function returns here
        // because an immutable file would refuse the chmod and lchown below.
        if (kind == QLatin1Char('i')) {
            if (!setImmutable(path, true)) return false;
            lockedPaths << path;
            return true;
        }
        // A missing uid would read as 0, which is root, so the "d" and "f" forms need all four
        // fields.
        const uid_t uid = w.value(3) == QLatin1String("self") ? ::getuid() : w.value(3).toUInt();
        // The mode is read as octal and set with chmod, so the umask does not alter it. Layouts
        // that put a child in a folder already made 0555 need a process that bypasses permission
        // checks.
        return ::chmod(p.constData(), w.value(2).toUInt(nullptr, 8)) == 0 &&
               ::lchown(p.constData(), uid, ::getgid()) == 0;
    }

    // Fills in {base}, {fda} and {owner:UID} of an expected line.
    QString expand(QString text, bool outside) const {
        // A case inside the home folder is expected in its shortened "~/" form, one outside it as
        // the full path.
        text.replace(QStringLiteral("{base}"), outside ? base : displayPath(base));
        text.replace(QStringLiteral("{fda}"), fdaNote());
        static const QRegularExpression owner(QStringLiteral("\\{owner:(\\d+)\\}"));
        // Each pass replaces the first match and searches again, since the replacement shifts
        // later positions. "{owner:54321}" captures 54321 and becomes that account's name, or
        // "54321" if there is none.
        for (auto m = owner.match(text); m.hasMatch(); m = owner.match(text))
            text.replace(m.capturedStart(), m.capturedLength(), ownerName(m.captured(1).toUInt()));
        return text;
    }

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanupTestCase() { env.reset(); }
    void cleanup() {
        // The flags must be cleared before the folder is removed, because an immutable file cannot
        // be deleted.
        for (const QString& p : std::as_const(lockedPaths)) QVERIFY(setImmutable(p, false));
        lockedPaths.clear();
        // An empty QDir path means the current directory. Without this check, the summary rows,
        // which set no case folder, would delete the directory the test runs in.
        if (!base.isEmpty()) QDir(base).removeRecursively();
        base.clear();
    }

    void summary_data() {
        // The done and trashed amounts are in kilobytes, while the two free-space figures are in
        // bytes.
        QTest::addColumn<qint64>("doneKB");
        QTest::addColumn<qint64>("trashedKB");
        QTest::addColumn<int>("busy");
        QTest::addColumn<QStringList>("failed");
        QTest::addColumn<qint64>("freeBefore");
        QTest::addColumn<qint64>("freeAfter");
        QTest::addColumn<QString>("line");
        const QString trashed1MB =
            QStringLiteral("Đã chuyển vào Thùng rác ~1 MB (chỉ giải phóng chỗ khi dọn Thùng rác)");
        // With every figure at zero no part applies, and a sentence of its own replaces the joined
        // parts.
        QTest::newRow("nothing at all") << qint64(0) << qint64(0) << 0 << QStringList() << qint64(0) << qint64(0)
                                        << "Không có mục nào được xử lý";
        QTest::newRow("only busy") << qint64(0) << qint64(0) << 2 << QStringList() << qint64(0) << qint64(0)
                                   << "bỏ qua 2 thư mục đang được dùng";
        QTest::newRow("only a failure") << qint64(0) << qint64(0) << 0 << QStringList{"~/a — x"} << qint64(0)
                                        << qint64(0) << "1 mục lỗi: ~/a — x";
        QTest::newRow("three failures in full") << qint64(0) << qint64(0) << 0 << QStringList{"a", "b", "c"}
                                                << qint64(0) << qint64(0) << "3 mục lỗi: a; b; c";
        // At most three reasons are spelled out, followed by an ellipsis, but the count in front
        // still covers all four.
        QTest::newRow("four failures cut to three") << qint64(0) << qint64(0) << 0 << QStringList{"a", "b", "c", "d"}
                                                    << qint64(0) << qint64(0) << "4 mục lỗi: a; b; c…";
        // The change is free space after minus before: 9,995,000,000 - 10,000,000,000 = -5,000,000
        // bytes, shown as 5 MB. The sign is the Unicode minus U+2212, not a hyphen.
        QTest::newRow("deleted, free space fell")
            << qint64(2048) << qint64(0) << 0 << QStringList() << qint64(10'000'000'000) << qint64(9'995'000'000)
            << "Đã xoá vĩnh viễn ~2 MB · dung lượng trống đo được \u22125 MB "
               "(macOS có thể cập nhật chậm)";
        QTest::newRow("deleted, free space rose")
            << qint64(2048) << qint64(0) << 0 << QStringList() << qint64(1'000'000'000) << qint64(1'003'000'000)
            << "Đã xoá vĩnh viễn ~2 MB · dung lượng trống đo được +3 MB "
               "(macOS có thể cập nhật chậm)";
        // After a permanent deletion the measured part appears even when nothing changed, and a
        // zero difference takes the plus sign.
        QTest::newRow("deleted, free space unchanged")
            << qint64(1) << qint64(0) << 0 << QStringList() << qint64(7) << qint64(7)
            << "Đã xoá vĩnh viễn ~1 KB · dung lượng trống đo được +0 KB "
               "(macOS có thể cập nhật chậm)";
        // Free space rose by 5,000,000 bytes here, but the line leaves it out because nothing was
        // deleted permanently.
        QTest::newRow("trashed only: no free-space part")
            << qint64(0) << qint64(1000) << 0 << QStringList() << qint64(0) << qint64(5'000'000) << trashed1MB;
        QTest::newRow("trashed, failed and busy")
            << qint64(0) << qint64(1000) << 1 << QStringList{"x"} << qint64(0) << qint64(0)
            << trashed1MB + " · 1 mục lỗi: x · bỏ qua 1 thư mục đang được dùng";
        // Fixes the order of the parts: deleted, trashed, failed, busy, then free space (6,000,000
        // - 2,000,000 = +4 MB).
        QTest::newRow("every part in order")
            << qint64(4096) << qint64(1000) << 3 << QStringList{"a", "b", "c", "d", "e"} << qint64(2'000'000)
            << qint64(6'000'000)
            << "Đã xoá vĩnh viễn ~4 MB · " + trashed1MB +
                   " · 5 mục lỗi: a; b; c… · bỏ qua 3 thư mục đang được dùng · dung lượng trống đo được +4 MB "
                   "(macOS có thể cập nhật chậm)";
    }
    void summary() {
        QFETCH(qint64, doneKB);
        QFETCH(qint64, trashedKB);
        QFETCH(int, busy);
        QFETCH(QStringList, failed);
        QFETCH(qint64, freeBefore);
        QFETCH(qint64, freeAfter);
        QFETCH(QString, line);
        // Members are filled by position. The first two share a type, so swapping them in
        // CleanResult would still compile and mix up deleted and trashed amounts here.
        const CleanResult r{doneKB, trashedKB, busy, failed, {}};
        QCOMPARE(r.summary(freeBefore, freeAfter), line);
    }

    // A move to the Trash is said even when what moved takes no block (an empty or sparse
    // file): it is never reported as nothing done.
    void anItemMovedWithoutBlocksIsSaid() {
        CleanResult r;
        // The size stays at zero, as in the "nothing at all" row, yet the item count becomes 1 and
        // the summary has to mention the Trash.
        r.addTrashed(0);
        QCOMPARE(r.trashedItems, 1);
        QCOMPARE(r.summary(0, 0),
                 Vantrel::tr("Đã chuyển vào Thùng rác ~%1 (chỉ giải phóng chỗ khi dọn Thùng rác)").arg(fmt(0)));
    }

    void reasonLine_data() {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QString>("target");     // relative to the case folder
        QTest::addColumn<QString>("errorPath");  // the path the error names, "" for none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("outside");  // case folder outside the home folder
        QTest::addColumn<QString>("line");

        const QString theirs = QStringLiteral(", không phải tài khoản của bạn");
        // Removing an entry takes write access to the folder that holds it, so the parent is named
        // even though the target belongs to the user.
        QTest::newRow("parent owned by another user")
            << QStringList{"d other 0755 65534", "d other/target 0755 self"} << "other/target"
            << "" << EACCES << "" << false << "{base}/other — thuộc {owner:65534}" + theirs;
        QTest::newRow("owner without a name is shown by number")
            << QStringList{"d other 0755 54321", "d other/target 0755 self"} << "other/target"
            << "" << EPERM << "" << false << "{base}/other — thuộc {owner:54321}" + theirs;
        QTest::newRow("own folder 0555 under a writable parent")
            << QStringList{"d ro 0555 self"} << "ro"
            << "" << EACCES << "" << false << "{base}/ro — chỉ đọc (quyền 555)";
        // The mode is printed in octal without padding, so 0055 reads 55. The owner has no
        // permission bits at all here.
        QTest::newRow("mode without leading zeros") << QStringList{"d ro 0055 self"} << "ro"
                                                    << "" << EACCES << "" << false << "{base}/ro — chỉ đọc (quyền 55)";
        // All three folders would give a reason of their own; the nearest cause above the path
        // wins over the path and its contents.
        QTest::newRow("parent comes before the path")
            << QStringList{"d p 0555 self", "d p/q 0755 65534", "d p/q/r 0555 self"} << "p/q"
            << "" << EACCES << "" << false << "{base}/p — chỉ đọc (quyền 555)";
        QTest::newRow("the path comes before what lies inside")
            << QStringList{"d p 0755 self", "d p/q 0500 self", "d p/q/r 0755 65534"} << "p/q"
            << "" << EACCES << "" << false << "{base}/p/q — chỉ đọc (quyền 500)";
        QTest::newRow("read-only folder deep inside")
            << QStringList{"d a 0755 self", "d a/b 0755 self", "d a/b/c 0555 self"} << "a"
            << "" << EPERM << "" << false << "{base}/a/b/c — chỉ đọc (quyền 555)";
        QTest::newRow("folder of another user deep inside")
            << QStringList{"d a 0755 self", "d a/b 0755 self", "d a/b/c 0700 65534"} << "a"
            << "" << EACCES << "" << false << "{base}/a/b/c — thuộc {owner:65534}" + theirs;
        // ext/ro is read-only but can be reached from a only through the link. The walk must not
        // enter it, so no cause is found and the line ends with the full disk access note.
        QTest::newRow("links are not followed")
            << QStringList{"d a 0755 self", "d ext/ro 0555 self", "l a/link ext"} << "a"
            << "" << EACCES << "" << false << "{base}/a — {fda}";
        QTest::newRow("a link to a read-only folder says nothing")
            << QStringList{"d ro 0555 self", "l link ro"} << "link"
            << "" << EACCES << "" << false << "{base}/link — {fda}";
        // A file's own mode does not stop its removal, so 0444 must not be offered as the reason.
        QTest::newRow("a read-only file says nothing") << QStringList{"f file 0444 self"} << "file"
                                                       << "" << EACCES << "" << false << "{base}/file — {fda}";
        QTest::newRow("immutable file under writable folders")
            << QStringList{"d w 0755 self", "i w/locked"} << "w/locked"
            << "" << EPERM << "" << false << "{base}/w/locked — tệp bị khoá (immutable)";
        // When access is denied but no owner, mode or flag explains it, the full disk access note
        // is used.
        QTest::newRow("nothing found on disk") << QStringList{"d plain 0755 self"} << "plain"
                                               << "" << EACCES << "" << false << "{base}/plain — {fda}";
        QTest::newRow("missing path with access denied") << QStringList() << "gone"
                                                         << "" << EACCES << "" << false << "{base}/gone — {fda}";
        QTest::newRow("the error names another file")
            << QStringList{"d plain 0755 self"} << "plain"
            << "plain/inner.txt" << ENOENT << "No such file" << false << "{base}/plain/inner.txt — No such file";
        // When the error carries a path, the search for a cause starts from that path: other/x
        // leads to its parent, while plain is ignored.
        QTest::newRow("the named file is examined, not the given path")
            << QStringList{"d plain 0755 self", "d other 0755 65534", "d other/x 0755 self"} << "plain"
            << "other/x" << EACCES << "" << false << "{base}/other — thuộc {owner:65534}" + theirs;
        // The folder is read-only, which would explain EACCES, but EBUSY is not a permission
        // error, so the mode is not mentioned and the system's description is shown.
        QTest::newRow("other codes give the description")
            << QStringList{"d ro 0555 self"} << "ro"
            << "" << EBUSY << "Device or resource busy" << false << "{base}/ro — Device or resource busy";
        // EXDEV has a wording of its own, and the description passed in with the error must not
        // appear.
        QTest::newRow("a mount left as it is is named as one, in the interface's words")
            << QStringList{"d mnt 0755 self"} << "mnt"
            << "" << EXDEV << "Invalid cross-device link" << false
            << "{base}/mnt — thuộc một chỗ gắn kết riêng (mount): để nguyên, không đụng tới nội dung";
        QTest::newRow("no code gives the description")
            << QStringList{"d ro 0555 self"} << "ro"
            << "" << 0 << "The copy was interrupted" << false << "{base}/ro — The copy was interrupted";
        QTest::newRow("a path outside the home folder is shown whole")
            << QStringList{"d ro 0555 self"} << "ro"
            << "" << EACCES << "" << true << "{base}/ro — chỉ đọc (quyền 555)";
    }
    void reasonLine() {
        QFETCH(QStringList, layout);
        QFETCH(QString, target);
        QFETCH(QString, errorPath);
        QFETCH(int, code);
        QFETCH(QString, description);
        QFETCH(bool, outside);
        QFETCH(QString, line);
        // The last path part is the same in both places, so the rows differ only in whether the
        // case folder lies below home.
        base = (outside ? env->root() + QStringLiteral("/outside") : env->home()) + QStringLiteral("/case");
        QVERIFY(QDir().mkpath(base));
        // Items are built in list order, so a parent that needs a special mode has to precede its
        // children. A failing item is printed by its layout text.
        for (const QString& shape : std::as_const(layout)) QVERIFY2(build(shape), qPrintable(shape));

        // An empty error path stays empty instead of becoming the case folder, which makes
        // deleteFailure report on the target passed to it.
        const platform::FileError error{errorPath.isEmpty() ? QString() : base + QLatin1Char('/') + errorPath, code,
                                        description};
        const QString expected = expand(line, outside);
        // Guards the test itself: the expected line must start with "~/" exactly when the case
        // folder is inside home, otherwise the outside row would prove nothing.
        QVERIFY(outside == !expected.startsWith(QLatin1String("~/")));
        QCOMPARE(deleteFailure(error, base + QLatin1Char('/') + target), expected);
    }

    // The walk below the path stops after 20 000 entries: a read-only folder that is the
    // 20 001st entry is not found, the 20 000th is.
    void walkStopsAfterTwentyThousandEntries() {
        base = env->home() + QStringLiteral("/case");
        const QString w = base + QStringLiteral("/w");
        QVERIFY(QDir().mkpath(w));
        QString culprit = QStringLiteral("R");
        // build() resolves paths against base, so base has to be set first. This is the only
        // folder among the entries.
        QVERIFY(build(QStringLiteral("d w/R 0555 self")));
        // With twice the limit in files there is room for the folder to be listed after 20,000 of
        // them. Each descriptor is closed at once so the process does not run out.
        for (int i = 0; i < 40000; ++i) {
            const int fd = ::open(QFile::encodeName(w + QStringLiteral("/f%1").arg(i)).constData(),
                                  O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        // The listing order is the file system's; rename the folder until at least
        // 20 000 entries come before it.
        QStringList order = listingOrder(w);
        // A new name can move the folder to another place in the listing. An index of -1, from a
        // failed listing, also counts as too early, and 40 renames end the attempt.
        for (int tries = 0; order.indexOf(culprit) < 20000 && tries < 40; ++tries) {
            const QString next = QStringLiteral("R%1").arg(tries);
            QVERIFY(::rename(QFile::encodeName(w + QLatin1Char('/') + culprit).constData(),
                             QFile::encodeName(w + QLatin1Char('/') + next).constData()) == 0);
            culprit = next;
            order = listingOrder(w);
        }
        QVERIFY2(order.indexOf(culprit) >= 20000, "the file system never listed the folder late enough");

        // Deletes files from the front of the listing until exactly count entries precede the
        // folder: at index 27,500 with count 20,000, the first 7,500 go. The folder is listed
        // again afterwards because deletions may change the order, and the position is checked.
        auto keepBefore = [&](int count) {
            const int extra = order.indexOf(culprit) - count;
            for (int i = 0; i < extra; ++i) QVERIFY(QFile::remove(w + QLatin1Char('/') + order.at(i)));
            order = listingOrder(w);
            QCOMPARE(order.indexOf(culprit), count);
        };
        const platform::FileError denied{QString(), EACCES, QString()};

        keepBefore(20000);
        // A failed check inside the lambda returns from the lambda only, so the test has to stop
        // here itself.
        if (QTest::currentTestFailed()) return;
        // Index 20,000 makes the folder the 20,001st entry, just past the limit, so the general
        // note is expected.
        QCOMPARE(deleteFailure(denied, w), displayPath(w) + QStringLiteral(" — ") + fdaNote());
        // Removing one more file makes the folder the 20,000th entry, the last one the walk still
        // examines.
        keepBefore(19999);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(deleteFailure(denied, w),
                 displayPath(w + QLatin1Char('/') + culprit) + QStringLiteral(" — chỉ đọc (quyền 555)"));
    }
};

// The slots run without a window system. The class is declared in a source file, so the generated
// moc code has to be included after it.
QTEST_GUILESS_MAIN(CleanResultTest)
#include "tst_cleanresult.moc"

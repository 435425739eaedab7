#include "fixtures/AsNobody.h"
#include "platform/files/Defaults.h"
#include "platform/files/StoredFile.h"
#include "platform/files/StoredFolder.h"
#include "platform/files/SupportFolder.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

using namespace vantrel;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

uint modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// Sets an environment variable for the life of the object, then puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvVar() {
        if (old_.isNull())
            qunsetenv(name_);
        else
            qputenv(name_, old_);
    }

private:
    const char* name_;
    QByteArray old_;
};

}  // namespace

class StoredFilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString folder;

    QString at(const QString& name) const { return folder + QLatin1Char('/') + name; }

private Q_SLOTS:
    void init() {
        QVERIFY(dir.isValid());
        folder = dir.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction()) +
                 QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
    }

    // ---- replacing a file ----

    // Whatever stands at the name is replaced by a regular file holding the data; a link
    // is replaced itself and what it leads to stays as it was.
    void replacesTheNameItself_data() {
        QTest::addColumn<QString>("before");  // what stands at the name
        QTest::newRow("nothing") << "";
        QTest::newRow("a regular file") << "file";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a dangling link") << "dangling";
    }
    void replacesTheNameItself() {
        QFETCH(QString, before);
        const QString path = at(QStringLiteral("stored.json")), other = dir.path() + QStringLiteral("/other-") + before;
        QFile::remove(other);
        if (before == QLatin1String("file")) QVERIFY(writeText(path, "old"));
        if (before == QLatin1String("link")) QVERIFY(writeText(other, "theirs"));
        if (before == QLatin1String("link") || before == QLatin1String("dangling")) QVERIFY(QFile::link(other, path));

        QCOMPARE(platform::writeFileReplacing(path, "new"), std::nullopt);
        QCOMPARE(readAll(path), QByteArray("new"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(entries(folder), QStringList{QStringLiteral("stored.json")});
        if (before == QLatin1String("link")) QCOMPARE(readAll(other), QByteArray("theirs"));
        if (before == QLatin1String("dangling")) QVERIFY(!QFileInfo::exists(other));
    }

    // The replaced file's permissions carry over.
    void keepsPermissions() {
        const QString path = at(QStringLiteral("private.json"));
        QVERIFY(writeText(path, "old"));
        QVERIFY(setMode(path, 0600));
        QCOMPARE(platform::writeFileReplacing(path, "new"), std::nullopt);
        QCOMPARE(modeOf(path), 0600u);
    }

    // A failed replacement leaves the entry and the folder as they were, names the path
    // and the system's reason, and leaves no temporary file behind.
    void failureLeavesNothingBehind() {
        const QString path = at(QStringLiteral("a folder"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        const auto error = platform::writeFileReplacing(path, "new");
        QVERIFY(error.has_value());
        QCOMPARE(error->path, path);
        QVERIFY(error->posixCode != 0);
        QVERIFY(!error->description.isEmpty());
        QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
        QCOMPARE(entries(folder), QStringList{QStringLiteral("a folder")});

        const auto missingFolder = platform::writeFileReplacing(at(QStringLiteral("no/such/file")), "new");
        QVERIFY(missingFolder.has_value());
        QCOMPARE(missingFolder->posixCode, ENOENT);
    }

    // A write cut short by a full disk is a failure: the old file stays whole and the
    // shortened temporary file is never renamed over it.
    void fullDiskKeepsTheOldFile() {
        QVERIFY2(::mount("vantrel-full", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0,
                 qPrintable(qt_error_string(errno)));
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
        const QString path = at(QStringLiteral("history.json"));
        QVERIFY(writeText(path, "old"));

        const auto error = platform::writeFileReplacing(path, QByteArray(1 << 20, 'n'));
        QVERIFY(error.has_value());
        QCOMPARE(error->posixCode, ENOSPC);
        QCOMPARE(error->path, path);
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(entries(folder), QStringList{QStringLiteral("history.json")});
    }

    // ---- reading a file ----

    // Missing and unreadable are told apart: only a missing file may count as empty.
    void readStates_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("code");
        using S = platform::StoredRead::State;
        QTest::newRow("a file") << "file" << int(S::read) << 0;
        QTest::newRow("an empty file") << "empty" << int(S::read) << 0;
        QTest::newRow("nothing") << "none" << int(S::missing) << ENOENT;
        QTest::newRow("a dangling link") << "dangling" << int(S::missing) << ENOENT;
        QTest::newRow("a link to a file") << "link" << int(S::read) << 0;
        QTest::newRow("no read permission") << "closed" << int(S::unreadable) << EACCES;
        QTest::newRow("a folder") << "folder" << int(S::unreadable) << EISDIR;
        QTest::newRow("a named pipe") << "fifo" << int(S::unreadable) << EINVAL;
        QTest::newRow("larger than accepted") << "large" << int(S::unreadable) << EFBIG;
    }
    void readStates() {
        QFETCH(QString, setup);
        QFETCH(int, state);
        QFETCH(int, code);
        QVERIFY(setMode(dir.path(), 0755) && setMode(folder, 0755));
        const QString path = at(QStringLiteral("stored.json"));
        const QString target = at(QStringLiteral("target"));
        if (setup == QLatin1String("file") || setup == QLatin1String("closed")) QVERIFY(writeText(path, "[1]"));
        if (setup == QLatin1String("empty")) QVERIFY(writeText(path, ""));
        if (setup == QLatin1String("large")) QVERIFY(writeText(path, QByteArray(11, 'x')));
        if (setup == QLatin1String("closed")) QVERIFY(setMode(path, 0));
        if (setup == QLatin1String("link")) QVERIFY(writeText(target, "[1]") && QFile::link(target, path));
        if (setup == QLatin1String("dangling")) QVERIFY(QFile::link(target, path));
        if (setup == QLatin1String("folder")) QVERIFY(QDir().mkpath(path));
        if (setup == QLatin1String("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);

        platform::StoredRead r;
        {
            AsNobody nobody;  // file modes apply even when the tests run as root
            QVERIFY(nobody.isValid());
            r = platform::readStoredFile(path, 10);
        }
        QCOMPARE(int(r.state), state);
        QCOMPARE(r.error.has_value(), code != 0);
        if (r.error) {
            QCOMPARE(r.error->path, path);
            QCOMPARE(r.error->posixCode, code);
        }
        if (r.state == platform::StoredRead::State::read)
            QCOMPARE(r.data, setup == QLatin1String("empty") ? QByteArray() : QByteArray("[1]"));
    }

    // ---- the folder of a stored file ----

    // The folders above a stored file are made as a new user's first write needs, but never
    // the home itself: inside a home that is not there nothing is made, and the error names
    // the home. The settings store's write goes the same way.
    void storedFolderNeverMakesTheHome_data() {
        QTest::addColumn<bool>("homeThere");
        QTest::addColumn<bool>("inHome");  // the stored file's folder lies in the home
        QTest::addColumn<bool>("made");
        QTest::newRow("home there") << true << true << true;
        QTest::newRow("home missing") << false << true << false;
        QTest::newRow("outside a missing home") << false << false << true;
    }
    void storedFolderNeverMakesTheHome() {
        QFETCH(bool, homeThere);
        QFETCH(bool, inHome);
        QFETCH(bool, made);
        const QString home = at(QStringLiteral("home"));
        if (homeThere) QVERIFY(QDir().mkpath(home));
        const EnvVar standIn("VANTREL_HOME", QFile::encodeName(home));
        const QString target = (inHome ? home : at(QStringLiteral("elsewhere"))) + QStringLiteral("/.config/Vantrel");
        const std::optional<platform::FileError> error = platform::makeStoredFolder(target);
        QCOMPARE(!error.has_value(), made);
        QCOMPARE(QFileInfo(target).isDir(), made);
        QCOMPARE(QFileInfo::exists(home), homeThere);
        if (error) {
            QCOMPARE(error->path, home);
            QCOMPARE(error->posixCode, ENOENT);
        }
        // The settings store asked to write a file there.
        auto& store = platform::Defaults::shared();
        const QString file = (inHome ? home : at(QStringLiteral("other"))) + QStringLiteral("/.config/Vantrel/s.ini");
        store.reopenForTesting(file);
        store.setValue(QStringLiteral("k"), 1);
        QCOMPARE(!store.sync().has_value(), made);
        QCOMPARE(QFileInfo::exists(file), made);
        QCOMPARE(QFileInfo::exists(home), homeThere);
    }

    // ---- the support folder ----

    void supportFolder_data() {
        QTest::addColumn<QByteArray>("dataHome");     // XDG_DATA_HOME; null: not set
        QTest::addColumn<QByteArray>("standInHome");  // VANTREL_HOME; null: not set
        QTest::addColumn<QString>("folder");
        QTest::newRow("below XDG_DATA_HOME") << QByteArray("/x/data") << QByteArray("/h") << "/x/data/Vantrel/Vantrel";
        QTest::newRow("stand-in home, no XDG_DATA_HOME")
            << QByteArray() << QByteArray("/h") << "/h/.local/share/Vantrel/Vantrel";
    }
    void supportFolder() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, standInHome);
        QFETCH(QString, folder);
        const EnvVar data("XDG_DATA_HOME", dataHome), home("VANTREL_HOME", standInHome);
        QCOMPARE(platform::supportFolder(), folder);
        QCOMPARE(platform::legacySupportFolders(),
                 (QStringList{QStringLiteral("/h/Library/Application Support/Vantrel"),
                              QStringLiteral("/h/Library/Application Support/Quarnel")}));
    }

    // With nothing overriding it, the folder is the one Qt names for the application.
    void supportFolderIsTheApplicationsDataLocation() {
        const EnvVar home("VANTREL_HOME", QByteArray());
        const QString app = QCoreApplication::applicationName(), org = QCoreApplication::organizationName();
        QCoreApplication::setApplicationName(QStringLiteral("Vantrel"));
        QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCoreApplication::setApplicationName(app);
        QCoreApplication::setOrganizationName(org);
        QCOMPARE(platform::supportFolder(), expected);
    }
};

QTEST_GUILESS_MAIN(StoredFilesTest)
#include "tst_storedfiles.moc"

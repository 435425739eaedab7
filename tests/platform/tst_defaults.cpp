/*
 * Tests the process-wide settings store, platform::Defaults, against real files. The executable
 * has two modes: started with the writer argument it stores fixed values and exits; otherwise it
 * runs the tests, whose set-up launches that writer and opens the file it left. The tests share
 * one store object, so a test that needs its own file reopens the store there and goes back to the
 * writer's file when done. Beside the round trip they cover registered values, signals, writing on
 * a task pool, and files that are links, pipes, damaged, too large or not writable.
 */
#include "fixtures/AsNobody.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FileFlags.h"
#include "fixtures/Patience.h"
#include "fixtures/ThreadWatch.h"
#include "platform/files/Defaults.h"

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// The argument that selects the writer mode: initTestCase passes it and main compares argv[1] with
// it.
const char* const writerMode = "--write-defaults";

// Values written by one process and read back by another.
const QByteArray basketJson = QByteArrayLiteral(R"([{"path":"/home/u/Tải về/a=b, c;d","kb":7}])");
// The length has to be given, because the value begins with a zero byte and would otherwise end
// there. Nine counts the eight bytes spelled out and the literal's closing zero, so the value ends
// with a zero byte too.
const QByteArray binary = QByteArray("\x00\xff\x01=\n;,\"", 9);

// Runs in the writer process. The keys and values here must match the rows of
// readsBackWhatAnotherProcessWrote_data. The sync at the end comes before main returns, so the
// file is written by the time the parent opens it.
void writeValues(const QString& ini) {
    auto& d = platform::Defaults::shared();
    d.reopenForTesting(ini);
    d.setValue(QStringLiteral("alertFreeGB"), 15);
    d.setValue(QStringLiteral("negative"), -7);
    // Larger than 32 bits can hold (at most 4,294,967,295), so a store that narrowed its integers
    // would read back another number.
    d.setValue(QStringLiteral("large"), qint64(5'000'000'000));
    d.setValue(QStringLiteral("alertsOn"), true);
    d.setValue(QStringLiteral("advancedMode"), false);
    // Lists of one and of two items are separate cases: an INI line with a single item has no
    // separator to show that it is a list.
    d.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("vi")});
    d.setValue(QStringLiteral("twoLanguages"), QStringList{QStringLiteral("en"), QStringLiteral("vi")});
    // The comma is what separates list items in an INI file, so this string must come back whole
    // and not as two items.
    d.setValue(QStringLiteral("withComma"), QStringLiteral("a, b; c"));
    d.setValue(QStringLiteral("basket"), basketJson);
    d.setValue(QStringLiteral("binary"), binary);
    d.sync();
}

// A file that cannot be opened gives a marker instead of an empty array, so it cannot pass for an
// empty file in a comparison.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the file held, and succeeds only if the whole of `data` was accepted. The file
// is closed when `f` goes out of scope, so callers can reopen it at once.
bool writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The names in a folder that start with `prefix`.
QStringList namesStarting(const QString& folder, const QString& prefix) {
    // QDir::System is needed for pipes and dangling links, and QDir::Hidden for names that start
    // with a dot; without them a stray file of that sort would go unnoticed.
    return QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

}  // namespace

// Qt Test runs the slots in the order they are declared, all on the one shared store. A test
// leaves the store on `ini`, which is what the next test starts from.
class DefaultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    // The file filled by the writer process; it lies below the root of `env`, so it can be named
    // only once that scope exists.
    QString ini;

private Q_SLOTS:
    // The values are written by another process so that a read here cannot be answered from memory
    // the writer filled. If a check fails in this function, Qt Test runs none of the tests that
    // follow.
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        ini = env->root() + QStringLiteral("/roundtrip.ini");
        QProcess writer;
        // Starts this same executable again. The two arguments make argc 3 in the child, which is
        // what main tests for.
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(writerMode), ini});
        QVERIFY(writer.waitForFinished(vantrel::test::patienceMs));
        // The exit code means something only after a normal exit, so the exit status is compared
        // first.
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        // Must follow the writer's exit, since before that the file may be missing or incomplete.
        platform::Defaults::shared().reopenForTesting(ini);
    }
    void cleanupTestCase() { env.reset(); }

    // The "read" column names the accessor that the test function calls, and "expected" holds the
    // value in the type that this accessor is compared in.
    void readsBackWhatAnotherProcessWrote_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int") << "alertFreeGB"
                             << "integer" << QVariant(15LL);
        QTest::newRow("negative int") << "negative"
                                      << "integer" << QVariant(-7LL);
        QTest::newRow("64-bit int") << "large"
                                    << "integer" << QVariant(5'000'000'000LL);
        QTest::newRow("true") << "alertsOn"
                              << "boolean" << QVariant(true);
        QTest::newRow("false") << "advancedMode"
                               << "boolean" << QVariant(false);
        QTest::newRow("one-element list") << "AppleLanguages"
                                          << "stringList" << QVariant(QStringList{"vi"});
        QTest::newRow("two-element list") << "twoLanguages"
                                          << "stringList" << QVariant(QStringList{"en", "vi"});
        QTest::newRow("string holding a comma") << "withComma"
                                                << "string" << QVariant(QStringLiteral("a, b; c"));
        QTest::newRow("JSON data") << "basket"
                                   << "data" << QVariant(basketJson);
        QTest::newRow("binary data") << "binary"
                                     << "data" << QVariant(binary);
        // The rows from here on ask for a key that is neither stored nor registered, and pin the
        // answers for it: 0, false, empty data and an empty list.
        QTest::newRow("absent int") << "noSuchKey"
                                    << "integer" << QVariant(0LL);
        QTest::newRow("absent bool") << "noSuchKey"
                                     << "boolean" << QVariant(false);
        QTest::newRow("absent data") << "noSuchKey"
                                     << "data" << QVariant(QByteArray());
        QTest::newRow("absent list") << "noSuchKey"
                                     << "stringList" << QVariant(QStringList());
    }
    void readsBackWhatAnotherProcessWrote() {
        QFETCH(QString, key);
        QFETCH(QString, read);
        QFETCH(QVariant, expected);
        const auto& d = platform::Defaults::shared();
        // The final else makes a row with a misspelt "read" fail; without it such a row would
        // compare nothing and pass.
        if (read == QLatin1String("integer"))
            QCOMPARE(d.integer(key), expected.toLongLong());
        else if (read == QLatin1String("boolean"))
            QCOMPARE(d.boolean(key), expected.toBool());
        else if (read == QLatin1String("stringList"))
            QCOMPARE(d.stringList(key), expected.toStringList());
        else if (read == QLatin1String("string"))
            QCOMPARE(d.string(key), expected.toString());
        else if (read == QLatin1String("data"))
            QCOMPARE(d.data(key), expected.toByteArray());
        else
            QFAIL("unknown read");
    }

    void registeredDefaultsAreNeverWritten() {
        auto& d = platform::Defaults::shared();
        const QString file = env->root() + QStringLiteral("/registered.ini");
        d.reopenForTesting(file);
        // "stored" is registered as 1 and then set to 2. The two numbers differ so that the reads
        // below show which layer answered.
        d.registerDefaults(
            {{QStringLiteral("alertFreeGB"), 10}, {QStringLiteral("alertsOn"), true}, {QStringLiteral("stored"), 1}});
        d.setValue(QStringLiteral("stored"), 2);
        d.sync();

        QCOMPARE(d.integer(QStringLiteral("alertFreeGB")), 10LL);
        QVERIFY(d.boolean(QStringLiteral("alertsOn")));
        QVERIFY(d.contains(QStringLiteral("alertFreeGB")));
        // contains() counts a registered value, while hasStored() is true only for a value that
        // was set. Code that must tell a user's choice from a default has to ask the latter.
        QVERIFY(!d.hasStored(QStringLiteral("alertFreeGB")));
        QCOMPARE(d.integer(QStringLiteral("stored")), 2LL);  // a stored value wins

        // A separate QSettings reads the file itself, so the check does not rest on the store's
        // own answers. The two registered keys that were never set must be missing from the list.
        const QSettings onDisk(file, QSettings::IniFormat);
        QCOMPARE(onDisk.allKeys(), QStringList{QStringLiteral("stored")});

        d.remove(QStringLiteral("stored"));
        QCOMPARE(d.integer(QStringLiteral("stored")), 1LL);  // back to the registered value
        d.reopenForTesting(ini);
    }

    void changeIsSignalled() {
        auto& d = platform::Defaults::shared();
        d.reopenForTesting(env->root() + QStringLiteral("/signals.ini"));
        // The spy is made after the store was reopened, so that only the two calls below count. No
        // event loop runs before the count is read, so both signals must be sent from within
        // setValue and remove.
        QSignalSpy spy(&d, &platform::Defaults::changed);
        d.setValue(QStringLiteral("mapTreemap"), true);
        d.remove(QStringLiteral("mapTreemap"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("mapTreemap"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("mapTreemap"));
        d.reopenForTesting(ini);
    }

    // A write replaces a link at the settings file's name; what the link leads to is
    // never written.
    void writeReplacesALinkNeverItsTarget() {
        auto& d = platform::Defaults::shared();
        const QString folder = env->root() + QStringLiteral("/linked");
        QVERIFY(QDir().mkpath(folder));
        const QString notes = folder + QStringLiteral("/notes.txt");
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        const QByteArray text("first line\nsecond = line\nthird line\n");
        QVERIFY(writeFile(notes, text));
        QVERIFY(QFile::link(notes, file));

        d.reopenForTesting(file);
        d.setValue(QStringLiteral("alertFreeGB"), 12);
        // sync() returns an optional error; an empty one means that the write succeeded.
        QVERIFY(!d.sync().has_value());

        QCOMPARE(contentOf(notes), text);
        // Both checks are needed, because isFile() follows links and would also be true for a link
        // to notes.txt.
        QVERIFY(!QFileInfo(file).isSymLink());
        QVERIFY(QFileInfo(file).isFile());
        const QSettings onDisk(file, QSettings::IniFormat);
        // INI values are text without a type, so the number is compared as a string.
        QCOMPARE(onDisk.value(QStringLiteral("alertFreeGB")).toString(), QStringLiteral("12"));
        d.reopenForTesting(ini);
    }

    // A settings file that does not decode, or is too large to read, is moved aside under
    // a new name (said once), and the store starts empty and writes a fresh file.
    void unusableFileIsSetAside_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("does not decode") << "undecodable";
        QTest::newRow("too large to read") << "large";
    }
    void unusableFileIsSetAside() {
        QFETCH(QString, kind);
        auto& d = platform::Defaults::shared();
        const QString folder = env->root() + QStringLiteral("/aside-") + kind;
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        // A section header left open does not decode.
        const QByteArray damaged("[General\nalertFreeGB=3\n");
        if (kind == QLatin1String("large")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[General]\n") > 0);
            // 256 << 20 is 268,435,456, which makes the file 268,435,457 bytes long while it takes
            // hardly any room on disk.
            QVERIFY(f.resize((qint64{256} << 20) + 1));  // sparse: one past the read limit
        } else {
            QVERIFY(writeFile(file, damaged));
        }
        // Taken before the store opens the file, because opening moves it to another name. For the
        // large file the size stands in for a comparison of the contents.
        const qint64 size = QFileInfo(file).size();

        d.reopenForTesting(file);
        // The damaged text does contain alertFreeGB=3, yet nothing is salvaged from a file that
        // fails to decode.
        QVERIFY(!d.hasStored(QStringLiteral("alertFreeGB")));
        // The end of the new name is not known here, so it is looked up by its prefix. Exactly one
        // match also shows that the file was not set aside twice.
        const QStringList aside = namesStarting(folder, QStringLiteral("Vantrel.ini.unreadable-"));
        QCOMPARE(aside.size(), 1);
        const QString keptAs = folder + QLatin1Char('/') + aside.first();
        QCOMPARE(QFileInfo(keptAs).size(), size);
        if (kind != QLatin1String("large")) QCOMPARE(contentOf(keptAs), damaged);
        const auto kept = d.keptAside();
        QVERIFY(kept.has_value());
        QCOMPARE(kept->file, file);
        QCOMPARE(kept->keptAs, keptAs);

        d.setValue(QStringLiteral("alertFreeGB"), 7);
        QVERIFY(!d.sync().has_value());
        QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("alertFreeGB")).toString(),
                 QStringLiteral("7"));
        d.reopenForTesting(file);  // the fresh file reads, and nothing more is said
        QVERIFY(!d.keptAside().has_value());
        QCOMPARE(d.integer(QStringLiteral("alertFreeGB")), 7LL);
        QCOMPARE(QFileInfo(keptAs).size(), size);
        d.reopenForTesting(ini);
    }

    // A named pipe at the settings file's name is never waited on: the store opens empty
    // at once, and the pipe is neither written nor replaced.
    void namedPipeIsNeverWaitedOn() {
        auto& d = platform::Defaults::shared();
        const QString folder = env->root() + QStringLiteral("/pipe");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        // An ordinary blocking open for reading would wait here until some process opened the pipe
        // for writing, and the test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);

        d.reopenForTesting(file);
        QVERIFY(!d.hasStored(QStringLiteral("alertFreeGB")));
        d.setValue(QStringLiteral("alertFreeGB"), 4);
        // Nothing was stored on disk, so sync must return an error and not report success.
        QVERIFY(d.sync().has_value());
        struct stat st {};
        // lstat looks at the name itself, so a link or a regular file put in the pipe's place
        // would fail the check below.
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        d.reopenForTesting(ini);
    }

    // A write into a folder where nothing can be written returns the error, leaves the
    // file whole and is signalled once, until a write succeeds; the next failure is
    // signalled again.
    void failedWriteIsSignalledOnce() {
        auto& d = platform::Defaults::shared();
        const QString folder = env->root() + QStringLiteral("/frozen");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        const QByteArray text("[General]\nalertFreeGB=3\n");
        QVERIFY(writeFile(file, text));
        d.reopenForTesting(file);
        QSignalSpy failed(&d, &platform::Defaults::writeFailed);
        // Runs on every way out, a failed check included. The flag has to come off first, since a
        // frozen folder could not be deleted with the rest of the test's files.
        const auto thaw = qScopeGuard([&] {
            setImmutable(folder, false);
            d.reopenForTesting(ini);
        });
        // In round 1 the values 9 and 10 both fail, and the signal count is 1. The successful sync
        // after the thaw ends that run of failures, so the two failures of round 2 bring the count
        // to 2.
        for (int round = 1; round <= 2; ++round) {
            QVERIFY(setImmutable(folder, true));
            for (int attempt = 0; attempt < 2; ++attempt) {
                d.setValue(QStringLiteral("alertFreeGB"), 9 + attempt);
                const auto error = d.sync();
                QVERIFY(error.has_value());
                QCOMPARE(error->path, file);
                // Linux answers EPERM for a change in an immutable folder, to root as well. A
                // refusal by file mode would be EACCES.
                QCOMPARE(error->posixCode, EPERM);
            }
            QCOMPARE(failed.count(), round);
            QCOMPARE(failed.last().at(0).toString(), file);
            QCOMPARE(contentOf(file), text);
            // The listing must hold the settings file alone, so a failed write leaves no temporary
            // file behind.
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{QStringLiteral("Vantrel.ini")});
            QVERIFY(setImmutable(folder, false));
            // No value is set before this call: the change kept from the failed attempts, 10, is
            // what gets written.
            QVERIFY(!d.sync().has_value());
            QVERIFY(contentOf(file).contains("alertFreeGB=10"));
            // Written past the store so that the comparison with `text` holds again in round 2.
            // The call after it gives the store the same value, 3.
            QVERIFY(writeFile(file, text));
            d.setValue(QStringLiteral("alertFreeGB"), 3);
        }
        QCOMPARE(failed.count(), 2);
    }

    // Given a pool, the store reads a change back at once and writes it there, never on the
    // thread that made it, one write for changes made together; a write that fails there
    // is signalled and leaves the file whole; and the pool's shutdown waits for a write
    // still queued, so the last change is on disk once the program's pool has gone.
    void writesOnThePool() {
        auto& d = platform::Defaults::shared();
        const QString folder = env->root() + QStringLiteral("/pooled");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        d.reopenForTesting(file);
        auto pool = std::make_unique<platform::TaskPool>();
        d.writeOn(pool.get());
        // Declared after `pool` and therefore run before the pool is destroyed, so the store lets
        // go of the pool while it still exists.
        const auto detach = qScopeGuard([&] {
            setImmutable(folder, false);
            d.writeOn(nullptr);
            d.reopenForTesting(ini);
        });
        QStringList failures;
        // With `this` as the context object, a signal sent from a pool thread is queued to the
        // main thread. `failures` is thus touched by one thread, and the entry arrives while
        // QTRY_COMPARE runs the event loop.
        const QMetaObject::Connection told = connect(&d, &platform::Defaults::writeFailed, this,
                                                     [&failures](const QString& path) { failures << path; });
        const auto untell = qScopeGuard([told] { disconnect(told); });
        ThreadWatch watch;

        d.setValue(QStringLiteral("alertFreeGB"), 4);
        d.setValue(QStringLiteral("alertFreeGB"), 5);
        QCOMPARE(d.integer(QStringLiteral("alertFreeGB")), 5);
        // The write happens on another thread, so the file is polled until the value appears. The
        // read just above must give 5 without this wait.
        QTRY_VERIFY(contentOf(file).contains("alertFreeGB=5"));
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::storedWrite));
        QVERIFY(watch.elsewhere(ThreadWatch::Work::storedWrite) >= 1);

        QVERIFY(setImmutable(folder, true));
        d.setValue(QStringLiteral("alertFreeGB"), 6);
        QCOMPARE(d.integer(QStringLiteral("alertFreeGB")), 6);
        QTRY_COMPARE(failures, QStringList{file});
        // The store already answers 6 in memory, while the file still holds the last value that
        // could be written.
        QVERIFY(contentOf(file).contains("alertFreeGB=5"));
        QVERIFY(setImmutable(folder, false));

        d.setValue(QStringLiteral("alertFreeGB"), 7);
        // Nothing here polls for the file: when shutdown returns true, the queued write must
        // already have been carried out.
        QVERIFY(pool->shutdown(vantrel::test::patience));
        QVERIFY(contentOf(file).contains("alertFreeGB=7"));
        QVERIFY(!watch.onMainThread(ThreadWatch::Work::storedWrite));
    }

    // A settings file that is there but cannot be read may still hold what the user wants
    // kept: it is never overwritten, and every write says it did not happen.
    void unreadableFileIsNeverOverwritten() {
        auto& d = platform::Defaults::shared();
        const QString folder = env->root() + QStringLiteral("/closed");
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/Vantrel.ini");
        const QByteArray text("[General]\nalertFreeGB=3\n");
        QVERIFY(writeFile(file, text));
        // Others may search the folders above and write the folder itself; the file is
        // write-only.
        QCOMPARE(::chmod(QFile::encodeName(env->root()).constData(), 0755), 0);
        // With this mode anyone could replace the file by renaming another over it, and mode 0222
        // lets anyone write into it. Neither mode would stop an overwrite, so the store itself has
        // to hold back.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0222), 0);
        {
            // Root is not bound by file modes, so the store is used under another identity. The
            // block ends before the chmod below, which the file's owner or root has to do.
            AsNobody nobody;
            QVERIFY(nobody.isValid());
            d.reopenForTesting(file);
            d.setValue(QStringLiteral("alertFreeGB"), 9);
            const auto error = d.sync();
            QVERIFY(error.has_value());
            QCOMPARE(error->path, file);
            QCOMPARE(error->posixCode, EACCES);
            QVERIFY(d.sync().has_value());  // still not written
        }
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0644), 0);
        QCOMPARE(contentOf(file), text);
        // The file was not moved aside either, unlike one that can be read but does not decode.
        QCOMPARE(namesStarting(folder, QStringLiteral("Vantrel.ini")), QStringList{QStringLiteral("Vantrel.ini")});
        d.reopenForTesting(ini);
    }
};

// The writer mode is recognised before Qt Test sees the arguments, because qExec would reject an
// option it does not know. This branch creates no test object, so the child cannot start writers
// of its own.
int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], writerMode) == 0) {
        QCoreApplication app(argc, argv);
        writeValues(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    DefaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_defaults.moc"

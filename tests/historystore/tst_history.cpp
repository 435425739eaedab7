/*
 * Checks the free-space history and the scan history against real files on disk, with the time
 * supplied by the tests. Before each test or data row, init builds a fresh EnvScope, installs a
 * clock that reads a member of the test object and clears what DiskHistory remembers between
 * calls. A test then plants a file, link or folder, moves the clock, records, and looks at the
 * result both as raw bytes and through load. Signals of the shared HistoryNotifier show whether a
 * write or a set-aside file was announced. The decoding, change and growth tests pass their data
 * straight to the functions and take their cases from the matching _data slots.
 */
#include "fixtures/AsNobody.h"
#include "fixtures/EnvScope.h"
#include "historystore/DiskHistory.h"
#include "historystore/HistoryNotifier.h"
#include "historystore/IsoDate.h"
#include "historystore/ScanHistory.h"
#include "platform/tasks/Clock.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// Whole seconds matter here: the stored date form has no fraction, so a time derived from t0 in
// seconds comes back from a file equal to what went in.
const QDateTime t0 = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
constexpr qint64 day = 86'400;
// Decimal, not 2^30: 60 * gb is the 60000000000 that the written file is compared with.
constexpr qint64 gb = 1'000'000'000;

// A missing file, one that cannot be opened and an empty one all give an empty array, so a
// comparison with non-empty content also proves that the file is there and readable.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are made first, and earlier content is replaced rather than appended to. The
// result of mkpath is not looked at, since a folder that could not be made shows up as a failed
// open.
bool writeText(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Every entry of a folder, hidden ones included, sorted.
QStringList entries(const QString& folder) {
    // Hidden brings in dot files, and on Unix System is needed for dangling links to be listed, so
    // leftovers of either kind would show in the comparisons.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The mode is applied exactly as given, since chmod does not consult the umask.
bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// Samples `ago` seconds before t0, oldest first.
QList<DiskPoint> points(const QList<std::tuple<qint64, qint64, qint64>>& agoFreeTotal) {
    // The order is the caller's and nothing is sorted here; the row "base is the latest" in
    // change_data relies on that to pass samples in the wrong order.
    QList<DiskPoint> out;
    for (const auto& [ago, free, total] : agoFreeTotal) out.append({t0.addSecs(-ago), free, total});
    return out;
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    // The present time as the histories see it. The installed function reads this member at each
    // call, so assigning to it is enough to move time.
    QDateTime clock;
    // What the next capacity reading returns, as free and total bytes. A total of 0 plays the part
    // of a capacity that could not be read.
    DiskHistory::VolumeSpace volume;
    // Tells apart the two ways a recording can write nothing: held back before the capacity was
    // asked for, or stopped after it.
    int volumeReads = 0;

    QString support() const { return env->dataHome() + QStringLiteral("/Vantrel/Vantrel"); }
    // The older of the two earlier places; newerLegacyFolderMovedFirst depends on which is which.
    QString legacy() const { return env->home() + QStringLiteral("/Library/Application Support/Quarnel"); }
    // Where the support folder was before it moved below XDG_DATA_HOME.
    QString legacyVantrel() const { return env->home() + QStringLiteral("/Library/Application Support/Vantrel"); }
    QString historyFile() const { return support() + QStringLiteral("/history.json"); }
    QString scansFile() const { return support() + QStringLiteral("/scans.json"); }

    // Hands over a function instead of a value, so that a test can see through volumeReads whether
    // the capacity was asked for at all.
    void record() {
        DiskHistory::record([this] {
            ++volumeReads;
            return volume;
        });
    }
    // Decodes the file itself and bypasses load, which hides samples dated in the future; a sample
    // missing here is really gone from the disk. A missing or undecodable file also gives an empty
    // list.
    QList<DiskPoint> stored() const { return DiskHistory::decode(readAll(historyFile())).value_or(QList<DiskPoint>{}); }

    // The file of the row ("history.json" or "scans.json"), one entry recorded in it now,
    // and the number of entries a reader sees.
    QString fileNamed(const QString& name) const { return support() + QLatin1Char('/') + name; }
    // The value 2 recorded for "/p" differs from the 1 in oneEntry, so the planted entry and the
    // new one cannot be mistaken for each other.
    void recordInto(const QString& name) {
        if (name == QLatin1String("scans.json"))
            ScanHistory::record({{QStringLiteral("/p"), 2}});
        else
            record();
    }
    qsizetype entriesRead(const QString& name) const {
        return name == QLatin1String("scans.json") ? ScanHistory::load().size() : DiskHistory::load().size();
    }
    // One valid entry two days old, in the form of the row's file.
    static QByteArray oneEntry(const QString& name) {
        // Two days is far more than the hour within which a new scan replaces the last one or a
        // sample is held back, and far less than the 180 days after which entries are pruned.
        // Recording next to this entry must therefore give two.
        if (name == QLatin1String("scans.json"))
            return ScanHistory::encode({{t0.addSecs(-2 * day), {{QStringLiteral("/p"), 1}}}});
        return DiskHistory::encode(points({{2 * day, 1, 2}}));
    }
    // The column name and its type must match the QFETCH(QString, name) in each test that uses
    // these rows.
    static void bothFiles() {
        QTest::addColumn<QString>("name");
        QTest::newRow("history.json") << "history.json";
        QTest::newRow("scans.json") << "scans.json";
    }

private Q_SLOTS:
    // The order counts: the clock and the cleared memory have to be in place before a test makes
    // its first call into the histories.
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        clock = t0;
        // Captures the test object, not the time, so later assignments to the member are seen at
        // once.
        env->clock([this] { return clock; });
        // The time of the last sample is kept between calls, not in the file. Left over from an
        // earlier test that recorded at t0, it would hold back the first sample of this one.
        DiskHistory::resetForTesting();
        volume = {60 * gb, 500 * gb};
        volumeReads = 0;
    }
    // Ends the old environment before the next init. Assigning the new one over it there would
    // build the second scope while the first still existed.
    void cleanup() { env.reset(); }

    // Several rejected rows are legitimate ISO 8601, such as the fraction or the +00:00 offset.
    // The parser is meant to take one spelling only, not everything that names a valid moment.
    void dateForm_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("UTC, whole seconds") << "2025-03-01T08:00:00Z" << true;
        QTest::newRow("fraction") << "2025-03-01T08:00:00.000Z" << false;
        QTest::newRow("offset instead of Z") << "2025-03-01T08:00:00+00:00" << false;
        QTest::newRow("no zone") << "2025-03-01T08:00:00" << false;
        QTest::newRow("lower-case letters") << "2025-03-01t08:00:00z" << false;
        QTest::newRow("space for T") << "2025-03-01 08:00:00Z" << false;
        QTest::newRow("no such day") << "2025-02-30T08:00:00Z" << false;
        QTest::newRow("hour 24") << "2025-03-01T24:00:00Z" << false;
        QTest::newRow("date only") << "2025-03-01" << false;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("٢٠٢٥-03-01T08:00:00Z") << false;
    }
    void dateForm() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto t = parseIsoDate(text);
        QCOMPARE(t.has_value(), valid);
        // Writing the parsed time must give back the very same text, which ties the reader and the
        // writer to one form.
        if (valid) QCOMPARE(isoDateText(*t), text);
    }

    void dateWrittenInUtcWholeSeconds() {
        // 10:00:05.987 at two hours east of UTC is 08:00:05.987 UTC. The expected 05 shows that
        // the fraction is cut off; rounding would give 06.
        const QDateTime local(QDate(2025, 3, 1), QTime(10, 0, 5, 987), QTimeZone(7200));
        QCOMPARE(isoDateText(local), QStringLiteral("2025-03-01T08:00:05Z"));
    }

    // The reading rule: any malformed element makes the whole file read as empty.
    void decoding_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");  // -1: rejected
        QTest::newRow("two samples") << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1,"total":2},)"
                                                   R"({"t":"2025-03-01T08:00:00Z","free":3,"total":4}])")
                                     << 2;
        QTest::newRow("extra member ignored")
            << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1,"total":2,"x":0}])") << 1;
        // An empty array is a valid history without samples and gives 0, whereas the file of no
        // bytes in the last row is not JSON and is rejected. Only decode shows the difference, as
        // load returns an empty list for both.
        QTest::newRow("empty array") << QByteArray("[]") << 0;
        QTest::newRow("free missing in one") << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1,"total":2},)"
                                                           R"({"t":"2025-03-01T08:00:00Z","total":4}])")
                                             << -1;
        QTest::newRow("free as text") << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":"1","total":2}])") << -1;
        QTest::newRow("free not whole") << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1.5,"total":2}])") << -1;
        QTest::newRow("date with fraction")
            << QByteArray(R"([{"t":"2025-03-01T07:00:00.5Z","free":1,"total":2}])") << -1;
        QTest::newRow("date as number") << QByteArray(R"([{"t":1740812400,"free":1,"total":2}])") << -1;
        QTest::newRow("element not an object")
            << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1,"total":2},3])") << -1;
        QTest::newRow("object, not array") << QByteArray(R"({"t":"2025-03-01T07:00:00Z","free":1,"total":2})") << -1;
        QTest::newRow("cut short") << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1,)") << -1;
        QTest::newRow("empty file") << QByteArray() << -1;
    }
    void decoding() {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const auto decoded = DiskHistory::decode(json);
        QCOMPARE(decoded.has_value(), count >= 0);
        if (decoded) QCOMPARE(decoded->size(), count);
        // The same bytes now go through the file. A rejected text must read as an empty list,
        // hence -1 becomes 0 below. The second sample of the first row is dated exactly at the
        // clock's 08:00, which still counts as not in the future.
        QVERIFY(writeText(historyFile(), json));
        QCOMPARE(DiskHistory::load().size(), std::max(count, 0));
    }

    void largeValuesRoundTrip() {
        // Neither number fits a double, whose 53 bits of precision would drop the + 1 of the first
        // and round the second up to 2^63. Both survive only if encoding and decoding keep them as
        // integers throughout.
        const QList<DiskPoint> in = {{t0, (qint64{1} << 62) + 1, std::numeric_limits<qint64>::max()}};
        const auto out = DiskHistory::decode(DiskHistory::encode(in));
        QVERIFY(out && out->size() == 1);
        QCOMPARE(out->at(0).t, t0);
        QCOMPARE(out->at(0).free, in[0].free);
        QCOMPARE(out->at(0).total, in[0].total);
    }

    void firstSampleWrittenAndAnnounced() {
        // The notifier is shared by the whole process, but a spy counts only what is emitted after
        // its own construction, so signals from earlier tests do not matter.
        QSignalSpy spy(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated);
        // The 750 ms must not reach the file: the expected text has 08:00:00Z.
        clock = t0.addMSecs(750);
        record();
        QCOMPARE(spy.count(), 1);
        // Comparing bytes pins down the form on disk, including the compact layout and the order
        // of the members, which decoding would not notice.
        QCOMPARE(readAll(historyFile()),
                 QByteArray(R"([{"free":60000000000,"t":"2025-03-01T08:00:00Z","total":500000000000}])"));
    }

    void oneSampleAnHour() {
        QSignalSpy spy(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated);
        record();
        QCOMPARE(stored().size(), 1);
        // A minute later nothing is read: a missing file would otherwise start a new one.
        QVERIFY(QFile::remove(historyFile()));
        clock = t0.addSecs(60);
        record();
        QVERIFY(!QFile::exists(historyFile()));
        // Still 1 from the first call: the second returned before it asked for the capacity.
        QCOMPARE(volumeReads, 1);
        // Exactly an hour after the previous sample is written.
        QVERIFY(writeText(historyFile(), DiskHistory::encode(points({{0, 1, 2}}))));
        // One second short of the hour, so the planted sample at t0 still holds recording back; at
        // 3600 the limit is reached and a sample is due.
        clock = t0.addSecs(3599);
        record();
        QCOMPARE(stored().size(), 1);
        clock = t0.addSecs(3600);
        record();
        QCOMPARE(stored().size(), 2);
        QCOMPARE(stored().last().t, t0.addSecs(3600));
        // One signal for the first sample and one for the sample an hour later; the two calls that
        // were held back announced nothing.
        QCOMPARE(spy.count(), 2);
    }

    void recentSampleInFileAtLaunch() {
        // Nothing is remembered yet in this test, so only the sample in the file, 59 minutes old,
        // can hold the recording back.
        QVERIFY(writeText(historyFile(), DiskHistory::encode(points({{59 * 60, 1, 2}}))));
        const QDateTime newest = t0.addSecs(-59 * 60);
        record();
        QCOMPARE(stored().size(), 1);
        QCOMPARE(volumeReads, 0);
        // The gate now holds the sample's time: the file is not read again before it passes.
        QVERIFY(QFile::remove(historyFile()));
        // 59 minutes before t0 plus 3599 seconds is 59 seconds after t0, the last moment still
        // held back. The hour thus runs from the sample's own time, not from the call that found
        // it.
        clock = newest.addSecs(3599);
        record();
        QVERIFY(!QFile::exists(historyFile()));
        clock = newest.addSecs(3600);
        record();
        // The old file was removed above, so the sample due now is alone in a new one.
        QCOMPARE(stored().size(), 1);
    }

    // The clock set back before the newest sample: that sample now lies in the future, is
    // dropped when the file is read, and recording goes on at once, an hour apart as ever.
    void clockSetBack() {
        QVERIFY(writeText(historyFile(), DiskHistory::encode(points({{0, 1, 2}}))));
        clock = t0.addSecs(-2 * 3600);
        record();
        QCOMPARE(stored().size(), 1);
        QCOMPARE(stored()[0].t, t0.addSecs(-2 * 3600));
        // 3599 seconds after the sample just written at two hours before t0, so the usual hour
        // applies to the new time line; one second later, at -3600, the next sample is due.
        clock = t0.addSecs(-3601);
        record();
        QCOMPARE(stored().size(), 1);
        clock = t0.addSecs(-3600);
        record();
        QCOMPARE(stored().size(), 2);
    }

    // The clock set back while the program runs: the last write's time lies ahead and
    // holds nothing back either.
    void clockSetBackWhileRunning() {
        // Leaves t0 as the remembered time of the last write. After the clock goes back two hours
        // the elapsed time is -7200 seconds, which a plain test for "less than 3600" would take as
        // too soon until an hour past t0.
        record();
        QCOMPARE(stored().size(), 1);
        clock = t0.addSecs(-2 * 3600);
        record();
        // The sample at t0 has left the file too, since it lies in the future of the new clock.
        QCOMPARE(stored().size(), 1);
        QCOMPARE(stored()[0].t, t0.addSecs(-2 * 3600));
    }

    // A sample dated after now (a hand-edited file, a clock once wrong) is gone from what
    // every reader sees and never stops the recording.
    void futureSampleIsDropped() {
        const QDateTime future(QDate(2099, 1, 1), QTime(0, 0), Qt::UTC);
        // The past sample is two hours old, so a new one is due. If the one from 2099 were taken
        // for the newest, nothing would be recorded before that year.
        QVERIFY(writeText(historyFile(), DiskHistory::encode({{t0.addSecs(-2 * 3600), 1, 2}, {future, 3, 4}})));
        QCOMPARE(DiskHistory::load().size(), 1);
        QSignalSpy spy(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated);
        record();
        QCOMPARE(spy.count(), 1);
        const QList<DiskPoint> now = stored();
        QCOMPARE(now.size(), 2);
        QCOMPARE(now[0].t, t0.addSecs(-2 * 3600));
        QCOMPARE(now[1].t, t0);
    }

    void futureSnapshotIsDropped() {
        const QDateTime future(QDate(2099, 1, 1), QTime(0, 0), Qt::UTC);
        // The future snapshot is placed first in the file, so dropping it cannot depend on its
        // being the last element.
        QVERIFY(
            writeText(scansFile(), ScanHistory::encode({{future, {{"/p", 9}}}, {t0.addSecs(-2 * day), {{"/p", 1}}}})));
        QList<ScanSnapshot> s = ScanHistory::load();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].t, t0.addSecs(-2 * day));
        ScanHistory::record({{"/p", 2}});
        // Read from the file and not through load, to show that the future snapshot was removed
        // from the disk by the recording and is not merely hidden from readers.
        s = ScanHistory::decode(readAll(scansFile())).value_or(QList<ScanSnapshot>{});
        QCOMPARE(s.size(), 2);
        QCOMPARE(s[0].t, t0.addSecs(-2 * day));
        QCOMPARE(s[1].t, t0);
    }

    // ---- the files themselves ----

    // A link standing at a history file's name is replaced by a regular file; what it
    // leads to, there or not, is never written.
    void linkAtTheNameIsReplaced_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("history.json, link to a file") << "history.json" << true;
        QTest::newRow("history.json, dangling link") << "history.json" << false;
        QTest::newRow("scans.json, link to a file") << "scans.json" << true;
        QTest::newRow("scans.json, dangling link") << "scans.json" << false;
    }
    void linkAtTheNameIsReplaced() {
        QFETCH(QString, name);
        QFETCH(bool, targetExists);
        const QString file = fileNamed(name);
        const QString other = env->root() + QStringLiteral("/elsewhere/") + name;
        // The folder of the target is made even for a dangling link. A write that followed the
        // link would then succeed and create the target, which the check below would catch.
        QVERIFY(QDir().mkpath(QFileInfo(other).path()));
        if (targetExists) QVERIFY(writeText(other, oneEntry(name)));
        QVERIFY(QDir().mkpath(support()));
        // The first argument is what the link leads to, the second the name it gets; the target
        // need not exist.
        QVERIFY(QFile::link(other, file));

        recordInto(name);

        if (targetExists)
            QCOMPARE(readAll(other), oneEntry(name));
        else
            QVERIFY(!QFileInfo::exists(other));
        const QFileInfo info(file);
        // Has to be asked separately, because isFile follows links and is true for a link to a
        // regular file as well.
        QVERIFY(!info.isSymLink());
        QVERIFY(info.isFile());
        // What the link led to was read, as the old history.
        QCOMPARE(entriesRead(name), targetExists ? 2 : 1);
        QCOMPARE(entries(support()), QStringList{name});  // no temporary file left behind
    }

    // A file that is there but cannot be read (here: no read permission, for a writer
    // that may write in the folder) is never replaced, however often recording comes.
    void unreadableFileIsLeftAlone_data() { bothFiles(); }
    void unreadableFileIsLeftAlone() {
        QFETCH(QString, name);
        const QString file = fileNamed(name);
        QVERIFY(writeText(file, oneEntry(name)));
        // Others may pass through every folder down to the support folder and write in
        // it, but not read the file.
        for (QString p = support(); p.size() >= env->root().size(); p = QFileInfo(p).path()) QVERIFY(setMode(p, 0755));
        QVERIFY(setMode(support(), 0777));
        // Reading now fails while the folder stays writable, so replacing the file by a rename
        // would be possible. Only the code's own rule keeps it in place.
        QVERIFY(setMode(file, 0));
        QSignalSpy updated(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated);
        QSignalSpy setAside(&HistoryNotifier::shared(), &HistoryNotifier::storedFileSetAside);
        {
            // The block limits the life of this object to the two recordings: restoring the mode
            // and reading the file afterwards need the rights of the file's owner.
            AsNobody nobody;
            QVERIFY(nobody.isValid());
            recordInto(name);
            // Two hours on, so that the second attempt cannot be held back merely because it
            // follows the first too closely.
            clock = t0.addSecs(2 * 3600);
            recordInto(name);
        }
        QCOMPARE(updated.count(), 0);
        QCOMPARE(setAside.count(), 0);
        // The capacity is asked for only once the existing file has been read, so an unreadable
        // file ends the recording before that.
        QCOMPARE(volumeReads, 0);
        // Needed for the comparison that follows, as readAll gives an empty array for a file it
        // may not open.
        QVERIFY(setMode(file, 0644));
        QCOMPARE(readAll(file), oneEntry(name));
        QCOMPARE(entries(support()), QStringList{name});
    }

    // A file that reads but does not decode is moved aside once, with the time in its
    // name; the move is announced once and a fresh file starts.
    void undecodableFileIsSetAside_data() {
        // Valid JSON can still be undecodable: the rows include negative sizes and sizes outside
        // qint64, such as 9223372036854775808, which is one more than its maximum.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("history.json, not JSON") << "history.json" << QByteArray("{not json");
        QTest::newRow("history.json, negative free space")
            << "history.json" << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":-1,"total":2}])");
        QTest::newRow("history.json, size beyond 64 bits")
            << "history.json" << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","free":1,"total":1e30}])");
        QTest::newRow("scans.json, element missing a member") << "scans.json" << QByteArray(R"([{"kb":{}}])");
        QTest::newRow("scans.json, negative size")
            << "scans.json" << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","kb":{"/a":-5}}])");
        QTest::newRow("scans.json, size beyond 64 bits")
            << "scans.json" << QByteArray(R"([{"t":"2025-03-01T07:00:00Z","kb":{"/a":9223372036854775808}}])");
    }
    void undecodableFileIsSetAside() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString file = fileNamed(name);
        // The suffix is the clock's time in UTC, here t0 as 20250301T080000Z, without the colons
        // of the stored date form.
        const QString aside = file + QStringLiteral(".unreadable-20250301T080000Z");
        QVERIFY(writeText(file, content));
        QSignalSpy setAside(&HistoryNotifier::shared(), &HistoryNotifier::storedFileSetAside);

        recordInto(name);
        QCOMPARE(readAll(aside), content);
        QCOMPARE(setAside.count(), 1);
        QCOMPARE(setAside[0][0].toString(), file);
        QCOMPARE(setAside[0][1].toString(), aside);
        // The fresh file holds the new entry alone; nothing is salvaged from the damaged one.
        QCOMPARE(entriesRead(name), 1);

        // The next recording finds the fresh file: nothing more is moved or announced.
        clock = t0.addSecs(2 * 3600);
        recordInto(name);
        QCOMPARE(setAside.count(), 1);
        QCOMPARE(entriesRead(name), 2);
        // The plain name is a prefix of the other and therefore sorts first. The parentheses keep
        // the macro from taking the comma inside the braces as the end of an argument.
        QCOMPARE(entries(support()), (QStringList{name, QFileInfo(aside).fileName()}));
    }

    // A regular file too large to read is set aside in the same way: left in place it would
    // stop the recording for good, without a word.
    void fileTooLargeToReadIsSetAside_data() { bothFiles(); }
    void fileTooLargeToReadIsSetAside() {
        QFETCH(QString, name);
        const QString file = fileNamed(name);
        const QString aside = file + QStringLiteral(".unreadable-20250301T080000Z");
        // 256 * 1,048,576 + 1 = 268,435,457 bytes.
        const qint64 size = (qint64{256} << 20) + 1;  // one past the read limit
        QVERIFY(QDir().mkpath(support()));
        {
            // The inner block closes the file, and so flushes it, before the recording looks at
            // it.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[") == 1);
            QVERIFY(f.resize(size));  // sparse
        }
        QSignalSpy setAside(&HistoryNotifier::shared(), &HistoryNotifier::storedFileSetAside);

        recordInto(name);
        QCOMPARE(setAside.count(), 1);
        QCOMPARE(setAside[0][0].toString(), file);
        QCOMPARE(setAside[0][1].toString(), aside);
        // The size is enough to show that the whole file was moved, and it spares the test from
        // reading 256 MB back.
        QCOMPARE(QFileInfo(aside).size(), size);
        QCOMPARE(entriesRead(name), 1);
    }

    // A file that does not decode and cannot be set aside (every name for it is taken) is
    // left as it is: nothing is written over it.
    void fileThatCannotBeSetAsideIsKept_data() { bothFiles(); }
    void fileThatCannotBeSetAsideIsKept() {
        QFETCH(QString, name);
        const QString file = fileNamed(name);
        const QString stem = file + QStringLiteral(".unreadable-20250301T080000Z");
        QVERIFY(writeText(file, "{not json"));
        QVERIFY(writeText(stem, "taken"));
        // Together with the plain stem this takes nine names. The suffixes start at -2, the first
        // one tried after the plain name, as secondFileSetAsideKeepsTheFirst shows.
        for (int n = 2; n <= 9; ++n) QVERIFY(writeText(stem + QLatin1Char('-') + QString::number(n), "taken"));
        QSignalSpy setAside(&HistoryNotifier::shared(), &HistoryNotifier::storedFileSetAside);

        recordInto(name);
        // Keeping the old content goes before recording: when there is nowhere to move it, the new
        // entry is given up.
        QCOMPARE(readAll(file), QByteArray("{not json"));
        QCOMPARE(setAside.count(), 0);
        QCOMPARE(readAll(stem), QByteArray("taken"));
    }

    // A second file set aside within the same second never replaces the first.
    void secondFileSetAsideKeepsTheFirst() {
        // The clock stands still throughout this test, so both files ask for the same time in
        // their names and the second has to take the -2 suffix.
        QVERIFY(writeText(scansFile(), "first"));
        ScanHistory::record({{"/p", 1}});
        QVERIFY(writeText(scansFile(), "second"));
        ScanHistory::record({{"/p", 1}});
        QCOMPARE(readAll(scansFile() + ".unreadable-20250301T080000Z"), QByteArray("first"));
        QCOMPARE(readAll(scansFile() + ".unreadable-20250301T080000Z-2"), QByteArray("second"));
        QCOMPARE(ScanHistory::load().size(), 1);
    }

    void unreadableCapacityWritesNothing() {
        QSignalSpy spy(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated);
        // A total of 0 is no usable reading, even with a free value beside it.
        volume = {5, 0};
        record();
        QVERIFY(!QFile::exists(historyFile()));
        QCOMPARE(spy.count(), 0);
        // Nothing was gated: the next call tries again at once.
        volume = {5, 10};
        clock = t0.addSecs(1);
        record();
        QCOMPARE(stored().size(), 1);
        QCOMPARE(spy.count(), 1);
    }

    void failedWriteIsRetried() {
        QSignalSpy spy(&HistoryNotifier::shared(), &HistoryNotifier::diskHistoryUpdated);
        // A file where the support folder belongs: the folder cannot be made, the write fails.
        QVERIFY(writeText(support(), "not a folder"));
        record();
        QCOMPARE(spy.count(), 0);
        QVERIFY(QFile::remove(support()));
        // Only a minute later, well within the hour: had the failed write been remembered as the
        // last one, this call would do nothing.
        clock = t0.addSecs(60);
        record();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(stored().size(), 1);
    }

    void damagedFileStartsAfresh() {
        // The sample lacks its free value, which makes the whole file undecodable.
        QVERIFY(writeText(historyFile(), R"([{"t":"2025-03-01T07:59:00Z","total":4}])"));
        QVERIFY(DiskHistory::load().isEmpty());
        record();  // the bad sample a minute ago does not count as recent
        const QList<DiskPoint> now = stored();
        QCOMPARE(now.size(), 1);
        QCOMPARE(now[0].t, t0);
        QCOMPARE(now[0].free, 60 * gb);
    }

    void pruning() {
        const qint64 keep = 180 * day;
        // 180 days are 15,552,000 seconds. The sample one second older goes and the one exactly
        // that old stays, so three old samples and the new one make four. The newest of them is
        // two hours old, so that a new one is due and pruning happens at all.
        QVERIFY(writeText(historyFile(), DiskHistory::encode(points(
                                             {{keep + 1, 1, 2}, {keep, 3, 4}, {keep - 1, 5, 6}, {7200, 7, 8}}))));
        record();
        const QList<DiskPoint> now = stored();
        QCOMPARE(now.size(), 4);
        QCOMPARE(now[0].t, t0.addSecs(-keep));
        // Together with the time this identifies the second planted sample as the oldest one left.
        QCOMPARE(now[0].free, 3);
        QCOMPARE(now[3].t, t0);
    }

    void change_data() {
        using Samples = QList<std::tuple<qint64, qint64, qint64>>;  // seconds before now, free, total
        // The rules behind the rows: the target lies the given number of days before now, and the
        // base is the last sample at or before it, at most 7200 seconds earlier. The newest sample
        // may be at most 7200 seconds old, and both must have the same total. The answer is newest
        // free minus base free, so less free space is negative.
        QTest::addColumn<Samples>("samples");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<qint64>("bytes");
        const qint64 T = 500 * gb;
        QTest::newRow("no samples") << Samples{} << 1 << false << qint64(0);
        QTest::newRow("one sample") << Samples{{day, 60 * gb, T}} << 1 << false << qint64(0);
        // The target is counted from now and not from the newest sample. Counted from the sample
        // 60 seconds ago it would lie at day + 60, and the only older sample, at day, would come
        // after it and give no base.
        QTest::newRow("60 GB a day ago, 55 GB now")
            << Samples{{day, 60 * gb, T}, {60, 55 * gb, T}} << 1 << true << -5 * gb;
        QTest::newRow("more free now") << Samples{{7 * day + 3600, 10, T}, {0, 25, T}} << 7 << true << qint64(15);
        // A sample exactly at the target counts as before it: 7 - 2 = 5, while the earlier sample
        // would give 6.
        QTest::newRow("base exactly at the target")
            << Samples{{day + 100, 1, T}, {day, 2, T}, {0, 7, T}} << 1 << true << qint64(5);
        QTest::newRow("base two hours before the target")
            << Samples{{day + 7200, 2, T}, {0, 7, T}} << 1 << true << qint64(5);
        // The first sample is one second too far from the target. The second is nearer but lies
        // after it, and is not taken instead.
        QTest::newRow("gap around the target")
            << Samples{{day + 7201, 2, T}, {day - 600, 4, T}, {0, 7, T}} << 1 << false << qint64(0);
        // The base is the sample at day + 500, whose total differs from the newest one's. The
        // sample at day + 1000 would match and lies within the two hours, but there is no falling
        // back to it.
        QTest::newRow("earlier samples are not tried")
            << Samples{{day + 1000, 1, T}, {day + 500, 2, T + 1}, {0, 7, T}} << 1 << false << qint64(0);
        QTest::newRow("newest sample over two hours old")
            << Samples{{day + 100, 1, T}, {7201, 2, T}} << 1 << false << qint64(0);
        QTest::newRow("newest sample two hours old")
            << Samples{{day + 7200, 1, T}, {7200, 2, T}} << 1 << true << qint64(1);
        QTest::newRow("volume size changed") << Samples{{day, 1, T}, {0, 2, T + 1}} << 1 << false << qint64(0);
        QTest::newRow("base is the latest") << Samples{{0, 1, T}, {day, 2, T}} << 1 << false << qint64(0);
        // The true difference is 2^64 - 1, outside qint64; no answer is given rather than a
        // wrapped one.
        QTest::newRow("difference does not fit")
            << Samples{{day, std::numeric_limits<qint64>::min(), T}, {0, std::numeric_limits<qint64>::max(), T}} << 1
            << false << qint64(0);
    }
    void change() {
        using Samples = QList<std::tuple<qint64, qint64, qint64>>;
        QFETCH(Samples, samples);
        QFETCH(int, days);
        QFETCH(bool, answers);
        QFETCH(qint64, bytes);
        // Works on the list passed in and reads no file; apart from that only the clock matters.
        const auto c = DiskHistory::change(points(samples), days);
        QCOMPARE(c.has_value(), answers);
        if (answers) QCOMPARE(*c, bytes);
    }

    void legacyFolderMovedOnce() {
        QVERIFY(writeText(legacy() + QStringLiteral("/history.json"), DiskHistory::encode(points({{600, 1, 2}}))));
        // A file the histories know nothing of, in a subfolder, shows that the folder moves as a
        // whole and not just its known files.
        QVERIFY(writeText(legacy() + QStringLiteral("/sub/keep.txt"), "k"));
        // Asking for the path is what triggers the move, so it has to come before the checks on
        // the folders.
        QCOMPARE(DiskHistory::url(), historyFile());
        QVERIFY(!QFileInfo::exists(legacy()));
        QCOMPARE(readAll(support() + QStringLiteral("/sub/keep.txt")), QByteArray("k"));
        QCOMPARE(DiskHistory::load().size(), 1);
        // A legacy folder that turns up again never replaces the support folder.
        QVERIFY(writeText(legacy() + QStringLiteral("/history.json"), "[]"));
        DiskHistory::url();
        QVERIFY(QFileInfo::exists(legacy() + QStringLiteral("/history.json")));
        // The returned legacy file holds an empty array, so a count of 1 proves that the moved
        // history is still the one in use.
        QCOMPARE(DiskHistory::load().size(), 1);
    }

    void bothFoldersPresent() {
        QVERIFY(writeText(historyFile(), DiskHistory::encode(points({{600, 1, 2}, {300, 3, 4}}))));
        QVERIFY(writeText(legacy() + QStringLiteral("/history.json"), "[]"));
        // ScanHistory shares the support folder and the rule: with that folder present, asking for
        // this path must not touch the legacy one either.
        QCOMPARE(ScanHistory::url(), scansFile());
        QCOMPARE(DiskHistory::load().size(), 2);
        QCOMPARE(readAll(legacy() + QStringLiteral("/history.json")), QByteArray("[]"));
    }

    // The support folder is the application's data folder below XDG_DATA_HOME, never
    // the home folder's Library.
    void supportFolderUnderDataHome() {
        // The path is spelled out instead of taken from support(), so that a mistake in that
        // helper cannot hide one in the code under test.
        QCOMPARE(DiskHistory::url(), env->dataHome() + QStringLiteral("/Vantrel/Vantrel/history.json"));
        QCOMPARE(ScanHistory::url(), env->dataHome() + QStringLiteral("/Vantrel/Vantrel/scans.json"));
        record();
        QVERIFY(QFileInfo(env->dataHome() + QStringLiteral("/Vantrel/Vantrel/history.json")).isFile());
        QVERIFY(!QFileInfo::exists(env->home() + QStringLiteral("/Library")));
    }

    // Both earlier places are legacy: the newer one moves into place when the support
    // folder is missing; the older one then stays where it is.
    void newerLegacyFolderMovedFirst() {
        QVERIFY(
            writeText(legacyVantrel() + QStringLiteral("/history.json"), DiskHistory::encode(points({{600, 1, 2}}))));
        QVERIFY(writeText(legacy() + QStringLiteral("/history.json"), "[]"));
        QCOMPARE(DiskHistory::url(), historyFile());
        QVERIFY(!QFileInfo::exists(legacyVantrel()));
        // The newer place holds one sample and the older an empty array, so the count tells which
        // of the two was moved.
        QCOMPARE(DiskHistory::load().size(), 1);
        QCOMPARE(readAll(legacy() + QStringLiteral("/history.json")), QByteArray("[]"));
    }

    // A link in a legacy place is not a folder of ours to move: it stays, and a fresh
    // support folder is made.
    void legacyLinkIsNotMoved() {
        const QString target = env->root() + QStringLiteral("/elsewhere");
        QVERIFY(writeText(target + QStringLiteral("/history.json"), DiskHistory::encode(points({{600, 1, 2}}))));
        // Only the parent is made: the link itself must take the legacy folder's name.
        QVERIFY(QDir().mkpath(QFileInfo(legacyVantrel()).path()));
        QVERIFY(QFile::link(target, legacyVantrel()));
        QCOMPARE(DiskHistory::url(), historyFile());
        QVERIFY(QFileInfo(legacyVantrel()).isSymLink());
        QVERIFY(QFileInfo(support()).isDir() && !QFileInfo(support()).isSymLink());
        // The link's target holds a sample ten minutes old; an empty history shows that it was
        // neither moved nor read through the link.
        QVERIFY(DiskHistory::load().isEmpty());
    }

    void folderCreatedOnUse() {
        QVERIFY(!QFileInfo::exists(support()));
        QCOMPARE(DiskHistory::url(), historyFile());
        QVERIFY(QFileInfo(support()).isDir());
        // Asking for the path makes the folder but not the file, which appears with the first
        // recording.
        QVERIFY(!QFileInfo::exists(historyFile()));
    }

    // ---- scan history ----

    void regions() { QCOMPARE(ScanHistory::regions(), (QStringList{"Downloads", "Desktop", "Documents", "Movies"})); }

    void scanRecording() {
        // A scan that measured nothing leaves no snapshot, and not even an empty file.
        ScanHistory::record({});
        QVERIFY(!QFileInfo::exists(scansFile()));

        const QHash<QString, qint64> first = {{"/h/a", 10}}, second = {{"/h/a", 20}, {"/h/b", 5}};
        ScanHistory::record(first);
        // Unlike the free-space history, which skips a sample that comes too soon, a scan within
        // the hour takes the place of the previous one, with its own time and sizes.
        clock = t0.addSecs(30 * 60);
        ScanHistory::record(second);  // within the hour: replaces the first
        QList<ScanSnapshot> s = ScanHistory::load();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].t, clock);
        QCOMPARE(s[0].kb, second);

        // 90 minutes after t0 but exactly one hour after the snapshot now stored. The hour is
        // counted from the replacing scan, and a full hour is enough to add one.
        clock = t0.addSecs(30 * 60 + 3600);  // an hour after that: added
        ScanHistory::record(first);
        s = ScanHistory::load();
        QCOMPARE(s.size(), 2);
        QCOMPARE(s[1].kb, first);
        QVERIFY(!QFileInfo::exists(historyFile()));  // the scans never touch the free-space file
    }

    void scanPruning() {
        const qint64 keep = 180 * day;
        QList<ScanSnapshot> old;
        // The snapshot one second past the limit goes, the one exactly at it stays; with the
        // two-day-old one and the new one that leaves three.
        for (qint64 ago : {keep + 1, keep, 2 * day}) old.append({t0.addSecs(-ago), {{"/p", ago}}});
        QVERIFY(writeText(scansFile(), ScanHistory::encode(old)));
        ScanHistory::record({{"/p", 1}});
        const QList<ScanSnapshot> s = ScanHistory::load();
        QCOMPARE(s.size(), 3);
        QCOMPARE(s[0].t, t0.addSecs(-keep));
        QCOMPARE(s[2].t, t0);
    }

    void scanDecoding_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("good") << QByteArray(R"([{"t":"2025-03-01T08:00:00Z","kb":{"/a":1,"/b":2}}])") << 1;
        // A snapshot without areas is valid when read, although record writes none for an empty
        // map.
        QTest::newRow("empty map") << QByteArray(R"([{"t":"2025-03-01T08:00:00Z","kb":{}}])") << 1;
        QTest::newRow("size as text") << QByteArray(R"([{"t":"2025-03-01T08:00:00Z","kb":{"/a":"1"}}])") << -1;
        QTest::newRow("size not whole") << QByteArray(R"([{"t":"2025-03-01T08:00:00Z","kb":{"/a":0.5}}])") << -1;
        QTest::newRow("kb missing") << QByteArray(R"([{"t":"2025-03-01T08:00:00Z"}])") << -1;
        QTest::newRow("kb is a list") << QByteArray(R"([{"t":"2025-03-01T08:00:00Z","kb":[1]}])") << -1;
        QTest::newRow("date in another form") << QByteArray(R"([{"t":"2025-03-01","kb":{}}])") << -1;
    }
    void scanDecoding() {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const auto decoded = ScanHistory::decode(json);
        QCOMPARE(decoded.has_value(), count >= 0);
        QVERIFY(writeText(scansFile(), json));
        QCOMPARE(ScanHistory::load().size(), std::max(count, 0));
        // A rejected file must not block later scans: the next one is stored alone, without
        // anything from the old content.
        if (count < 0) {
            // The next scan starts the file afresh.
            clock = t0.addSecs(7200);
            ScanHistory::record({{"/a", 1}});
            QCOMPARE(ScanHistory::load().size(), 1);
        }
    }

    void growth_data() {
        // Snapshots: seconds before now and the sizes of "/a" and "/b" in KB (-1: not measured).
        using Snaps = QList<std::tuple<qint64, qint64, qint64>>;
        // The base is the oldest snapshot inside the window, its start included, and the latest
        // must be a different one or there is no result. Sizes are KB of 1024 bytes and deltas are
        // bytes: 100,000 KB give 102,400,000.
        QTest::addColumn<Snaps>("snaps");
        QTest::addColumn<int>("days");
        QTest::addColumn<qint64>("sinceAgo");  // -1: no result
        QTest::addColumn<QList<qint64>>("deltas");
        QTest::newRow("no snapshots") << Snaps{} << 7 << qint64(-1) << QList<qint64>{};
        QTest::newRow("one snapshot") << Snaps{{60, 1, 1}} << 7 << qint64(-1) << QList<qint64>{};
        QTest::newRow("only the latest in the window")
            << Snaps{{8 * day, 1, 1}, {60, 1, 1}} << 7 << qint64(-1) << QList<qint64>{};
        QTest::newRow("oldest inside the window is the base")
            << Snaps{{8 * day, 0, 0}, {3 * day, 100'000, 0}, {60, 200'000, 0}} << 7 << 3 * day
            << QList<qint64>{102'400'000};
        QTest::newRow("window start is inclusive")
            << Snaps{{7 * day, 0, 0}, {60, 100'000, 0}} << 7 << 7 * day << QList<qint64>{102'400'000};
        // The limit for a row is 50,000,000 bytes in either direction. 48,829 * 1024 = 50,000,896
        // passes, while 48,828 * 1024 = 49,999,872 stays below and gives no row.
        QTest::newRow("grew by 48,829 KB")
            << Snaps{{day, 0, 0}, {0, 48'829, 0}} << 7 << day << QList<qint64>{50'000'896};
        QTest::newRow("shrank by 48,829 KB")
            << Snaps{{day, 48'829, 0}, {0, 0, 0}} << 7 << day << QList<qint64>{-50'000'896};
        QTest::newRow("grew by 48,828 KB: no row") << Snaps{{day, 0, 0}, {0, 48'828, 0}} << 7 << day << QList<qint64>{};
        // An area has to be measured in both snapshots; one missing from either is left out
        // instead of being counted from or to zero. The unchanged "/b" adds no row.
        QTest::newRow("area missing from the latest") << Snaps{{day, 0, 5}, {0, -1, 5}} << 7 << day << QList<qint64>{};
        QTest::newRow("area new in the latest") << Snaps{{day, -1, 0}, {0, 100'000, 0}} << 7 << day << QList<qint64>{};
        QTest::newRow("largest growth first") << Snaps{{day, 1'000'000, 0}, {0, 9'000'000, 900'000}} << 30 << day
                                              << QList<qint64>{8'192'000'000, 921'600'000};
        QTest::newRow("overflowing difference skipped") << Snaps{{day, std::numeric_limits<qint64>::min() / 2, 0},
                                                                 {0, std::numeric_limits<qint64>::max() / 2, 60'000}}
                                                        << 7 << day << QList<qint64>{61'440'000};
    }
    void growth() {
        using Snaps = QList<std::tuple<qint64, qint64, qint64>>;
        QFETCH(Snaps, snaps);
        QFETCH(int, days);
        QFETCH(qint64, sinceAgo);
        QFETCH(QList<qint64>, deltas);
        QList<ScanSnapshot> list;
        for (const auto& [ago, a, b] : snaps) {
            ScanSnapshot s{t0.addSecs(-ago), {}};
            // An area marked -1 is left out of the map, which is not the same as a size of 0:
            // growth compares only areas present in both maps.
            if (a >= 0) s.kb.insert(QStringLiteral("/a"), a);
            if (b >= 0) s.kb.insert(QStringLiteral("/b"), b);
            list << s;
        }
        const auto g = ScanHistory::growth(list, days);
        QCOMPARE(g.has_value(), sinceAgo >= 0);
        // Without a result there is nothing to dereference; that none was expected has just been
        // checked.
        if (!g) return;
        // The time reported is that of the base snapshot, not the start of the window: with the
        // base three days old in a seven-day window it is three days ago.
        QCOMPARE(g->since, t0.addSecs(-sinceAgo));
        QList<qint64> got;
        for (const auto& r : g->rows) got << r.delta;
        QCOMPARE(got, deltas);
    }

    void growthOrderAndPaths() {
        // 976 + 1 = 977 KB, or 1,000,448 bytes, so 60 * mb and 70 * mb both lie above the
        // 50,000,000-byte limit for a row.
        const qint64 mb = 1'000'000 / 1024 + 1;  // KB just over a decimal megabyte
        ScanSnapshot base{t0.addSecs(-day), {{"/small", 0}, {"/big", 0}, {"/shrunk", 2'000'000}, {"/less", 70 * mb}}};
        ScanSnapshot latest{t0, {{"/small", 60 * mb}, {"/big", 9'000'000}, {"/shrunk", 0}, {"/less", 0}}};
        const auto g = ScanHistory::growth({base, latest}, 7);
        QVERIFY(g.has_value());
        QStringList paths;
        for (const auto& r : g->rows) paths << r.path;
        // Sorted by signed change, largest growth first and largest shrinkage last: 9,000,000,
        // 58,620, -68,390 and -2,000,000 KB. Sorting by magnitude would put "/shrunk" second.
        QCOMPARE(paths, (QStringList{"/big", "/small", "/less", "/shrunk"}));
    }

    void noAreaChangedEnough() {
        // A change of 1 KB is far below the limit. The comparison itself was possible, so there is
        // a result with a start time and no rows, as distinct from no result at all.
        const auto g = ScanHistory::growth({{t0.addSecs(-day), {{"/a", 5}}}, {t0, {{"/a", 6}}}}, 7);
        QVERIFY(g.has_value());
        QCOMPARE(g->since, t0.addSecs(-day));
        QVERIFY(g->rows.isEmpty());
    }
};

// Creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(HistoryTest)
#include "tst_history.moc"

/*
 * Tests the engine's model parts one by one and then behind VM, mostly by counting changed()
 * signals with QSignalSpy. A table of arrangement and step pairs checks that a real change
 * publishes once and a repeated one stays silent; a second table checks that VM passes a part's
 * signal on once. The remaining tests drive single parts through a whole course, such as a scan,
 * an emptying, a search or a removal, and compare state and signal count after the steps. Order
 * matters throughout: a spy is attached only after the preparation whose signals must not count.
 */
#include "fixtures/FileWorkTestAccess.h"
#include "engine/BigFiles.h"
#include "engine/Navigation.h"
#include "engine/RemovalRun.h"
#include "engine/SavedRecords.h"
#include "engine/ScanResults.h"
#include "engine/SpaceMap.h"
#include "engine/StatusMessage.h"
#include "engine/TrashBins.h"
#include "storage/TrashItems.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Finding.h"
#include "fixtures/Patience.h"
#include "fixtures/TestPool.h"
#include "platform/files/Defaults.h"
#include "platform/system/VolumeCapacity.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace vantrel;

namespace {

// Every part that publishes its own changes, standing alone.
struct PartSet {
    ScanResults results;
    BigFiles big;
    RemovalRun removal;
    Navigation navigation;
    StatusMessage status;
    // The map is built for a root path. The rows that highlight something use /m/a, a path below
    // this root.
    SpaceMap map{QStringLiteral("/m")};
    SavedRecords records{testPool()};
};

// Puts a part into its state before the step under test and names the part to watch.
using Arrange = std::function<QObject*(PartSet&)>;
using Step = std::function<void(PartSet&)>;
using Poke = std::function<void(VM&)>;

// "path" for each finding, with "*" appended to a selected one.
QStringList marked(const QList<Item>& items) {
    // The star lets one string list check order, membership and selection together: a selected
    // /l1/a followed by an unselected /l2/d gives "/l1/a*", "/l2/d".
    QStringList out;
    for (const Item& it : items) out << it.path + (it.selected ? QStringLiteral("*") : QString());
    return out;
}

QStringList marked(const QList<BigFile>& files) {
    QStringList out;
    for (const BigFile& f : files) out << f.path + (f.selected ? QStringLiteral("*") : QString());
    return out;
}

// All files made here have the same size, so size cannot decide their order. Tests expect the
// order in which the search delivered them, for example c.iso before a.mov.
BigFile bigFile(const QString& path) {
    BigFile f;
    f.path = path;
    f.kb = 2000;
    return f;
}

// An exit status other than 0 makes the search count as failed, although its files are still
// delivered. bigFileSearches() relies on this with a status of 1.
BigFileSearch searchOf(const QList<BigFile>& files, int exitStatus = 0) { return {true, exitStatus, files}; }

// A step whose real change publishes once, and which publishes nothing when repeated.
void setterRows(const char* name, const Arrange& arrange, const Step& step) {
    // The expected count is exact: 0 would mean that views miss the change, 2 that they refresh
    // twice for one step.
    QTest::addRow("%s, real change", name) << arrange << step << 1;
    // The second row runs the step once inside its arrangement, before signalDiscipline() attaches
    // the spy. The step under test then meets its own result and must publish nothing. Both
    // functions are captured by copy, because the row runs long after setterRows() has returned.
    const Arrange repeated = [arrange, step](PartSet& p) {
        QObject* part = arrange(p);
        step(p);
        return part;
    };
    QTest::addRow("%s, same value", name) << repeated << step << 0;
}

}  // namespace

// QFETCH carries these function types through QVariant, which needs them known as metatypes. The
// macro specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Arrange)
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Poke)

class ModelPartTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    // Qt Test calls init() and cleanup() around each data row, not just once per test function.
    // The parts are locals of the test function, so they are already destroyed when cleanup()
    // drops the environment they ran in.
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanup() { env.reset(); }

    void signalDiscipline_data() {
        QTest::addColumn<Arrange>("arrange");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("published");

        const QList<Item> two = findings({"/a:s:10", "/b:s:20"});
        // Steps select by id, so the ids must come from the very list that the arrangement
        // installs. Lambdas capture list and ids by value, since these locals are gone when the
        // rows run.
        const QUuid a = two[0].id, b = two[1].id;
        // A value used without a preparing arrangement must differ from the part's initial one. If
        // 70 became the starting threshold, the real-change row would count 0 signals instead of
        // 1.
        setterRows(
            "ScanResults::setMinMB", [](PartSet& p) { return &p.results; }, [](PartSet& p) { p.results.setMinMB(70); });
        // Both items are selected in one call and one signal is expected. Publishing per item
        // would give 2.
        setterRows(
            "ScanResults::setItemsSelected, two at once",
            [two](PartSet& p) {
                p.results.setItemsForTesting(two);
                return &p.results;
            },
            [a, b](PartSet& p) {
                p.results.setItemsSelected({a, b}, true);
            });
        // A newly created id matches no item, so the call finds nothing to select and must stay
        // silent. The row is written out by hand because setterRows() would expect one signal from
        // the first call.
        QTest::newRow("ScanResults::setItemsSelected, unknown id") << Arrange([two](PartSet& p) {
            p.results.setItemsForTesting(two);
            return &p.results;
        }) << Step([](PartSet& p) { p.results.setItemsSelected({QUuid::createUuid()}, true); })
                                                                   << 0;

        const BigFile f = bigFile(QStringLiteral("/m/film.mkv"));
        setterRows(
            "BigFiles::setMinMB", [](PartSet& p) { return &p.big; }, [](PartSet& p) { p.big.setMinMB(600); });
        setterRows(
            "BigFiles::setAgeDays", [](PartSet& p) { return &p.big; }, [](PartSet& p) { p.big.setAgeDays(90); });
        setterRows(
            "BigFiles::setKind", [](PartSet& p) { return &p.big; }, [](PartSet& p) { p.big.setKind(FileKind::video); });
        // The filter is first narrowed to video, since clearing a filter that is already empty
        // would be no change. An empty optional stands for any kind.
        setterRows(
            "BigFiles::setKind back to any",
            [](PartSet& p) {
                p.big.setKind(FileKind::video);
                return &p.big;
            },
            [](PartSet& p) { p.big.setKind(std::nullopt); });
        // finish() is called without a begin() before it. The arrangement only needs a file in the
        // list whose id the step can select.
        setterRows(
            "BigFiles::setSelected",
            [f](PartSet& p) {
                p.big.finish(searchOf({f}), 1, QDateTime::currentDateTimeUtc());
                return &p.big;
            },
            [f](PartSet& p) { p.big.setSelected(f.id, true); });
        QTest::newRow("BigFiles::setSelected, unknown id") << Arrange([f](PartSet& p) {
            p.big.finish(searchOf({f}), 1, QDateTime::currentDateTimeUtc());
            return &p.big;
        }) << Step([](PartSet& p) { p.big.setSelected(QUuid::createUuid(), true); })
                                                           << 0;

        // Even a default-constructed report counts as present, so going from it to an empty
        // optional is a real change.
        setterRows(
            "RemovalRun::setLastReport, cleared",
            [](PartSet& p) {
                p.removal.setLastReport(CleanReport{});
                return &p.removal;
            },
            [](PartSet& p) { p.removal.setLastReport(std::nullopt); });

        setterRows(
            "Navigation::setPage", [](PartSet& p) { return &p.navigation; },
            [](PartSet& p) { p.navigation.setPage(Page::map); });
        // Both steps are reviews and differ only in their level. A comparison that looked at the
        // kind of step alone would miss this change.
        setterRows(
            "Navigation::setSimpleStep, another level",
            [](PartSet& p) {
                p.navigation.setSimpleStep(SimpleStep::reviewOf(Level::safe));
                return &p.navigation;
            },
            [](PartSet& p) { p.navigation.setSimpleStep(SimpleStep::reviewOf(Level::caution)); });
        // Setting the value to false first makes the step a real change whatever the part starts
        // with.
        setterRows(
            "Navigation::setAdvanced",
            [](PartSet& p) {
                p.navigation.setAdvanced(false);
                return &p.navigation;
            },
            [](PartSet& p) { p.navigation.setAdvanced(true); });
        setterRows(
            "Navigation::setShowPrivacy", [](PartSet& p) { return &p.navigation; },
            [](PartSet& p) { p.navigation.setShowPrivacy(true); });
        // The new part is expected to be at the overview step already. An overview has no level of
        // its own, so passing Level::never with it must not count as a difference.
        QTest::newRow("Navigation::setSimpleStep, level of a step without one")
            << Arrange([](PartSet& p) { return &p.navigation; }) << Step([](PartSet& p) {
                   p.navigation.setSimpleStep({SimpleStep::overview, Level::never});
               })
            << 0;

        setterRows(
            "StatusMessage::set", [](PartSet& p) { return &p.status; },
            [](PartSet& p) { p.status.set(QStringLiteral("Đã dọn"), false); });
        // The text stays the same and only the flag goes from false to true, so a setter that
        // compared just the text would wrongly stay silent.
        setterRows(
            "StatusMessage::set, only the warning",
            [](PartSet& p) {
                p.status.set(QStringLiteral("Đã dọn"), false);
                return &p.status;
            },
            [](PartSet& p) { p.status.set(QStringLiteral("Đã dọn"), true); });
        setterRows(
            "StatusMessage::clear",
            [](PartSet& p) {
                p.status.set(QStringLiteral("Đã dọn"), true);
                return &p.status;
            },
            [](PartSet& p) { p.status.clear(); });

        setterRows(
            "SpaceMap::setHighlightedPath", [](PartSet& p) { return &p.map; },
            [](PartSet& p) { p.map.setHighlightedPath(QStringLiteral("/m/a")); });
        setterRows(
            "SpaceMap::setHighlightedPath, none",
            [](PartSet& p) {
                p.map.setHighlightedPath(QStringLiteral("/m/a"));
                return &p.map;
            },
            [](PartSet& p) { p.map.setHighlightedPath(std::nullopt); });

        setterRows(
            "SavedRecords::setBasket", [](PartSet& p) { return &p.records; },
            [](PartSet& p) {
                p.records.setBasket({{QStringLiteral("/m/a"), 5}});
            });
        // The path is unchanged and the size goes from 5 to 6. Baskets must therefore be compared
        // by size as well as by path, or the displayed total would go stale.
        setterRows(
            "SavedRecords::setBasket, another size",
            [](PartSet& p) {
                p.records.setBasket({{QStringLiteral("/m/a"), 5}});
                return &p.records;
            },
            [](PartSet& p) {
                p.records.setBasket({{QStringLiteral("/m/a"), 6}});
            });
    }
    void signalDiscipline() {
        QFETCH(Arrange, arrange);
        QFETCH(Step, step);
        QFETCH(int, published);
        PartSet parts;
        QObject* part = arrange(parts);
        // The spy uses the string form of the signal because the part is known here only as a
        // QObject pointer. Each part must therefore declare a signal spelled exactly changed();
        // with another name the spy would be invalid and count nothing.
        QSignalSpy spy(part, SIGNAL(changed()));
        step(parts);
        QCOMPARE(spy.count(), published);
    }

    // The model republishes each part's change once.
    void modelForwards_data() {
        QTest::addColumn<Poke>("poke");
        QTest::newRow("scan results") << Poke([](VM& vm) { vm.results().setMinMB(70); });
        QTest::newRow("removal run") << Poke([](VM& vm) { vm.removal().setCurrent(QStringLiteral("/m/a")); });
        QTest::newRow("trash bins") << Poke([](VM& vm) { vm.trash().beginEmptying(); });
        QTest::newRow("disk space") << Poke([](VM& vm) { vm.disk().refreshHomeDisk(false); });
        QTest::newRow("space map") << Poke([](VM& vm) { vm.map().setHighlightedPath(QStringLiteral("/m/a")); });
        QTest::newRow("large files") << Poke([](VM& vm) { vm.big().setAgeDays(30); });
        QTest::newRow("saved records") << Poke([](VM& vm) { vm.records().setBasket({{QStringLiteral("/m/a"), 5}}); });
        QTest::newRow("navigation") << Poke([](VM& vm) { vm.navigation().setPage(Page::basket); });
        QTest::newRow("status line") << Poke([](VM& vm) { vm.status().set(QStringLiteral("Đã dọn"), true); });
    }
    void modelForwards() {
        QFETCH(Poke, poke);
        // The stubbed capacity gives the disk row the same figures on every machine. It is set
        // before VM is constructed, so a reading started at any time meets it.
        env->capacity([](const QString&) {
            return std::optional<platform::Capacity>(platform::Capacity{500'000'000'000, 100'000'000'000, 0});
        });
        VM vm(testPool());
        // Attached after construction, so signals from setting up the model are left out of the
        // count.
        QSignalSpy spy(&vm, &VM::changed);
        poke(vm);
        // The macro runs the event loop until no reading is under way, then the count is compared.
        // For the disk row the total of 1 thus covers the start and the result of the reading
        // together.
        QTRY_VERIFY(!vm.disk().reading());  // a disk reading is applied on its return
        QCOMPARE(spy.count(), 1);
    }

    // Views that follow changingFiles() listen to the file-work lock: a relocation's start
    // and end reach them there, and the model republishes both.
    void relocationReachesChangingFilesListeners() {
        VM vm(testPool());
        QSignalSpy spy(&vm.fileJobs(), &FileJobs::changed);
        QSignalSpy model(&vm, &VM::changed);
        // Held in a named variable so that the test decides when the work ends. Declared after vm,
        // the lease is also destroyed before the object whose lock it holds.
        FileWork::Lease lease = FileWorkTestAccess::hold(vm.fileJobs(), FileWorker::relocation);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(model.count(), 1);
        QVERIFY(vm.fileJobs().changingFiles());
        lease.finish();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(model.count(), 2);
        QVERIFY(!vm.fileJobs().changingFiles());
    }

    // Partial results arriving when no scan runs (none begun, or after its end) change nothing.
    void partialOutsideScan_data() {
        QTest::addColumn<bool>("scanRan");
        QTest::newRow("no scan begun") << false;
        QTest::newRow("after the scan finished") << true;
    }
    void partialOutsideScan() {
        QFETCH(bool, scanRan);
        ScanResults r;
        r.setItemsForTesting(findings({"/l/a:s+:100"}));
        if (scanRan) {
            r.begin();
            r.finish(findings({"/l/a:s:100"}), {}, 50, QDateTime::currentDateTimeUtc());
        }
        // Read after the optional scan, because finish() may have put another item in the list.
        const QUuid before = r.items().first().id;
        QSignalSpy spy(&r, &ScanResults::changed);
        r.applyPartial(findings({"/l/b:s:500"}), {QStringLiteral("/l/a"), QStringLiteral("/l/b")});
        QCOMPARE(spy.count(), 0);
        QCOMPARE(r.items().size(), 1);
        // The size check alone would not notice a partial that was applied: /l/a was measured but
        // not found and would go, /l/b would come, and the list would still hold one item. Only
        // the id tells the two apart.
        QCOMPARE(r.items().first().id, before);
    }

    // A partial replaces the findings of the measured locations, keeps the others and
    // the selection made since the start, by path.
    void partialDuringScan() {
        ScanResults r;
        r.setItemsForTesting(findings({"/l1/a:s:100", "/l2/b:s:50", "/l1/c:s:30", "/l2/d:s:20"}));
        r.begin();
        // begin() has cleared the selection, so a, b and c are selected anew. Leaving out d
        // provides an unselected item in a location that the partial does not measure.
        QList<QUuid> reselect;
        for (const Item& it : r.items())
            if (it.path != QStringLiteral("/l2/d")) reselect << it.id;
        r.setItemsSelected(reselect, true);  // the user selects again while the scan runs

        QSignalSpy spy(&r, &ScanResults::changed);
        // The second argument names the measured locations, and the first what was found there. c
        // was measured without being found and goes; z was found with size 0 and is not listed; e
        // is new and unselected; a keeps its selection with the new size 120. b and d were not
        // measured and stay. The result is ordered by size: 200, 120, 50, 20.
        r.applyPartial(
            findings({"/l1/a:s:120", "/l1/e:s:200", "/l1/z:s:0"}),
            {QStringLiteral("/l1/a"), QStringLiteral("/l1/c"), QStringLiteral("/l1/e"), QStringLiteral("/l1/z")});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(marked(r.items()), (QStringList{"/l1/e", "/l1/a*", "/l2/b*", "/l2/d"}));
        QCOMPARE(r.items()[1].kb, qint64(120));
        QVERIFY(r.scanning());
        // a and b are selected, yet nothing may be deleted while the scan runs, because the
        // findings are still changing.
        QVERIFY(r.deletable().isEmpty());
    }

    // Begin clears every selection; the end keeps a selection made since only where the
    // finding found again may still be removed.
    void scanCourse_data() {
        QTest::addColumn<QString>("refound");  // code of the finding at the selected path
        QTest::addColumn<bool>("selectedDuringScan");
        QTest::addColumn<bool>("kept");
        QTest::newRow("still removable") << "s" << true << true;
        QTest::newRow("now caution") << "c" << true << true;
        QTest::newRow("now in use") << "sU" << true << false;
        QTest::newRow("now no-delete") << "sL" << true << false;
        QTest::newRow("now never") << "n" << true << false;
        QTest::newRow("selected before the start only") << "s" << false << false;
        // The finding arrives with its selected mark already set and must still end unselected:
        // only a choice made during the scan counts, never the mark that a finding brings along.
        QTest::newRow("found selected, never chosen") << "s+" << false << false;
    }
    void scanCourse() {
        QFETCH(QString, refound);
        QFETCH(bool, selectedDuringScan);
        QFETCH(bool, kept);
        ScanResults r;
        r.setItemsForTesting(findings({"/l/a:s+:100", "/l/b:s+:50"}));
        r.begin();
        QVERIFY(r.scanning());
        QCOMPARE(marked(r.items()), (QStringList{"/l/a", "/l/b"}));
        if (selectedDuringScan) r.setItemsSelected({r.items().first().id}, true);
        // This holds in the rows that select /l/a during the scan too. The same selection becomes
        // deletable only after finish(), and only if it is kept.
        QVERIFY(r.deletable().isEmpty());

        QSignalSpy spy(&r, &ScanResults::changed);
        // /l/a comes back with the row's code and /l/b with the fixture's default one. At 90
        // against 40 the larger /l/a stays first, which the checks on first() and last() depend
        // on.
        r.finish({Finding(QStringLiteral("/l/a")).code(refound).kb(90), Finding(QStringLiteral("/l/b")).kb(40)}, {}, 50,
                 QDateTime::currentDateTimeUtc());
        QCOMPARE(spy.count(), 1);
        QVERIFY(!r.scanning());
        QCOMPARE(r.items().first().selected, kept);
        QVERIFY(!r.items().last().selected);
        QCOMPARE(r.deletable().size(), kept ? 1 : 0);
    }

    // A measurement begun before an emptying is dropped whether it ends during the
    // emptying or after it; the emptying leaves what remains, and the next one counts.
    void trashMeasurementAcrossEmptying_data() {
        QTest::addColumn<bool>("endsDuringEmptying");
        QTest::newRow("ends during the emptying") << true;
        QTest::newRow("ends after the emptying") << false;
    }
    void trashMeasurementAcrossEmptying() {
        QFETCH(bool, endsDuringEmptying);
        TrashBins t;
        // The returned number identifies this measurement. finishMeasurement() needs it to
        // recognise a result that an emptying has overtaken.
        const int stale = t.beginMeasurement();
        QVERIFY(t.measuring());
        t.beginEmptying();
        if (!endsDuringEmptying) t.finishEmptying(120, true);
        // The figure is taken just before the late result arrives: 120 if the emptying has already
        // finished, otherwise whatever was known before it. The 999 must not replace it in either
        // case.
        const std::optional<qint64> figure = t.measuredKB();
        QSignalSpy spy(&t, &TrashBins::changed);
        t.finishMeasurement(stale, 999, false);
        QCOMPARE(spy.count(), 1);  // measuring is over
        QVERIFY(!t.measuring());
        QCOMPARE(t.measuredKB(), figure);
        // If the emptying has ended, it has already reported a failure with its second argument,
        // and the stale result's false must not clear that. If it is still running, no failure has
        // been reported yet.
        QCOMPARE(t.measurementFailed(), !endsDuringEmptying);
        if (endsDuringEmptying) t.finishEmptying(120, true);
        QVERIFY(!t.emptying());
        QCOMPARE(t.measuredKB(), std::optional<qint64>(120));
        QVERIFY(t.measurementFailed());

        // A measurement begun after the emptying is accepted in full: 80 replaces the 120 left by
        // the emptying, and its false clears the failure.
        const int fresh = t.beginMeasurement();
        t.finishMeasurement(fresh, 80, false);
        QVERIFY(!t.measuring());
        QCOMPARE(t.measuredKB(), std::optional<qint64>(80));
        QVERIFY(!t.measurementFailed());
    }

    // A new search keeps the selection by path; a failed one, or one that cannot start,
    // keeps telling of the failure until a search succeeds.
    void bigFileSearches() {
        BigFiles big;
        const BigFile a = bigFile(QStringLiteral("/m/a.mov")), b = bigFile(QStringLiteral("/m/b.mov"));
        big.begin(QUuid::createUuid());
        big.finish(searchOf({a, b}), 1, QDateTime::currentDateTimeUtc());
        big.setSelected(a.id, true);

        // a2 is a separate object that has the path of a. It can be selected in the new list only
        // if the selection was carried over by path.
        const BigFile a2 = bigFile(a.path), c = bigFile(QStringLiteral("/m/c.iso"));
        big.begin(QUuid::createUuid());
        QVERIFY(big.loading());
        // The search ends with status 1 but still delivers files. They replace the list, so b goes
        // and c comes, while scanFailed() reports that the list may be incomplete.
        big.finish(searchOf({c, a2}, 1), 1, QDateTime::currentDateTimeUtc());
        QCOMPARE(marked(big.files()), (QStringList{c.path, a.path + "*"}));
        QVERIFY(big.scanFailed());

        big.begin(QUuid::createUuid());
        QSignalSpy spy(&big, &BigFiles::changed);
        // Without a result there is nothing to replace the list with, so files and selection stay
        // as they were. Only the loading state ends, with a single signal.
        big.failToStart();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!big.loading());
        QVERIFY(big.scanFailed());
        QCOMPARE(marked(big.files()), (QStringList{c.path, a.path + "*"}));

        big.begin(QUuid::createUuid());
        big.finish(searchOf({a2}), 1, QDateTime::currentDateTimeUtc());
        QVERIFY(!big.scanFailed());
        QCOMPARE(marked(big.files()), QStringList{a.path + "*"});
    }

    void bigFilesRemovePaths_data() {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("one of the list") << QStringList{"/m/a.mov", "/m/gone"} << QStringList{"/m/b.mov"};
        // /m/a is the beginning of /m/a.mov as text but not the same path. Files are removed on an
        // exact match only.
        QTest::newRow("none of the list") << QStringList{"/m/gone", "/m/a"} << QStringList{"/m/a.mov", "/m/b.mov"};
        QTest::newRow("nothing") << QStringList{} << QStringList{"/m/a.mov", "/m/b.mov"};
    }
    void bigFilesRemovePaths() {
        QFETCH(QStringList, removed);
        QFETCH(QStringList, left);
        BigFiles big;
        big.finish(searchOf({bigFile(QStringLiteral("/m/a.mov")), bigFile(QStringLiteral("/m/b.mov"))}), 1,
                   QDateTime::currentDateTimeUtc());
        QSignalSpy spy(&big, &BigFiles::changed);
        big.removePaths(QSet<QString>(removed.begin(), removed.end()));
        QCOMPARE(marked(big.files()), left);
        // Both files being left means that nothing was removed, and then no signal is expected.
        // Otherwise one signal covers the whole set.
        QCOMPARE(spy.count(), left.size() == 2 ? 0 : 1);  // only when a file left
    }

    void removalCourse() {
        RemovalRun run;
        QSignalSpy spy(&run, &RemovalRun::changed);
        run.begin({QStringLiteral("/a"), QStringLiteral("/b")});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(run.deleting(), (QSet<QString>{"/a", "/b"}));
        // Starting a run names the paths that are to go, but none is current until setCurrent() is
        // called.
        QCOMPARE(run.deletingPath(), std::nullopt);

        run.setCurrent(QStringLiteral("/a"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(run.deletingPath(), std::optional<QString>(QStringLiteral("/a")));
        run.done(QStringLiteral("/a"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(run.deleting(), QSet<QString>{"/b"});

        // Reporting a path twice, or one that is not part of the run, changes nothing and so
        // publishes nothing.
        run.done(QStringLiteral("/a"));
        run.done(QStringLiteral("/unknown"));
        QCOMPARE(spy.count(), 3);

        run.setCurrent(QStringLiteral("/b"));
        // /b was never reported as done. finish() must clear it from the set together with the
        // current path, or the views would show it as being deleted forever. With setCurrent()
        // before it, the count goes from 3 to 5.
        run.finish();
        QCOMPARE(spy.count(), 5);
        QVERIFY(run.deleting().isEmpty());
        QCOMPARE(run.deletingPath(), std::nullopt);
    }

    // Removing entries from the basket writes the rest to the settings; entries hold
    // what lies inside them by whole path components.
    void basketRemoval() {
        const QString ab = env->mkdir(QStringLiteral("a/b")), x = env->mkdir(QStringLiteral("x")),
                      y = env->write(QStringLiteral("y.iso"), 10);
        SavedRecords records(testPool());
        records.setBasket({{ab, 4}, {x, 5}, {y, 6}});  // not saved yet
        QSignalSpy spy(&records, &SavedRecords::changed);
        // The entry is removed while the first basket may still be on its way to the settings. The
        // later write has to win, which the reopened store shows below.
        records.removeFromBasket({x});
        QCOMPARE(spy.count(), 1);
        QCOMPARE(records.basket(), (QList<BasketItem>{{ab, 4}, {y, 6}}));

        auto& settings = platform::Defaults::shared();
        QVERIFY(QTest::qWaitFor([&records] { return !records.basketBusy(); }, vantrel::test::patienceMs));
        QVERIFY(!settings.sync());  // what the store still holds back, as the program's exit writes it
        // Opening the settings file again makes the second SavedRecords read what was really
        // written, not values still held in memory.
        settings.reopenForTesting(settings.fileName());
        const SavedRecords fresh(testPool());
        QCOMPARE(fresh.basket(), records.basket());
        QCOMPARE(fresh.basketKB(), qint64(10));
        QVERIFY(fresh.inBasket(ab + QStringLiteral("/f.txt")));
        // The path is a/bc, which begins with the text of a/b but is a sibling of that folder, not
        // something inside it. A plain prefix test would wrongly accept it.
        QVERIFY(!fresh.inBasket(ab + QStringLiteral("c")));
        QVERIFY(!fresh.inBasket(x));
    }

    // Sums of sizes that do not fit in 64 bits are held at the largest size, never
    // negative: totals of the findings, the selection, the basket and a removal's result.
    void sizeSumsSaturate() {
        // Two sizes of 2^62 add up to 2^63, one more than the largest qint64. Unchecked, the sum
        // would overflow, which is undefined for signed integers in C++.
        const qint64 huge = qint64{1} << 62, most = std::numeric_limits<qint64>::max();
        ScanResults results;
        results.setItemsForTesting(findings({QStringLiteral("/h/Library/Caches/a:s+:%1").arg(huge),
                                             QStringLiteral("/h/Library/Caches/b:s+:%1").arg(huge)}));
        QCOMPARE(results.total(Level::safe), most);
        QCOMPARE(results.total(CleanGroup::cache), most);
        QCOMPARE(results.recreatableKB(), most);
        QCOMPARE(results.selectedKB(), most);

        SavedRecords records(testPool());
        // The third entry of 1 is added when the sum is already at its limit. It must stay there
        // and not wrap round to a negative number.
        records.setBasket(
            {{QStringLiteral("/x/a"), huge}, {QStringLiteral("/x/b"), huge}, {QStringLiteral("/x/c"), 1}});
        QCOMPARE(records.basketKB(), most);

        // The callbacks accept each path and report no error, so all three sizes enter the result
        // without any file being touched.
        const TrashItemsOutcome out = processTrashItems(
            records.basket(), [](const QString&) { return true; }, {},
            [](const QString&) { return std::optional<platform::FileError>(); });
        QCOMPARE(out.result.trashedKB, most);
    }
};

// Runs the tests with a QCoreApplication, which needs no display but still provides the event loop
// that the waiting macros depend on.
QTEST_GUILESS_MAIN(ModelPartTest)
#include "tst_vmparts.moc"

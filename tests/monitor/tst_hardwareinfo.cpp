/*
 * Builds small copies of the /proc, /sys, /etc and /usr files under a temporary system root and
 * checks what the hardware readers make of them. A test describes its files as a map from path to
 * content, writes them with put(), and only then calls the platform readers. The layers above are
 * tested on the same tree: hardwareInfo() gathers the facts, SystemVM reads them in the
 * background, and the row functions turn them into labelled text. The later tests for parsing,
 * rows and the low battery mark pass their input directly and write no files.
 */
#include "core/Tr.h"
#include "fixtures/EnvScope.h"
#include "fixtures/TestPool.h"
#include "monitor/HardwareInfo.h"
#include "monitor/SystemVM.h"
#include "platform/system/DisplayModes.h"
#include "platform/system/HardwareFacts.h"
#include "platform/system/PowerSupplies.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace vantrel;

namespace {
using Files = QMap<QString, QString>;  // path below the system root -> content

// A battery folder's files under /sys/class/power_supply/<name>.
Files supply(const QString& name, const Files& values) {
    // Keys become full paths below the system root, and a newline is added to the value, as the
    // kernel ends its one-line attributes. For example supply("AC", {{"online", "1"}}) gives
    // "/sys/class/power_supply/AC/online" with the content "1\n", so callers write their values
    // without the newline.
    Files out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.insert(QStringLiteral("/sys/class/power_supply/") + name + QLatin1Char('/') + it.key(), it.value() + "\n");
    return out;
}

// Joins the files of several supplies into one tree. The left map is taken by value, so the
// operands stay as they were; for a path present in both, the right side's content wins.
Files operator+(Files a, const Files& b) {
    a.insert(b);
    return a;
}

// The wireless mouse of the laptop fixtures: a battery of scope Device, listed before the
// machine's own by name.
Files mouse() {
    // The figures 90 and 3 appear in no laptop row's expected percent or cycles, so a reader that
    // took the mouse for the machine's battery would fail the comparison. The row with BAT1 has no
    // cycle_count of its own and expects -1, which also catches figures mixed from two supplies.
    return supply("hidpp_battery_0", {{"type", "Battery"},
                                      {"scope", "Device"},
                                      {"capacity", "90"},
                                      {"status", "Discharging"},
                                      {"cycle_count", "3"}});
}
}  // namespace

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so a row
// starts with an empty system root and cannot see the files of the row before it.
class HardwareInfoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    // Writes the files below the fixture's system root, making parent folders as needed. A second
    // call replaces the files it names and leaves the others, which tests use to change one fact
    // and keep the rest. It stops at the first failure with false, so wrap it in QVERIFY.
    bool put(const Files& files) const {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString path = env->system() + it.key();
            if (!QDir().mkpath(QFileInfo(path).path())) return false;
            // The QFile lives for one turn of the loop; its destructor flushes and closes it, so
            // the content is there when a reader opens the path after put() returns.
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(it.value().toUtf8()) < 0) return false;
        }
        return true;
    }

private Q_SLOTS:
    void init() {
        // If the check below fails, Qt Test skips the test function, so no test body runs on an
        // unusable fixture.
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    // Ends the old scope before the next init(). Without this, make_unique would build the new
    // EnvScope while the old one was still alive, since the assignment destroys the old one last.
    void cleanup() { env.reset(); }

    // The machine's battery is the first of type Battery whose scope is absent or System;
    // a peripheral's never counts, even listed first.
    void battery_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("charging");
        QTest::addColumn<bool>("onAC");
        QTest::addColumn<int>("cycles");  // -1: nothing
        QTest::addColumn<int>("health");  // -1: nothing
        // Health is the full energy over the design energy: 45000000 / 50000000 is 90 %. The
        // percent comes from the capacity file, and onAC from the online file of the Mains supply.
        QTest::newRow("laptop, mouse listed first") << mouse() +
                                                           supply("BAT0", {{"type", "Battery"},
                                                                           {"scope", "System"},
                                                                           {"capacity", "57"},
                                                                           {"status", "Charging"},
                                                                           {"cycle_count", "412"},
                                                                           {"energy_full", "45000000"},
                                                                           {"energy_full_design", "50000000"}}) +
                                                           supply("AC", {{"type", "Mains"}, {"online", "1"}})
                                                    << true << 57 << true << true << 412 << 90;
        // A missing scope file still means the machine's own battery. The missing cycle_count and
        // full figures must come out as nothing, not as 0.
        QTest::newRow("on battery, no scope file")
            << mouse() + supply("BAT1", {{"type", "Battery"}, {"capacity", "21"}, {"status", "Discharging"}}) +
                   supply("AC", {{"type", "Mains"}, {"online", "0"}})
            << true << 21 << false << false << -1 << -1;
        // Charging and being plugged in are separate facts: the status "Not charging" gives
        // charging false while the online adapter gives onAC true. The adapter is called ADP1 here
        // and AC elsewhere, so it has to be found by its type.
        QTest::newRow("plugged in, not charging")
            << supply("BAT0", {{"type", "Battery"}, {"capacity", "80"}, {"status", "Not charging"}}) +
                   supply("ADP1", {{"type", "Mains"}, {"online", "1"}})
            << true << 80 << false << true << -1 << -1;
        // 28500000 / 50000000 is 57 %. With no status file and no Mains supply, both charging and
        // onAC are false.
        QTest::newRow("no capacity file: energy now over full")
            << supply("BAT0", {{"type", "Battery"}, {"energy_now", "28500000"}, {"energy_full", "50000000"}}) << true
            << 57 << false << false << -1 << -1;
        // A full charge of 0 must not divide by zero: 1 / 1 gives 100 %.
        QTest::newRow("full capacity of 0: divisor 1")
            << supply("BAT0", {{"type", "Battery"}, {"charge_now", "1"}, {"charge_full", "0"}}) << true << 100 << false
            << false << -1 << -1;
        // A battery that reports only its type is still present, at 0 %. Absence is kept for
        // machines without a battery of their own.
        QTest::newRow("no charge figures at all")
            << supply("BAT0", {{"type", "Battery"}}) << true << 0 << false << false << -1 << -1;
        // 5200000 / 5000000 would be 104 %, and the health stops at 100. This row uses the charge
        // files where the first uses the energy files, so both families are covered.
        QTest::newRow("worn battery above its design: capped") << supply("BAT0", {{"type", "Battery"},
                                                                                  {"capacity", "99"},
                                                                                  {"charge_full", "5200000"},
                                                                                  {"charge_full_design", "5000000"}})
                                                               << true << 99 << false << false << -1 << 100;
        // A design figure of 0 gives no health at all, unlike the full charge of 0 above, which
        // falls back to a divisor of 1.
        QTest::newRow("design capacity 0: no health")
            << supply("BAT0",
                      {{"type", "Battery"}, {"capacity", "50"}, {"energy_full", "40"}, {"energy_full_design", "0"}})
            << true << 50 << false << false << -1 << -1;
        // When present is false the test returns before comparing the remaining columns, so their
        // values here are fillers.
        QTest::newRow("only a mouse") << mouse() << false << 0 << false << false << -1 << -1;
        QTest::newRow("desktop, mains only")
            << supply("AC", {{"type", "Mains"}, {"online", "1"}}) << false << 0 << false << false << -1 << -1;
    }
    void battery() {
        QFETCH(Files, files);
        QFETCH(bool, present);
        QVERIFY(put(files));
        // The supplies are read during this call, so the files have to be written first.
        const auto b = platform::machineBattery();
        QCOMPARE(b.has_value(), present);
        if (!b) return;
        QTEST(b->percent, "percent");
        QTEST(b->charging, "charging");
        QTEST(b->onAC, "onAC");
        // The optional figures are folded to -1 to fit the int columns, where -1 stands for
        // nothing; a real count or percentage is never negative.
        QTEST(b->cycles.value_or(-1), "cycles");
        QTEST(b->health.value_or(-1), "health");
    }

    // Each fact from its file in a fixture tree; a maker's placeholder counts as none.
    void machineFacts() {
        // The device id a7a1 is listed under two vendors, the wrong one first, and a subsystem
        // line with two tabs sits before the right entry. The lookup must therefore stay inside
        // the section of vendor 8086 and pass over the deeper lines.
        QVERIFY(put({
            {"/sys/class/dmi/id/product_name", "ThinkPad X1 Carbon Gen 11\n"},
            {"/sys/class/dmi/id/sys_vendor", "LENOVO\n"},
            {"/proc/cpuinfo",
             "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: 13th Gen Intel(R) Core(TM) "
             "i7-1365U\n\nprocessor\t: 1\nmodel name\t: 13th Gen Intel(R) Core(TM) i7-1365U\n"},
            {"/sys/devices/cpu_core/cpus", "0-3\n"},
            {"/sys/devices/cpu_atom/cpus", "4-11\n"},
            {"/sys/class/drm/card1/device/vendor", "0x8086\n"},
            {"/sys/class/drm/card1/device/device", "0xa7a1\n"},
            {"/sys/class/drm/card1-eDP-1/status", "connected\n"},
            {"/usr/share/misc/pci.ids",
             "# pci.ids\n10de  NVIDIA Corporation\n\ta7a1  Not this one\n"
             "8086  Intel Corporation\n\t1234  Other\n\t\t17aa 2233  A subsystem\n"
             "\ta7a1  Raptor Lake-P [Iris Xe Graphics]\n"},
            {"/etc/os-release",
             "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
             "(bookworm)\"\n"},
        }));
        QCOMPARE(platform::machineModel(), QStringLiteral("LENOVO ThinkPad X1 Carbon Gen 11"));
        QCOMPARE(platform::processorName(), QStringLiteral("13th Gen Intel(R) Core(TM) i7-1365U"));
        // This tree has no topology files and no core ids in /proc/cpuinfo, so each listed
        // processor counts as one core: 0-3 is 4 and 4-11 is 8.
        QCOMPARE(platform::performanceCores(), 4);
        QCOMPARE(platform::efficiencyCores(), 8);
        QCOMPARE(platform::graphicsCard(), QStringLiteral("Intel Corporation Raptor Lake-P [Iris Xe Graphics]"));
        QCOMPARE(platform::systemName(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));

        // Just these two files change. The vendor file still says LENOVO, yet the placeholder
        // product leaves no model at all, not the vendor alone.
        QVERIFY(put({{"/sys/class/dmi/id/product_name", "To Be Filled By O.E.M.\n"},
                     {"/usr/share/misc/pci.ids", "8086  Intel Corporation\n"}}));
        QCOMPARE(platform::machineModel(), std::nullopt);
        // The shortened list still knows the vendor but not the device, and the name falls back to
        // both raw ids without their 0x.
        QCOMPARE(platform::graphicsCard(), QStringLiteral("PCI 8086:a7a1"));  // not in the list
    }

    // A named pipe where a file belongs is refused at once, never waited on (nothing would
    // ever write to it): the system's name then comes from the second os-release, and the
    // model, processor and graphics names are nothing.
    void namedPipesNeverBlock() {
        QVERIFY(put({{"/usr/lib/os-release", "PRETTY_NAME=\"Fallback OS\"\n"},
                     {"/sys/class/drm/card0/device/vendor", "0x8086\n"},
                     {"/sys/class/drm/card0/device/device", "0xa7a1\n"}}));
        QStringList pipes;
        // The four paths cover the different readers: a name file under /sys, the processor list,
        // the system name and the graphics list. The graphics ids themselves stay ordinary files,
        // so the card is still found.
        for (const char* path : {"/etc/os-release", "/sys/class/dmi/id/product_name", "/proc/cpuinfo",
                                 "/usr/share/misc/pci.ids"}) {
            pipes << env->system() + path;
            QVERIFY(QDir().mkpath(QFileInfo(pipes.last()).path()));
            QCOMPARE(::mkfifo(QFile::encodeName(pipes.last()).constData(), 0600), 0);
        }
        // Set after the last of the four results, so once it is true the reader has finished with
        // all of them.
        std::atomic<bool> done = false;
        std::optional<QString> system, model, processor, graphics;
        // The readers run on their own thread because opening a pipe for reading normally blocks
        // until a writer appears; on the test's thread, such a wait would hang the whole program.
        std::thread reader([&] {
            system = platform::systemName();
            model = platform::machineModel();
            processor = platform::processorName();
            graphics = platform::graphicsCard();
            done = true;
        });
        QDeadlineTimer deadline(vantrel::test::patienceMs);
        while (!done && !deadline.hasExpired()) QThread::yieldCurrentThread();
        // Taken before the rescue loop below, which makes done true in the end even for a reader
        // that had blocked.
        const bool inTime = done;
        // A reader that did wait is let go (a writer comes and goes), so the test ends.
        while (!done) {
            // The reader may be stuck on any of the pipes and can move on to block on the next
            // one, so the whole list is tried again until it finishes.
            for (const QString& pipe : pipes) {
                // With O_NONBLOCK, opening for writing fails at once when nobody has the pipe open
                // for reading, so this thread cannot block in turn. When it succeeds, the open
                // releases the reader and the close gives it end of file.
                const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
            QThread::yieldCurrentThread();
        }
        // The join comes before the checks because a failed QVERIFY returns from the function, and
        // destroying a std::thread that is still joinable ends the program.
        reader.join();
        QVERIFY(inTime);
        QCOMPARE(system, QStringLiteral("Fallback OS"));
        QCOMPARE(model, std::nullopt);
        QCOMPARE(processor, std::nullopt);
        QCOMPARE(graphics, QStringLiteral("PCI 8086:a7a1"));  // the list could not be read
    }

    // The monitor reads the facts on its task pool, never on the caller's thread, and
    // announces them.
    void monitorReadsOnThePool() {
        QVERIFY(put({{"/etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 13\"\n"},
                     {"/sys/class/power_supply/BAT0/type", "Battery\n"},
                     {"/sys/class/power_supply/BAT0/capacity", "64\n"}}));
        SystemVM vm(testPool());
        // The spy is connected before the reading starts, so the signal cannot be missed. Its
        // wait() below runs the event loop until the signal comes or the time is up.
        QSignalSpy read(&vm, &SystemVM::hardwareRead);
        vm.readHardware({ScreenFacts{QStringLiteral("eDP-1"), QStringLiteral("Panel"), QSize(1920, 1080)}});
        QVERIFY(!vm.hardware());  // not read in the call
        QVERIFY(read.wait(vantrel::test::patienceMs));
        QVERIFY(vm.hardware());
        QCOMPARE(vm.hardware()->osVersion, QStringLiteral("Debian GNU/Linux 13"));
        // No display outputs exist in this tree, so the entry keeps the size given in ScreenFacts.
        QCOMPARE(vm.hardware()->displays, QStringList{QStringLiteral("Panel · 1920×1080")});
        QVERIFY(vm.battery());
        QCOMPARE(vm.battery()->percent, 64);
    }

    // Hyper-threads of one core count once: cores are the distinct (package, core) pairs
    // of the kernel's topology, else of /proc/cpuinfo; a hybrid processor's kinds likewise.
    void coresCountedOnce() {
        // With neither topology files nor /proc/cpuinfo, the count is nothing rather than 0 or a
        // guess.
        QVERIFY(!platform::physicalCores());
        Files files{{"/sys/devices/cpu_core/cpus", "0-3\n"}, {"/sys/devices/cpu_atom/cpus", "4-7\n"}};
        // Two performance cores with two threads each, four efficiency cores, on package 0;
        // cpu8 of package 1 has core id 0 as well.
        const QList<int> coreIds{0, 0, 4, 4, 8, 9, 10, 11, 0};
        // The distinct pairs are (0,0), (0,4), (0,8), (0,9), (0,10), (0,11) and (1,0), which makes
        // 7. Counting core ids alone would give 6, as cpu8 shares id 0 with cpu0; counting
        // processors would give 9.
        for (int cpu = 0; cpu < coreIds.size(); ++cpu) {
            const QString topology = QStringLiteral("/sys/devices/system/cpu/cpu%1/topology/").arg(cpu);
            files.insert(topology + "core_id", QString::number(coreIds[cpu]) + "\n");
            files.insert(topology + "physical_package_id", cpu == 8 ? "1\n" : "0\n");
        }
        QVERIFY(put(files));
        QCOMPARE(platform::physicalCores(), 7);
        // Processors 0-3 hold the core ids 0 and 4, hence 2; processors 4-7 have one id each,
        // hence 4. cpu8 is in neither list and counts only in the total.
        QCOMPARE(platform::performanceCores(), 2);
        QCOMPARE(platform::efficiencyCores(), 4);
        QCOMPARE(hardwareInfo(QList<ScreenFacts>{}).cores, 7);

        // Removing the topology forces the fallback to /proc/cpuinfo. The cpu_core and cpu_atom
        // lists lie outside this folder and stay, so performanceCores() still has its range.
        QVERIFY(QDir(env->system() + "/sys/devices/system").removeRecursively());
        QVERIFY(put({{"/proc/cpuinfo", "processor\t: 0\nphysical id\t: 0\ncore id\t: 0\n\n"
                                       "processor\t: 1\nphysical id\t: 0\ncore id\t: 0\n\n"
                                       "processor\t: 2\nphysical id\t: 0\ncore id\t: 1\n\n"
                                       "processor\t: 3\nphysical id\t: 0\ncore id\t: 1\n"}}));
        // The four entries form the pairs (0,0) and (0,1), each seen twice.
        QCOMPARE(platform::physicalCores(), 2);
        QCOMPARE(platform::performanceCores(), 2);  // processors 0-3: two cores
        QVERIFY(put({{"/proc/cpuinfo", "processor\t: 0\nBogoMIPS\t: 48.00\n"}}));  // no core ids
        QCOMPARE(platform::physicalCores(), std::nullopt);
    }

    // Each display at its native resolution: its output's preferred mode, which the kernel
    // lists first, else its current mode.
    void displaysAtNativeMode_data() {
        QTest::addColumn<QList<ScreenFacts>>("screens");
        QTest::addColumn<QStringList>("entries");
        const ScreenFacts panel{"eDP-1", "Panel", QSize(1920, 1200)};
        const ScreenFacts hdmi{"HDMI-1", "Dell U2720Q", QSize(2560, 1440)};
        const ScreenFacts virt{"Virtual-1", "Other", QSize(1024, 768)};
        // Screen HDMI-1 has to match the folder card0-HDMI-A-1, although the two spell the
        // connector differently. Virtual-1 matches no output and keeps its own 1024×768.
        QTest::newRow("matched by output name") << QList<ScreenFacts>{panel, hdmi, virt}
                                                << QStringList{"Panel · 2880×1800", "Dell U2720Q · 3840×2160",
                                                               "Other · 1024×768"};
        QTest::newRow("one screen, one connected output")
            << QList<ScreenFacts>{virt} << QStringList{"Other · 1024×768"};  // two outputs: no guess
        // An empty size adds neither a separator nor figures to the name.
        QTest::newRow("no mode at all") << QList<ScreenFacts>{{"X", "Nameless", QSize()}} << QStringList{"Nameless"};
    }
    void displaysAtNativeMode() {
        QFETCH(QList<ScreenFacts>, screens);
        // The first line of each modes file differs from the screen's current size, so the
        // expected entries show which of the two was used. The disconnected output's 640x480 must
        // appear nowhere.
        QVERIFY(put({{"/sys/class/drm/card0-eDP-1/status", "connected\n"},
                     {"/sys/class/drm/card0-eDP-1/modes", "2880x1800\n1920x1200\n1280x800\n"},
                     {"/sys/class/drm/card0-HDMI-A-1/status", "connected\n"},
                     {"/sys/class/drm/card0-HDMI-A-1/modes", "3840x2160\n2560x1440\n"},
                     {"/sys/class/drm/card0-DP-1/status", "disconnected\n"},
                     {"/sys/class/drm/card0-DP-1/modes", "640x480\n"},
                     {"/sys/class/drm/card0-DP-2/status", "connected\n"},
                     {"/sys/class/drm/card0-DP-2/modes", "99999x1\n"}}));  // no mode a kernel lists
        QTEST(hardwareInfo(screens).displays, "entries");
        // The screen has no output name to match, yet with a single known mode and the last
        // argument true it takes that output's 1280×800 instead of its own 800×600.
        const QMap<QString, QSize> single{{"Virtual-1", QSize(1280, 800)}};
        QCOMPARE(displayEntry({"", "Only", QSize(800, 600)}, single, true), QStringLiteral("Only · 1280×800"));
    }

    // A machine without the files: every fact is nothing, and the card falls back.
    void bareMachine() {
        QCOMPARE(platform::machineModel(), std::nullopt);
        QCOMPARE(platform::processorName(), std::nullopt);
        QCOMPARE(platform::performanceCores(), std::nullopt);
        QCOMPARE(platform::graphicsCard(), std::nullopt);
        QCOMPARE(platform::systemName(), std::nullopt);
        // The readers report nothing and hardwareInfo() supplies the text for model and chip. The
        // graphics card stays empty, which makes hardwareRows() leave its row out.
        const HardwareInfo info = hardwareInfo(QList<ScreenFacts>{});
        QCOMPARE(info.model, QStringLiteral("PC"));
        QCOMPARE(info.chip, QStringLiteral("—"));
        QVERIFY(!info.gpu);
    }

    void cpuList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("range") << "0-7" << 8;
        // Ranges include both ends: 0-3 is 4, 8 is 1 and 10-11 is 2, together 7.
        QTest::newRow("ranges and singles") << "0-3,8,10-11" << 7;
        QTest::newRow("empty") << "" << 0;
    }
    void cpuList() {
        QFETCH(QString, list);
        QTEST(platform::countCpuList(list), "count");
    }

    void osRelease_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");  // empty: nothing
        QTest::newRow("pretty name") << QByteArray("PRETTY_NAME='Arch Linux'\n") << "Arch Linux";
        // Without PRETTY_NAME the name is NAME and VERSION_ID joined by a space; the comment line
        // is skipped and unquoted values are accepted.
        QTest::newRow("name and version") << QByteArray("# c\nNAME=Fedora\nVERSION_ID=40\n") << "Fedora 40";
        // The file text is "My \"OS\"" with backslashes inside the quotes; the outer quotes and
        // the backslashes go, the inner quotes stay.
        QTest::newRow("escaped quote") << QByteArray("PRETTY_NAME=\"My \\\"OS\\\"\"\n") << "My \"OS\"";
        QTest::newRow("nothing") << QByteArray("ID=x\n") << "";
    }
    void osRelease() {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        // A null and an empty QString compare equal, so a result of nothing matches the empty name
        // column.
        QCOMPARE(platform::parseOsRelease(text).value_or(QString()), name);
    }

    // The hardware card's rows: the cores with and without a hybrid split, the graphics
    // row only with a card, memory in GB of 10^9 bytes as the memory card, one row per
    // display.
    void hardwareRows_data() {
        QTest::addColumn<std::optional<int>>("perf");
        QTest::addColumn<std::optional<int>>("eff");
        QTest::addColumn<qint64>("memory");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<QList<InfoRow>>("rows");
        // Expected labels go through the same tr() calls as the rows, so the comparison does not
        // depend on the language loaded. The rows for chip, model and system are the same in both
        // cases.
        const InfoRow chip{Vantrel::tr("Chip"), "Intel"};
        const InfoRow model{Vantrel::tr("Model"), "X1"};
        const InfoRow os{Vantrel::tr("Hệ điều hành"), "Debian 12"};
        const QString coresLabel = Vantrel::tr("Nhân CPU");
        const QString memory = Vantrel::tr("Bộ nhớ");
        // 17179869184 / 10^9 is 17.18, shown as 17.2 GB. With neither kind of core known, the
        // cores row is the bare total.
        QTest::newRow("no performance levels, one display")
            << std::optional<int>() << std::optional<int>() << qint64(17'179'869'184)
            << QStringList{"eDP-1 · 2880×1800"} << QList<InfoRow>{chip,
                                                                  {coresLabel, "8"},
                                                                  {memory, "17.2 GB"},
                                                                  model,
                                                                  os,
                                                                  {Vantrel::tr("Màn hình"), "eDP-1 · 2880×1800"}};
        // One known kind is enough for the split, and the missing one is written as 0. Only the
        // first display carries the label; the others leave it empty, so they read as a
        // continuation.
        QTest::newRow("performance cores only, three displays")
            << std::optional<int>(4) << std::optional<int>() << qint64(16'000'000'000) << QStringList{"A", "B", "C"}
            << QList<InfoRow>{chip,
                              {coresLabel, Vantrel::tr("%1 (%2 hiệu năng + %3 tiết kiệm)").arg(8).arg(4).arg(0)},
                              {memory, "16.0 GB"},
                              model,
                              os,
                              {Vantrel::tr("Màn hình"), "A"},
                              {"", "B"},
                              {"", "C"}};
    }
    void hardwareRows() {
        QFETCH(std::optional<int>, perf);
        QFETCH(std::optional<int>, eff);
        QFETCH(qint64, memory);
        QFETCH(QStringList, displays);
        // The fields are filled by position, so a change to their order in HardwareInfo has to be
        // followed here. The total of 8 cores is fixed for both rows, and the graphics card starts
        // as nothing.
        HardwareInfo info{"X1", "Intel", 8, perf, eff, memory, std::nullopt, "Debian 12", displays};
        QTEST(vantrel::hardwareRows(info), "rows");
        info.gpu = QStringLiteral("Intel Iris Xe");
        const QList<InfoRow> withGpu = vantrel::hardwareRows(info);
        // The graphics row goes third, after chip and cores and before memory. value(2) returns a
        // default row when the list is too short, so the comparison fails instead of reading past
        // the end.
        QCOMPARE(withGpu.value(2), (InfoRow{"GPU", "Intel Iris Xe"}));
    }

    void batteryRows_data() {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<bool>("onAC");
        QTest::addColumn<std::optional<int>>("cycles");
        QTest::addColumn<std::optional<int>>("health");
        QTest::addColumn<QList<InfoRow>>("rows");
        const QString state = Vantrel::tr("Trạng thái");
        // The state row is there in each case; the cycle and capacity rows appear only when their
        // figure is known, as the next two cases show by leaving them out.
        QTest::newRow("charging, all known") << true << true << std::optional<int>(412) << std::optional<int>(90)
                                             << QList<InfoRow>{{state, Vantrel::tr("Đang sạc")},
                                                               {Vantrel::tr("Số lần sạc"), "412"},
                                                               {Vantrel::tr("Dung lượng tối đa"), "90%"}};
        QTest::newRow("on mains, not charging") << false << true << std::optional<int>() << std::optional<int>()
                                                << QList<InfoRow>{{state, Vantrel::tr("Cắm sạc, không sạc")}};
        QTest::newRow("on battery") << false << false << std::optional<int>() << std::optional<int>(100)
                                    << QList<InfoRow>{{state, Vantrel::tr("Dùng pin")},
                                                      {Vantrel::tr("Dung lượng tối đa"), "100%"}};
    }
    void batteryRows() {
        QFETCH(bool, charging);
        QFETCH(bool, onAC);
        QFETCH(std::optional<int>, cycles);
        QFETCH(std::optional<int>, health);
        // The 50 % charge is a fixed filler: the expected rows do not contain it.
        QTEST(vantrel::batteryRows(BatteryInfo{50, charging, onAC, cycles, health}), "rows");
    }

    // 20 % is low (a red bar), 21 % is not.
    void batteryLowAt20() {
        // Both sides of the limit are checked, so changing the comparison from "at most 20" to
        // "below 20" would fail here.
        QVERIFY(batteryLow(BatteryInfo{20, false, false, {}, {}}));
        QVERIFY(!batteryLow(BatteryInfo{21, false, false, {}, {}}));
        QCOMPARE(batteryPercentText(BatteryInfo{57, false, false, {}, {}}), Vantrel::tr("%1%").arg(57));
    }
};

// A QCoreApplication is enough: screens are passed as plain ScreenFacts values, so no display is
// needed, while the event loop for the spy's wait() is still available.
QTEST_GUILESS_MAIN(HardwareInfoTest)
#include "tst_hardwareinfo.moc"

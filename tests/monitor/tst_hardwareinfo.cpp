#include "core/Tr.h"
#include "fixtures/EnvScope.h"
#include "monitor/HardwareInfo.h"
#include "platform/system/HardwareFacts.h"
#include "platform/system/PowerSupplies.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace vantrel;

namespace {
using Files = QMap<QString, QString>;  // path below the system root -> content

// A battery folder's files under /sys/class/power_supply/<name>.
Files supply(const QString& name, const Files& values) {
    Files out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.insert(QStringLiteral("/sys/class/power_supply/") + name + QLatin1Char('/') + it.key(), it.value() + "\n");
    return out;
}

Files operator+(Files a, const Files& b) {
    a.insert(b);
    return a;
}

// The wireless mouse of the laptop fixtures: a battery of scope Device, listed before the
// machine's own by name.
Files mouse() {
    return supply("hidpp_battery_0", {{"type", "Battery"},
                                      {"scope", "Device"},
                                      {"capacity", "90"},
                                      {"status", "Discharging"},
                                      {"cycle_count", "3"}});
}
}  // namespace

class HardwareInfoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

    bool put(const Files& files) const {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString path = env->system() + it.key();
            if (!QDir().mkpath(QFileInfo(path).path())) return false;
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(it.value().toUtf8()) < 0) return false;
        }
        return true;
    }

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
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
        QTest::newRow("on battery, no scope file")
            << mouse() + supply("BAT1", {{"type", "Battery"}, {"capacity", "21"}, {"status", "Discharging"}}) +
                   supply("AC", {{"type", "Mains"}, {"online", "0"}})
            << true << 21 << false << false << -1 << -1;
        QTest::newRow("plugged in, not charging")
            << supply("BAT0", {{"type", "Battery"}, {"capacity", "80"}, {"status", "Not charging"}}) +
                   supply("ADP1", {{"type", "Mains"}, {"online", "1"}})
            << true << 80 << false << true << -1 << -1;
        QTest::newRow("no capacity file: energy now over full")
            << supply("BAT0", {{"type", "Battery"}, {"energy_now", "28500000"}, {"energy_full", "50000000"}}) << true
            << 57 << false << false << -1 << -1;
        QTest::newRow("full capacity of 0: divisor 1")
            << supply("BAT0", {{"type", "Battery"}, {"charge_now", "1"}, {"charge_full", "0"}}) << true << 100 << false
            << false << -1 << -1;
        QTest::newRow("no charge figures at all")
            << supply("BAT0", {{"type", "Battery"}}) << true << 0 << false << false << -1 << -1;
        QTest::newRow("worn battery above its design: capped") << supply("BAT0", {{"type", "Battery"},
                                                                                  {"capacity", "99"},
                                                                                  {"charge_full", "5200000"},
                                                                                  {"charge_full_design", "5000000"}})
                                                               << true << 99 << false << false << -1 << 100;
        QTest::newRow("design capacity 0: no health")
            << supply("BAT0",
                      {{"type", "Battery"}, {"capacity", "50"}, {"energy_full", "40"}, {"energy_full_design", "0"}})
            << true << 50 << false << false << -1 << -1;
        QTest::newRow("only a mouse") << mouse() << false << 0 << false << false << -1 << -1;
        QTest::newRow("desktop, mains only")
            << supply("AC", {{"type", "Mains"}, {"online", "1"}}) << false << 0 << false << false << -1 << -1;
    }
    void battery() {
        QFETCH(Files, files);
        QFETCH(bool, present);
        QVERIFY(put(files));
        const auto b = platform::machineBattery();
        QCOMPARE(b.has_value(), present);
        if (!b) return;
        QTEST(b->percent, "percent");
        QTEST(b->charging, "charging");
        QTEST(b->onAC, "onAC");
        QTEST(b->cycles.value_or(-1), "cycles");
        QTEST(b->health.value_or(-1), "health");
    }

    // Each fact from its file in a fixture tree; a maker's placeholder counts as none.
    void machineFacts() {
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
        QCOMPARE(platform::performanceCores(), 4);
        QCOMPARE(platform::efficiencyCores(), 8);
        QCOMPARE(platform::graphicsCard(), QStringLiteral("Intel Corporation Raptor Lake-P [Iris Xe Graphics]"));
        QCOMPARE(platform::systemName(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));

        QVERIFY(put({{"/sys/class/dmi/id/product_name", "To Be Filled By O.E.M.\n"},
                     {"/usr/share/misc/pci.ids", "8086  Intel Corporation\n"}}));
        QCOMPARE(platform::machineModel(), std::nullopt);
        QCOMPARE(platform::graphicsCard(), QStringLiteral("PCI 8086:a7a1"));  // not in the list
    }

    // A machine without the files: every fact is nothing, and the card falls back.
    void bareMachine() {
        QCOMPARE(platform::machineModel(), std::nullopt);
        QCOMPARE(platform::processorName(), std::nullopt);
        QCOMPARE(platform::performanceCores(), std::nullopt);
        QCOMPARE(platform::graphicsCard(), std::nullopt);
        QCOMPARE(platform::systemName(), std::nullopt);
        const HardwareInfo info = hardwareInfo({});
        QCOMPARE(info.model, QStringLiteral("PC"));
        QCOMPARE(info.chip, QStringLiteral("—"));
        QVERIFY(!info.gpu);
    }

    void cpuList_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("range") << "0-7" << 8;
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
        QTest::newRow("name and version") << QByteArray("# c\nNAME=Fedora\nVERSION_ID=40\n") << "Fedora 40";
        QTest::newRow("escaped quote") << QByteArray("PRETTY_NAME=\"My \\\"OS\\\"\"\n") << "My \"OS\"";
        QTest::newRow("nothing") << QByteArray("ID=x\n") << "";
    }
    void osRelease() {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QCOMPARE(platform::parseOsRelease(text).value_or(QString()), name);
    }

    // The hardware card's rows: the cores with and without a hybrid split, the graphics
    // row only with a card, memory in units of 2^30 bytes, one row per display.
    void hardwareRows_data() {
        QTest::addColumn<std::optional<int>>("perf");
        QTest::addColumn<std::optional<int>>("eff");
        QTest::addColumn<qint64>("memory");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<QList<InfoRow>>("rows");
        const InfoRow chip{Vantrel::tr("Chip"), "Intel"};
        const InfoRow model{Vantrel::tr("Model"), "X1"};
        const InfoRow os{Vantrel::tr("Hệ điều hành"), "Debian 12"};
        const QString coresLabel = Vantrel::tr("Nhân CPU");
        const QString memory = Vantrel::tr("Bộ nhớ");
        QTest::newRow("no performance levels, one display")
            << std::optional<int>() << std::optional<int>() << qint64(17'179'869'184)
            << QStringList{"eDP-1 · 2880×1800"} << QList<InfoRow>{chip,
                                                                  {coresLabel, "8"},
                                                                  {memory, "16 GB"},
                                                                  model,
                                                                  os,
                                                                  {Vantrel::tr("Màn hình"), "eDP-1 · 2880×1800"}};
        QTest::newRow("performance cores only, three displays")
            << std::optional<int>(4) << std::optional<int>() << qint64(16'000'000'000) << QStringList{"A", "B", "C"}
            << QList<InfoRow>{chip,
                              {coresLabel, Vantrel::tr("%1 (%2 hiệu năng + %3 tiết kiệm)").arg(8).arg(4).arg(0)},
                              {memory, "15 GB"},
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
        HardwareInfo info{"X1", "Intel", 8, perf, eff, memory, std::nullopt, "Debian 12", displays};
        QTEST(vantrel::hardwareRows(info), "rows");
        info.gpu = QStringLiteral("Intel Iris Xe");
        const QList<InfoRow> withGpu = vantrel::hardwareRows(info);
        QCOMPARE(withGpu.value(2), (InfoRow{"GPU", "Intel Iris Xe"}));
    }

    void batteryRows_data() {
        QTest::addColumn<bool>("charging");
        QTest::addColumn<bool>("onAC");
        QTest::addColumn<std::optional<int>>("cycles");
        QTest::addColumn<std::optional<int>>("health");
        QTest::addColumn<QList<InfoRow>>("rows");
        const QString state = Vantrel::tr("Trạng thái");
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
        QTEST(vantrel::batteryRows(BatteryInfo{50, charging, onAC, cycles, health}), "rows");
    }

    // 20 % is low (a red bar), 21 % is not.
    void batteryLowAt20() {
        QVERIFY(batteryLow(BatteryInfo{20, false, false, {}, {}}));
        QVERIFY(!batteryLow(BatteryInfo{21, false, false, {}, {}}));
        QCOMPARE(batteryPercentText(BatteryInfo{57, false, false, {}, {}}), Vantrel::tr("%1%").arg(57));
    }
};

QTEST_GUILESS_MAIN(HardwareInfoTest)
#include "tst_hardwareinfo.moc"

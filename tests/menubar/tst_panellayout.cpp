#include "core/Settings.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "fixtures/Appearance.h"
#include "fixtures/FakeMachine.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/ProcFiles.h"
#include "fixtures/SystemSampling.h"
#include "fixtures/TestPool.h"
#include "kit/TextLabel.h"
#include "menubar/PanelTexts.h"
#include "menubar/ui/PanelCpuChart.h"
#include "menubar/ui/TrayPanel.h"
#include "monitor/SystemVM.h"
#include "platform/processes/ProcessTable.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QtTest>

using namespace vantrel;
using namespace std::chrono_literals;

namespace {

// The /proc/stat line of counters user, nice, system, idle, iowait, irq, softirq, steal.
QByteArray cpuLine(quint64 user, quint64 system, quint64 idle) {
    return "cpu  " + QByteArray::number(user) + " 0 " + QByteArray::number(system) + " " + QByteArray::number(idle) +
           " 0 0 0 0 0 0\n";
}

// Where the visible widgets below `root` overlap a visible sibling, or are given less
// height than their content needs; one line each.
QStringList layoutFaults(QWidget* root) {
    QStringList faults;
    const auto name = [](const QWidget* w) {
        if (auto* label = qobject_cast<const TextLabel*>(w)) return QStringLiteral("\"%1\"").arg(label->text());
        return QString::fromLatin1(w->metaObject()->className());
    };
    QList<QWidget*> parents{root};
    while (!parents.isEmpty()) {
        QWidget* parent = parents.takeFirst();
        QList<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(root) && !child->isWindow()) shown << child;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QWidget* w = shown[i];
            parents << w;
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (w->geometry().intersects(shown[j]->geometry()))
                    faults << QStringLiteral("%1 overlaps %2").arg(name(w), name(shown[j]));
            if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (label->height() < needed)
                    faults
                        << QStringLiteral("\"%1\" has %2 px of %3").arg(label->text()).arg(label->height()).arg(needed);
            }
        }
    }
    return faults;
}

}  // namespace

// The tray panel takes its room from the fonts it is drawn in: with a wider desktop font
// and longer words (Russian in DejaVu Sans) the processor's header keeps its figures on
// their lines and nothing is drawn over anything else.
class PanelLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeMachine> env;
    std::unique_ptr<SystemVM> sys;
    std::unique_ptr<VM> vm;

    quint64 user = 0, system = 0, idle = 0, processTicks = 0;

    // Twenty samples while the panel is shown (it starts the monitor afresh), the load
    // rising to all of the processor, one process taking it all; the process table is
    // compared at every third sample.
    void busyMinute() {
        const quint64 hz = quint64(platform::clockTicksPerSecond());
        const QByteArray app = "0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-mail-1.scope\n";
        for (quint64 i = 1; i <= 20; ++i) {
            env->advance(2s);
            processTicks += 2 * hz;
            QVERIFY(writeAt(env->proc("/201/stat"), procStatLine(201, "thunderbird", processTicks, 100, 400'000)));
            QVERIFY(writeAt(env->proc("/201/cgroup"), app));
            user += i == 20 ? 88 : 4 * i;
            system += i == 20 ? 12 : i;
            idle += i == 20 ? 0 : 100 - 5 * i;
            QVERIFY(writeAt(env->proc("/stat"), cpuLine(user, system, idle)));
            QVERIFY(vantrel::test::sampleAfterChange(*sys));
        }
        // The process list comes with every third reading: it is waited for.
        const auto figures = [this] {
            return QStringLiteral("cpu %1, temperature %2, top %3, history %4")
                .arg(sys->cpu())
                .arg(sys->temp() ? QString::number(*sys->temp()) : QStringLiteral("none"))
                .arg(sys->topCPU().size())
                .arg(sys->history().size());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            sys->cpu() > 99.9 && sys->temp() && !sys->topCPU().isEmpty() && sys->history().size() > 10,
            qPrintable(figures()), 60'000);
    }

private Q_SLOTS:
    // A busy machine: hot, a week up, little memory free.
    void initTestCase() {
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        env = std::make_unique<FakeMachine>();
        settings::registerDefaults();
        QVERIFY(writeAt(env->proc("/meminfo"), "MemTotal: 16000000 kB\nMemAvailable: 3500000 kB\n"));
        QVERIFY(writeAt(env->proc("/uptime"), "700000.5 100\n"));
        QVERIFY(writeAt(env->sys("/class/hwmon/hwmon0/name"), "coretemp\n"));
        QVERIFY(writeAt(env->sys("/class/hwmon/hwmon0/temp1_input"), "100000\n"));
        sys = std::make_unique<SystemVM>(testPool());
        vm = std::make_unique<VM>(testPool());
    }
    void cleanupTestCase() {
        vm.reset();
        sys.reset();
        env.reset();
    }

    void fits_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");  // the desktop's font; "" for the default one
        QTest::newRow("vi") << QStringLiteral("vi") << QString();
        QTest::newRow("en, DejaVu Sans") << QStringLiteral("en") << QStringLiteral("DejaVu Sans");
        QTest::newRow("ru, DejaVu Sans") << QStringLiteral("ru") << QStringLiteral("DejaVu Sans");
        QTest::newRow("de, DejaVu Sans") << QStringLiteral("de") << QStringLiteral("DejaVu Sans");
    }
    void fits() {
        QFETCH(QString, language);
        QFETCH(QString, family);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([before] { QApplication::setFont(before); });
        if (!family.isEmpty()) {
            QFont desktop = before;
            desktop.setFamilies({family});
            QApplication::setFont(desktop);
            QCOMPARE(QFontInfo(QApplication::font()).family(), family);
        }
        auto* panel = new TrayPanel(*sys, *vm);
        const auto close = qScopeGuard([panel] { panel->close(); });
        applyAppearance(panel, false);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        busyMinute();
        const QImage image = saveToGallery(
            panel,
            QStringLiteral("traypanel-busy-%1%2.png")
                .arg(language, family.isEmpty() ? QString() : QLatin1Char('-') + family.section(' ', 0, 0).toLower()));
        QVERIFY(!image.isNull());
        QCOMPARE(panel->width(), TrayPanel::panelWidth);

        // The load, with its figure, on one line.
        const QString load = PanelTexts::loadText(sys->cpu());
        TextLabel* loadLabel = nullptr;
        for (TextLabel* l : panel->findChildren<TextLabel*>())
            if (l->text() == load) loadLabel = l;
        QVERIFY2(loadLabel && loadLabel->isVisible(), qPrintable(load));
        const QFontMetrics metrics(loadLabel->findChild<QLabel*>()->font());
        QVERIFY2(loadLabel->height() < 2 * metrics.lineSpacing(), qPrintable(load + " takes more than one line"));
        const QStringList faults = layoutFaults(panel);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PanelLayoutTest)
#include "tst_panellayout.moc"

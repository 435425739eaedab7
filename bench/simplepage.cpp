// Times the cleanup page of simple mode with 5,000 findings: how long the screen on show
// takes to follow a change of the model (the refresh it schedules, the layout and one
// painting of the window), for the changes a person meets: a tick, select all, a partial
// scan result that leaves the findings in place, a new set of findings, and opening a
// screen. Prints one line per case with the median and the worst of its runs and the
// median processor time of the program's main thread, in ms.
//
//   bench_simplepage [findings [case [runs]]]     (default: 5000 findings, every case,
//                                                 15 runs; a case is chosen by a part of
//                                                 its name)

#include "cleanup/ui/SimplePage.h"
#include "cleanup/ui/ReviewActionsBar.h"
#include "cleanup/ui/SimpleSelection.h"
#include "cleanup/ui/SimpleSteps.h"
#include "core/Home.h"
#include "engine/VM.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace vantrel;

namespace {

// Findings as a scan of a large home leaves them: mostly caches, some to weigh, a few
// protected, some nested in others, a few in use or kept; largest first.
QList<Item> findings(int count) {
    QList<Item> list;
    for (int i = 0; i < count; ++i) {
        Item it;
        const int kind = i % 25;
        it.level = kind < 20 ? Level::safe : kind < 24 ? Level::caution : Level::never;
        const QString base = it.level == Level::safe      ? QStringLiteral("Library/Caches/app%1")
                             : it.level == Level::caution ? QStringLiteral("Library/Application Support/data%1")
                                                          : QStringLiteral("Documents/kept%1");
        it.path = home() + QLatin1Char('/') + base.arg(i / 4);
        if (i % 4 != 0) it.path += QStringLiteral("/part%1").arg(i % 4);  // nested in the first of four
        it.why = QStringLiteral("Bộ nhớ đệm của ứng dụng; ứng dụng tự tạo lại khi cần. Xoá nội dung, giữ thư mục.");
        it.kb = 5'000'000 - qint64(i) * 997;
        it.inUse = i % 97 == 0;
        it.noDelete = i % 89 == 0;
        list << it;
    }
    return list;
}

// Lets the screens' scheduled refreshes run, then paints the window once, as the screen
// would be shown.
void settleAndPaint(QWidget& window) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    window.grab();
}

// The processor time of this thread: on a busy machine the wall clock also counts the
// time other programs held the processor.
double threadMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Timing {
    double median;
    double worst;
    double cpuMedian;
};

Timing timeRuns(QWidget& window, int runs, const std::function<void(int)>& change) {
    QList<double> ms, cpu;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const double cpuStart = threadMs();
        change(r);
        settleAndPaint(window);
        ms << t.nsecsElapsed() / 1e6;
        cpu << threadMs() - cpuStart;
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    return {ms[ms.size() / 2], ms.last(), cpu[cpu.size() / 2]};
}

QString chosen;  // the cases to time; empty for all

void measure(const char* name, QWidget& window, int runs, const std::function<void(int)>& change) {
    if (!chosen.isEmpty() && !QString::fromUtf8(name).contains(chosen)) return;
    const Timing t = timeRuns(window, runs, change);
    std::printf("%-46s median %7.2f ms   worst %7.2f ms   processor median %7.2f ms\n", name, t.median, t.worst,
                t.cpuMedian);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("VANTREL_HOME", QFile::encodeName(dir.path() + QStringLiteral("/home")));
    qputenv("VANTREL_ROOT", QFile::encodeName(dir.path() + QStringLiteral("/root")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    resetHomeForTesting();
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5000;
    if (argc > 2) chosen = QString::fromLocal8Bit(argv[2]);

    platform::TaskPool pool;  // the program's one pool, as the application has it
    VM vm(pool);
    const QList<Item> items = findings(count);
    vm.results().setItemsForTesting(items);

    // The window as the main window holds the page: scrolling, with the bar below.
    QWidget window;
    window.resize(1100, 800);
    auto* column = new QVBoxLayout(&window);
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    auto* page = new SimplePage(vm);
    scroll->setWidget(page);
    column->addWidget(scroll, 1);
    window.show();
    settleAndPaint(window);

    std::printf("%d findings\n", count);
    const int runs = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 15;
    measure("overview: nothing changed (painting alone)", window, runs, [](int) {});
    measure("overview: a tick elsewhere", window, runs,
            [&](int r) { vm.results().setItemsSelected({vm.results().items()[r].id}, r % 2 == 0); });

    measure("overview -> review of the recreatable findings", window, runs, [&](int r) {
        if (r % 2 == 0)
            openLevel(vm, Level::safe);
        else
            leaveReview(vm);
    });
    openLevel(vm, Level::safe);
    auto* bar = new ReviewActionsBar(vm, {Level::safe, false});
    column->addWidget(bar);
    settleAndPaint(window);

    measure("review: nothing changed (painting alone)", window, runs, [](int) {});
    measure("review: one tick", window, runs, [&](int r) { setRowSelected(vm, vm.results().items()[2 * r + 1].id, true); });
    measure("review: select all allowed / deselect", window, runs, [&](int r) {
        if (r % 2 == 0)
            selectAllAllowed(vm, Level::safe, false);
        else
            clearSelection(vm);
    });
    measure("review: partial result, same findings", window, runs,
            [&](int) { vm.results().setItemsForTesting(vm.results().items()); });
    // The changed findings are made before the clock starts: only the page is timed.
    QList<QList<Item>> resized, renewed;
    for (int r = 0; r < runs; ++r) {
        resized << vm.results().items();
        resized.last()[r].kb += 1;
        renewed << vm.results().items();
        for (Item& it : renewed.last()) it.id = QUuid::createUuid();
    }
    measure("review: partial result, sizes changed", window, runs,
            [&](int r) { vm.results().setItemsForTesting(resized[r]); });
    measure("review: a new set of findings", window, runs, [&](int r) { vm.results().setItemsForTesting(renewed[r]); });

    selectAllAllowed(vm, Level::safe, false);
    settleAndPaint(window);
    measure("review -> confirmation of the selection", window, runs, [&](int r) {
        if (r % 2 == 0)
            continueToConfirm(vm, {Level::safe, false});
        else
            backToReview(vm, {Level::safe, false});
    });
    return 0;
}

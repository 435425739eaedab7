// Samples the system monitor every 2 seconds for a minute, without a window, and prints its
// processor time beside that of `top` sampling at the same pace over the same minute.
//
//   bench_monitor
//
// Output: one JSON line on standard output. Acceptance checks read it: keys are only ever
// added, never renamed or dropped.
//   work            what was measured: 30 samples of the monitor
//   vantrelCpuMs    processor time of this process (every thread) over the 30 samples:
//                   the probes, the history and the texts the views show
//   reference       the command run beside it
//   referenceCpuMs  processor time of that command, from its own start to its end
//   ratio           vantrelCpuMs / referenceCpuMs
// Standard error gets the child processes the sampling started (there must be none).
// Exit status 0; 1 when the reference cannot run or the sampling started a child.

#include "monitor/MonitorTexts.h"
#include "monitor/SystemVM.h"
#include "platform/processes/Process.h"
#include "platform/tasks/Tasks.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QProcess>
#include <atomic>
#include <cstdio>
#include <ctime>

using namespace vantrel;

namespace {

constexpr int samples = 30;

double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double ownCpuMs() { return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);

    // Every child the program starts goes through the platform's runner: count them.
    std::atomic<int> children = 0;
    platform::setRunnerForTesting([&children](const QString& tool, const QStringList& args, bool discardErrors) {
        ++children;
        return platform::runDirect(tool, args, discardErrors);
    });

    platform::TaskPool pool;
    SystemVM vm(pool);

    QProcess top;
    top.setStandardOutputFile(QProcess::nullDevice());
    top.setStandardErrorFile(QProcess::nullDevice());
    const QStringList topArgs{QStringLiteral("-b"), QStringLiteral("-d"), QStringLiteral("2"), QStringLiteral("-n"),
                              QString::number(samples)};

    int taken = 0;
    double texts = 0;  // keeps the texts' work from being optimised away
    QObject::connect(&vm, &SystemVM::sampled, &app, [&] {
        // What the system page and the tray panel show at each sample.
        texts += pressureName(vm.mem().pressure).text.size() + uptimeText(vm.upSeconds()).size() +
                 uptimeAdvice(vm.upSeconds(), vm.diskSwap()).text.size() + rate(vm.rx()).size() + rate(vm.tx()).size() +
                 thermalStateName(vm.thermal()).text.size() + vm.history().size();
        if (++taken == samples) app.quit();
    });

    const double childrenBefore = childrenCpuMs();
    top.start(QStringLiteral("top"), topArgs);
    if (!top.waitForStarted()) {
        std::fprintf(stderr, "bench_monitor: top cannot run\n");
        return 1;
    }
    const double ownBefore = ownCpuMs();
    vm.start();
    app.exec();
    vm.stop();
    const double vantrelMs = ownCpuMs() - ownBefore;

    if (!top.waitForFinished(30'000) || top.exitStatus() != QProcess::NormalExit || top.exitCode() != 0) {
        std::fprintf(stderr, "bench_monitor: top did not finish\n");
        return 1;
    }
    const double referenceMs = childrenCpuMs() - childrenBefore;
    pool.shutdown(std::chrono::seconds(5));

    // The keys in the order the acceptance check names them (a JSON object sorts its keys).
    auto number = [](double v) { return QString::number(qRound(v * 10) / 10.0, 'f', 1); };
    const QString line =
        QStringLiteral(
            R"({"work":"monitor, %1 samples","vantrelCpuMs":%2,"reference":"%3","referenceCpuMs":%4,"ratio":%5})")
            .arg(samples)
            .arg(number(vantrelMs), QStringLiteral("top ") + topArgs.join(QLatin1Char(' ')), number(referenceMs),
                 QString::number(referenceMs > 0 ? vantrelMs / referenceMs : 0.0, 'f', 3));
    std::printf("%s\n", line.toUtf8().constData());
    std::fprintf(stderr, "child processes started by the sampling: %d (texts %.0f)\n", children.load(), texts);
    return children.load() == 0 ? 0 : 1;
}

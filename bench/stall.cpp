// Measures how long the main thread stays away from its event loop while a full scan runs:
// once with the main window shown (the clean page, the program's own first results
// included) and once with the model alone. A stall is the time one event takes to be
// delivered on the main thread (timers, queued results, layout and painting included):
// while it lasts, the window answers nothing.
//
//   bench_stall [home]
//
//   home   the home folder to scan; without it, a generated tree of 200,000 small files
//          over a few table locations
//
// Output: one JSON object per line (keys are only ever added):
//   work         what ran
//   vantrelMs    the longest stall, in ms
//   referenceMs  null (no tool to compare with)
//   ratio        null
//   goal         the figure aimed at
//   p99Ms        the 99th percentile of the event deliveries that took 1 ms or more
//   events       how many events were delivered meanwhile
//   longestEvent the longest one's event type (QEvent::Type) and receiver class
//   scanMs       the scan's wall time
// Run it with QT_QPA_PLATFORM=offscreen, or under a display (Xvfb) to include the
// display's own painting.

#include "core/Home.h"
#include "engine/VM.h"
#include "shell/AppModel.h"
#include "window/ContentView.h"

#include <QApplication>
#include <QPaintEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace vantrel;

namespace {

// Times every event delivered from the event loop itself (not those sent from inside
// another delivery).
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0 || !recording_) {
            if (!recording_ || event->type() != QEvent::Paint) {
                ++depth_;
                const bool r = QApplication::notify(receiver, event);
                --depth_;
                return r;
            }
            // Painting inside a delivery: which widgets take the time.
            QElapsedTimer t;
            t.start();
            ++depth_;
            const bool r = QApplication::notify(receiver, event);
            --depth_;
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            if (qEnvironmentVariableIsSet("BENCH_STALL_PAINTS") && t.nsecsElapsed() > 2'000'000)
                std::fprintf(stderr, "paint %s %dx%d %.1f ms\n", receiver->metaObject()->className(), area.width(),
                             area.height(), double(t.nsecsElapsed()) / 1e6);
            return r;
        }
        ++depth_;
        QElapsedTimer t;
        t.start();
        const bool r = QApplication::notify(receiver, event);
        const qint64 us = t.nsecsElapsed() / 1000;
        --depth_;
        ++events_;
        if (us >= 1000) slow_.push_back(us);
        if (us > longest_) {
            longest_ = us;
            longestWhat_ = QStringLiteral("%1 to %2")
                               .arg(int(event->type()))
                               .arg(QString::fromLatin1(receiver->metaObject()->className()));
        }
        return r;
    }

    void record(bool on) {
        recording_ = on;
        if (on) {
            slow_.clear();
            longest_ = 0;
            events_ = 0;
        }
    }
    double longestMs() const { return double(longest_) / 1000.0; }
    double p99Ms() {
        if (slow_.empty()) return 0;
        std::sort(slow_.begin(), slow_.end());
        return double(slow_[std::min(slow_.size() - 1, slow_.size() * 99 / 100)]) / 1000.0;
    }
    qint64 events() const { return events_; }
    const QString& longestWhat() const { return longestWhat_; }

private:
    int depth_ = 0;
    bool recording_ = false;
    qint64 longest_ = 0;
    qint64 events_ = 0;
    std::vector<qint64> slow_;
    QString longestWhat_;
};

void generate(const QString& home, int files) {
    const QStringList places = {QStringLiteral(".cache/yarn"), QStringLiteral("Downloads"),
                                QStringLiteral(".npm/_cacache"), QStringLiteral("Library/Logs")};
    for (int i = 0; i < files; ++i) {
        const QString dir = home + QLatin1Char('/') + places[i % places.size()] +
                            QStringLiteral("/d%1/e%2").arg(i / 8000).arg((i / 400) % 20);
        if (i % 400 < int(places.size())) QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/f%1").arg(i));
        if (f.open(QIODevice::WriteOnly)) f.write("x", i % 2);
    }
}

void print(const QString& work, TimingApplication& app, qint64 scanMs) {
    const QJsonObject o{{QStringLiteral("work"), work},
                        {QStringLiteral("vantrelMs"), app.longestMs()},
                        {QStringLiteral("referenceMs"), QJsonValue::Null},
                        {QStringLiteral("ratio"), QJsonValue::Null},
                        {QStringLiteral("goal"), QStringLiteral("at most 30 ms")},
                        {QStringLiteral("p99Ms"), app.p99Ms()},
                        {QStringLiteral("events"), app.events()},
                        {QStringLiteral("longestEvent"), app.longestWhat()},
                        {QStringLiteral("scanMs"), scanMs}};
    std::fputs(QJsonDocument(o).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Runs one scan to its end and then lets the window settle; returns the scan's wall time.
qint64 scanOnce(VM& vm) {
    QElapsedTimer t;
    t.start();
    vm.scan();
    while (vm.results().scanning() || vm.map().loading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 ms = t.elapsed();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    TimingApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QTemporaryDir fixture;
    const QStringList args = QApplication::arguments();
    QString home = args.value(1);
    if (home.isEmpty()) {
        home = fixture.path() + QStringLiteral("/home");
        generate(home, 200'000);
    }
    // The program's settings and history in the fixture, an empty system root beside it.
    QDir().mkpath(fixture.path() + QStringLiteral("/system/tmp"));
    qputenv("VANTREL_HOME", QFile::encodeName(home));
    qputenv("VANTREL_ROOT", QFile::encodeName(fixture.path() + QStringLiteral("/system")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fixture.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(fixture.path() + QStringLiteral("/data")));
    resetHomeForTesting();

    AppModel::Lifetime models;  // the program's task pool and models
    VM& vm = AppModel::shared().vm;
    // The model alone.
    app.record(true);
    const qint64 modelMs = scanOnce(vm);
    app.record(false);
    print(QStringLiteral("longest main-thread stall while scanning, the model alone"), app, modelMs);

    // The window shown on the clean page, doing whatever it does at its first start.
    vm.navigation().setPage(Page::clean);
    ContentView view(AppModel::shared());
    view.resize(1240, 820);
    view.show();
    // The first layout and painting are not part of the scan.
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 300) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    app.record(true);
    const qint64 windowMs = scanOnce(vm);
    app.record(false);
    print(QStringLiteral("longest main-thread stall while scanning, the window shown"), app, windowMs);
    return 0;
}

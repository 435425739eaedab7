// Fills the large-files page with search results, renders it, scrolls through it and
// changes its filters, and prints the times as JSON: that 10,000 results render and
// scroll, and that each filter change re-renders the page in under 100 ms.
//
//   bench_bigfilespage [count]   (default: 10000 results)
//
// The results are made up (no file is created or searched for); the program's home
// folder and settings point into a temporary folder.

#include "core/Home.h"
#include "engine/BigFileSearch.h"
#include "engine/VM.h"
#include "kit/ScrollingListView.h"
#include "engine/ui/LargeActionsBar.h"
#include "engine/ui/LargeFilesPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace vantrel;

namespace {

// `count` files as a search would list them, largest first, of every kind and age,
// some under rules (a caution folder, a never folder).
BigFileSearch madeUpSearch(int count) {
    static const char* const extensions[] = {"mov", "mp4",   "mkv",  "dmg", "pkg", "zip",    "tar.gz", "7z",
                                             "iso", "qcow2", "vmdk", "bin", "psd", "sqlite", "log"};
    static const char* const folders[] = {"Downloads", "Movies/Trips", "Documents/Work", "Projects/data", "VMs"};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    BigFileSearch search;
    search.started = true;
    for (int i = 0; i < count; ++i) {
        BigFile f;
        f.path = home() + QStringLiteral("/%1/tệp số %2.%3")
                              .arg(QString::fromLatin1(folders[i % std::size(folders)]))
                              .arg(i)
                              .arg(QString::fromLatin1(extensions[i % std::size(extensions)]));
        f.kb = 40'000'000 - qint64(i) * 3'000;
        if (i % 37 != 0) f.opened = now.addDays(-(i % 800));
        search.files << f;
    }
    return search;
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Runs `change`, lets the page take it (its refresh comes at the next turn of the event
// loop), and renders the whole window; returns the time taken in milliseconds.
double timed(QWidget& window, const std::function<void()>& change) {
    QElapsedTimer t;
    t.start();
    change();
    QCoreApplication::processEvents();
    window.grab();
    return msSince(t);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(dir.path() + QStringLiteral("/home"));
    qputenv("VANTREL_HOME", QFile::encodeName(dir.path() + QStringLiteral("/home")));
    qputenv("VANTREL_ROOT", QFile::encodeName(dir.path() + QStringLiteral("/root")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/data")));
    QApplication app(argc, argv);
    resetHomeForTesting();
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10'000;

    platform::TaskPool pool;  // the program's one pool, as the application has it
    VM vm(pool);
    vm.big().finish(madeUpSearch(count), 100, QDateTime::currentDateTimeUtc());
    // Every tenth file selected, so that the bottom bar has work too.
    for (qsizetype i = 0; i < vm.big().files().size(); i += 10) vm.big().setSelected(vm.big().files()[i].id, true);

    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QElapsedTimer t;
    t.start();
    auto* page = new LargeFilesPage(vm, &window);
    column->addWidget(page, 1);
    column->addWidget(new LargeActionsBar(vm, &window));
    window.resize(1240, 820);
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    const double firstRenderMs = msSince(t);

    // Scrolling: page after page through the whole list, each step painted.
    QScrollBar* bar = page->list()->verticalScrollBar();
    double scrollMaxMs = 0, scrollTotalMs = 0;
    int steps = 0;
    for (int v = 0; v <= bar->maximum(); v += std::max(1, bar->pageStep()) * 25) {
        t.restart();
        bar->setValue(v);
        page->list()->viewport()->repaint();
        const double ms = msSince(t);
        scrollMaxMs = std::max(scrollMaxMs, ms);
        scrollTotalMs += ms;
        ++steps;
    }
    const double scrollToEndMs = timed(window, [&] { page->list()->scrollToBottom(); });

    struct Change {
        const char* name;
        std::function<void()> run;
    };
    const QList<Change> changes{
        {"age > 3 months", [&] { vm.big().setAgeDays(90); }},
        {"age > 1 year", [&] { vm.big().setAgeDays(365); }},
        {"kind archive", [&] { vm.big().setKind(FileKind::archive); }},
        {"kind video", [&] { vm.big().setKind(FileKind::video); }},
        {"age all", [&] { vm.big().setAgeDays(0); }},
        {"kind all", [&] { vm.big().setKind(std::nullopt); }},
        {"one file ticked", [&] { vm.big().setSelected(vm.big().files()[1].id, true); }},
    };
    QJsonArray filters;
    double filterMaxMs = 0;
    for (const Change& c : changes) {
        const double ms = timed(window, c.run);
        filterMaxMs = std::max(filterMaxMs, ms);
        filters.append(QJsonObject{{QStringLiteral("change"), QString::fromLatin1(c.name)},
                                   {QStringLiteral("ms"), ms},
                                   {QStringLiteral("rows"), page->list()->model()->rowCount()}});
    }

    const QJsonObject result{
        {QStringLiteral("results"), count},
        {QStringLiteral("rowsShown"), page->list()->model()->rowCount()},
        {QStringLiteral("firstRenderMs"), firstRenderMs},
        {QStringLiteral("scrollSteps"), steps},
        {QStringLiteral("scrollStepAverageMs"), steps ? scrollTotalMs / steps : 0.0},
        {QStringLiteral("scrollStepMaxMs"), scrollMaxMs},
        {QStringLiteral("scrollToEndMs"), scrollToEndMs},
        {QStringLiteral("filterChanges"), filters},
        {QStringLiteral("filterChangeMaxMs"), filterMaxMs},
        {QStringLiteral("filterChangeUnder100ms"), filterMaxMs < 100},
    };
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Indented).constData(), stdout);
    return filterMaxMs < 100 ? 0 : 1;
}

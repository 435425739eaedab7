// Times the uninstaller's catalog against `du -sk` of the same bundles, and the leftover
// search of a crowded home folder.
//
//   bench_apps [root]
//
//   root   an empty folder to generate in; without it, a temporary folder
//
// It generates a home folder and launcher entries: 300 entries (100 AppImages, 100
// self-contained folders in ~/Applications, 100 packaged entries answered by a stand-in
// for dpkg-query; flatpak is answered as not installed) and 5,000 folders in each of
// ~/.config, ~/.cache and ~/.local/share.
//
// Output: one JSON line on standard output, the catalog with sizes against `du -sk` of
// the 200 bundles (best of three runs each, after one run of each to warm the caches):
//   {"work":"catalog","apps":N,"vantrelMs":…,"reference":"du -sk of the bundles",
//    "referenceMs":…,"ratio":…}
// Standard error gets a second line for the leftover search:
//   {"work":"leftovers","folders":15000,"found":N,"vantrelMs":…}
// Exit status 0; 2 with a message on standard error when the tree cannot be written.

#include "apps/AppCatalog.h"
#include "apps/LeftoverSearch.h"
#include "platform/processes/Process.h"
#include "platform/tasks/Tasks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vantrel;

namespace {

bool writeBytes(const QString& path, qint64 size, bool program = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray chunk(64 * 1024, 'v');
    for (qint64 done = 0; done < size; done += chunk.size())
        if (f.write(chunk.constData(), std::min<qint64>(chunk.size(), size - done)) < 0) return false;
    if (program) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool writeEntry(const QString& path, const QString& name, const QString& exec) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %U\nIcon=%1\n").arg(name, exec).toUtf8());
    return true;
}

int fail(const QString& message) {
    std::fprintf(stderr, "bench_apps: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The program runs this work in a task of its one pool, whose threads its parallel loops
    // borrow: here the main thread borrows them alike.
    platform::TaskPool pool;
    const platform::TaskPool::ThreadScope loops(pool);
    const QStringList args = app.arguments().mid(1);
    if (args.size() > 1) return fail(QStringLiteral("one folder at most"));
    QTemporaryDir generated;
    const QString root = args.isEmpty() ? generated.path() : QDir(args.first()).absolutePath();
    if (root.isEmpty() || !QDir().mkpath(root)) return fail(QStringLiteral("cannot use the folder"));

    const QString home = root + QStringLiteral("/home");
    const QString userApps = home + QStringLiteral("/.local/share/applications");
    const QString sysApps = root + QStringLiteral("/usr/share/applications");
    qputenv("VANTREL_HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root + QStringLiteral("/usr/share")));

    QStringList bundles;
    QHash<QString, QString> owners;
    for (int i = 0; i < 100; ++i) {
        const QString image = home + QStringLiteral("/AppImages/Tool%1-x86_64.AppImage").arg(i);
        if (!writeBytes(image, (1 + i % 4) * 1024 * 1024 + i * 4096, true) ||
            !writeEntry(userApps + QStringLiteral("/io.bench.Image%1.desktop").arg(i), QStringLiteral("Image %1").arg(i), image))
            return fail(QStringLiteral("cannot write the AppImages"));
        bundles << image;
        const QString folder = home + QStringLiteral("/Applications/Folder%1").arg(i);
        for (int f = 0; f < 20; ++f)
            if (!writeBytes(folder + QStringLiteral("/lib/part%1.so").arg(f), 8 * 1024 * (1 + (f + i) % 12)))
                return fail(QStringLiteral("cannot write the folders"));
        if (!writeBytes(folder + QStringLiteral("/run"), 4096, true) ||
            !writeEntry(userApps + QStringLiteral("/io.bench.Folder%1.desktop").arg(i), QStringLiteral("Folder %1").arg(i),
                        folder + QStringLiteral("/run")))
            return fail(QStringLiteral("cannot write the folders"));
        bundles << folder;
        const QString entry = sysApps + QStringLiteral("/packaged%1.desktop").arg(i);
        if (!writeEntry(entry, QStringLiteral("Packaged %1").arg(i), QStringLiteral("/bin/true")))
            return fail(QStringLiteral("cannot write the entries"));
        owners.insert(entry, QStringLiteral("bench-package%1").arg(i));
    }
    // A crowded home: a fifth of each folder's names are data of gone applications, a fifth
    // belong to installed ones, the rest are plain names.
    const QStringList places{QStringLiteral(".config"), QStringLiteral(".cache"), QStringLiteral(".local/share")};
    for (const QString& place : places)
        for (int i = 0; i < 5000; ++i) {
            QString name;
            if (i % 5 == 0) name = QStringLiteral("org.gone.Program%1").arg(i);
            else if (i % 5 == 1) name = QStringLiteral("io.bench.Image%1").arg(i % 100);
            else name = QStringLiteral("plain-folder-%1").arg(i);
            if (!QDir().mkpath(home + QLatin1Char('/') + place + QLatin1Char('/') + name))
                return fail(QStringLiteral("cannot write the home folder"));
        }

    // dpkg-query answered from the table above, as the real one prints; no flatpak.
    platform::setRunnerForTesting([owners](const QString& tool, const QStringList& a, bool discard) {
        const QString name = QFileInfo(tool).fileName();
        platform::RawProcessResult r;
        if (name == QLatin1String("flatpak")) {
            r.missing = true;
            return r;
        }
        if (name != QLatin1String("dpkg-query")) return platform::runDirect(tool, a, discard);
        r.status = 0;
        if (a.value(0) == QLatin1String("-W") && !a.contains(QStringLiteral("--"))) {
            // Every installed package: the table's and the system's own.
            r.output = "dpkg\nlibc6:amd64\n";
            for (const QString& p : owners) r.output += p.toUtf8() + '\n';
            return r;
        }
        const QStringList names = a.mid(a.indexOf(QStringLiteral("--")) + 1);
        for (const QString& n : names) {
            if (a.value(0) == QLatin1String("-S") && owners.contains(n))
                r.output += owners.value(n).toUtf8() + ": " + QFile::encodeName(n) + '\n';
            else if (a.value(0) == QLatin1String("-W"))
                r.output += n.toUtf8() + "\t1.0\t12345\toptional\n";
        }
        return r;
    });

    const auto timeIt = [](const std::function<void()>& work) {
        qint64 best = -1;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer t;
            t.start();
            work();
            const qint64 ms = t.elapsed();
            if (best < 0 || ms < best) best = ms;
        }
        return best;
    };
    int apps = 0;
    const auto catalog = [&apps] { apps = int(loadCatalog().size()); };
    const auto reference = [&bundles] {
        platform::runDirect(platform::toolPath(QStringLiteral("du")), QStringList{QStringLiteral("-sk"), QStringLiteral("--")} + bundles, true);
    };
    catalog();
    reference();
    const qint64 vantrelMs = timeIt(catalog);
    const qint64 referenceMs = timeIt(reference);

    // Written by hand: the keys in this order.
    const QString line =
        QStringLiteral("{\"work\":\"catalog\",\"apps\":%1,\"vantrelMs\":%2,\"reference\":\"du -sk of the bundles\","
                       "\"referenceMs\":%3,\"ratio\":%4}\n")
            .arg(apps)
            .arg(vantrelMs)
            .arg(referenceMs)
            .arg(double(vantrelMs) / double(std::max<qint64>(referenceMs, 1)), 0, 'f', 3);
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);

    int found = 0;
    findLeftovers();  // warm
    const qint64 leftMs = timeIt([&found] { found = int(findLeftovers().size()); });
    const QString leftLine =
        QStringLiteral("{\"work\":\"leftovers\",\"folders\":%1,\"found\":%2,\"vantrelMs\":%3}\n")
            .arg(places.size() * 5000)
            .arg(found)
            .arg(leftMs);
    std::fputs(leftLine.toUtf8().constData(), stderr);
    platform::setRunnerForTesting({});
    return 0;
}

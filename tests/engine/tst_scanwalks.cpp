#include "core/Home.h"
#include "engine/FullScan.h"
#include "storage/MeasureDisk.h"
#include "engine/ScanProbes.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FakeDu.h"
#include "platform/files/DiskUsage.h"
#include "platform/processes/Process.h"

#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QtTest>

using namespace vantrel;

namespace {

// Lets every measurement and tool run for real, counting the walks started at each path
// and the runs of each tool.
class Counting {
public:
    Counting() {
        hooks_.usage([this](const platform::UsageRequest& r, std::stop_token stop) {
            {
                QMutexLocker lock(&mutex_);
                walks_[QFile::decodeName(r.root.path)] += 1;
            }
            return platform::measureUsageDirect(r, stop);
        });
        hooks_.runner([this](const QString& tool, const QStringList& args, bool discardErrors) {
            {
                QMutexLocker lock(&mutex_);
                tools_[QFileInfo(tool).fileName()] += 1;
            }
            return platform::runDirect(tool, args, discardErrors);
        });
    }
    int walks(const QString& path) const {
        QMutexLocker lock(&mutex_);
        return walks_.value(path);
    }
    int runs(const QString& tool) const {
        QMutexLocker lock(&mutex_);
        return tools_.value(tool);
    }

private:
    mutable QMutex mutex_;
    QHash<QString, int> walks_;
    QHash<QString, int> tools_;
    Hooks hooks_;  // last: put back before the counts go
};

bool hardLink(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool giveToNobody(const QString& path) { return ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0; }

}  // namespace

class ScanWalksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A location inside another is measured in the walk of the one that holds it, with
    // the figure du gives it alone, although a file is hard-linked across the two.
    void nestedLocationInItsHoldersWalk_data() {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("nested");
        QTest::newRow("Dart packages") << ".pub-cache"
                                       << ".pub-cache/hosted";
        QTest::newRow("Codex sessions") << ".codex"
                                        << ".codex/sessions";
        QTest::newRow("a Linux place in a never folder") << ".config"
                                                         << ".config/Code/CachedData";
    }
    void nestedLocationInItsHoldersWalk() {
        QFETCH(QString, holder);
        QFETCH(QString, nested);
        EnvScope env;
        const QString h = home();
        QVERIFY(writeFile(h + "/" + nested + "/pkg/a.bin", 300'000));
        QVERIFY(writeFile(h + "/" + holder + "/own.bin", 40'000));
        QVERIFY(hardLink(h + "/" + nested + "/pkg/a.bin", h + "/" + holder + "/linked.bin"));
        Counting counting;
        const ScanOutcome out = runFullScan(0, {});
        QCOMPARE(counting.walks(h + "/" + holder), 1);
        QCOMPARE(counting.walks(h + "/" + nested), 0);
        QCOMPARE(out.snapshot.value(h + "/" + nested), measureDiskByDu(h + "/" + nested).kb);
        QCOMPARE(out.snapshot.value(h + "/" + holder), measureDiskByDu(h + "/" + holder).kb);
        QVERIFY(out.snapshot.value(h + "/" + nested) > 290);
    }

    // A personal folder that the table's walk measured completely is not walked again for
    // the history; one measured incompletely is.
    void personalFolderWalkedOnce_data() {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("walks");
        QTest::newRow("complete") << true << 1;
        QTest::newRow("incomplete") << false << 2;
    }
    void personalFolderWalkedOnce() {
        QFETCH(bool, complete);
        QFETCH(int, walks);
        EnvScope env;
        FakeDu du;
        const QString downloads = env.mkdir(QStringLiteral("Downloads"));
        du.set(downloads, 700, complete);
        const ScanOutcome out = runFullScan(minKBFor(50), {});
        QCOMPARE(du.calls(downloads), walks);
        QCOMPARE(out.snapshot.contains(downloads), complete);
        QCOMPARE(out.incompletePaths.contains(downloads), !complete);
    }

    // The protected sub-folders of safe findings come from the walks that measured them:
    // the same folders as find gives, no find run, and the finding's size without them.
    void protectedSubFoldersFromTheWalk() {
        EnvScope env;
        const QString h = home();
        const QString hosted = h + QStringLiteral("/.pub-cache/hosted");
        QVERIFY(writeFile(hosted + QStringLiteral("/pkg/a.bin"), 100'000));
        QVERIFY(writeFile(hosted + QStringLiteral("/theirs/b.bin"), 60'000));
        QVERIFY(giveToNobody(hosted + QStringLiteral("/theirs")));
        QVERIFY(writeFile(h + QStringLiteral("/.pub-cache/bin/tool"), 1000));
        const QString logs = h + QStringLiteral("/Library/Logs");
        QVERIFY(writeFile(logs + QStringLiteral("/app/log.txt"), 80'000));
        QVERIFY(writeFile(logs + QStringLiteral("/sys/x/y.txt"), 30'000));
        QVERIFY(giveToNobody(logs + QStringLiteral("/sys")));
        QVERIFY(giveToNobody(logs + QStringLiteral("/sys/x")));
        const QString trash = h + QStringLiteral("/.local/share/Trash");
        QVERIFY(writeFile(trash + QStringLiteral("/files/old/c.bin"), 50'000));
        QVERIFY(writeFile(trash + QStringLiteral("/info/old.trashinfo"), 10));
        QVERIFY(giveToNobody(trash + QStringLiteral("/files/old")));

        const QStringList paths = {hosted, logs, trash};
        QHash<QString, DeleteBlockers> byFind;
        for (const QString& p : paths) byFind.insert(p, deleteBlockers(p));

        Counting counting;
        const ScanOutcome out = runFullScan(0, {});
        QCOMPARE(counting.runs(QStringLiteral("find")), 0);
        for (const QString& p : paths) {
            const Item* found = nullptr;
            for (const Item& it : out.items)
                if (it.path == p) found = &it;
            QVERIFY2(found, qPrintable(p));
            QCOMPARE(found->foreign, byFind.value(p).foreign);
            QCOMPARE(found->foreign.size(), 1);
            const qint64 kept = measureDiskByDu(QFile::decodeName(found->foreign.first())).kb;
            QCOMPARE(found->kb, measureDiskByDu(p).kb - kept);
            QVERIFY(!found->noDelete);
        }
    }

    // The locations of a small home are all measured within a moment, and the scan's other
    // steps follow: the last partial result already holds every location, so none is
    // missing from the list while those steps run.
    void lastPartialHoldsEveryLocation() {
        EnvScope env;
        const QString h = home();
        const QStringList locations = {h + QStringLiteral("/.pub-cache"), h + QStringLiteral("/.codex"),
                                       h + QStringLiteral("/.npm/_cacache"), h + QStringLiteral("/.gradle/caches")};
        for (const QString& l : locations) QVERIFY(writeFile(l + QStringLiteral("/a.bin"), 60'000));
        QMutex lock;
        QList<Item> lastItems;
        QSet<QString> lastMeasured;
        int partials = 0;
        const ScanOutcome out = runFullScan(0, [&](const QList<Item>& items, const QSet<QString>& measured) {
            QMutexLocker guard(&lock);
            lastItems = items;
            lastMeasured = measured;
            partials += 1;
        });
        QMutexLocker guard(&lock);
        QVERIFY(partials >= 1);
        for (const QString& l : locations) {
            QVERIFY2(lastMeasured.contains(l), qPrintable(l));
            QVERIFY2(std::any_of(lastItems.begin(), lastItems.end(), [&](const Item& it) { return it.path == l; }),
                     qPrintable(l));
            QVERIFY2(out.snapshot.contains(l), qPrintable(l));
        }
    }
};

QTEST_GUILESS_MAIN(ScanWalksTest)
#include "tst_scanwalks.moc"

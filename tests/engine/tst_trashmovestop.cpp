#include "apps/AppsVM.h"
#include "core/FileJobs.h"
#include "engine/VM.h"
#include "fixtures/AppsVMTestAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>
#include <memory>

using namespace vantrel;

// Quitting the program while many items move to the Trash: the pool's shutdown stops the
// move between two items within its exit bound, every item not yet moved stays where it
// was, and the lock is free again.
class TrashMoveStopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stoppedByTheProgramsEnd_data() {
        QTest::addColumn<QString>("mover");
        QTest::newRow("basket entries") << "basket";
        QTest::newRow("application leftovers") << "leftovers";
    }
    void stoppedByTheProgramsEnd() {
        QFETCH(QString, mover);
        constexpr int count = 3000;
        EnvScope env;
        QStringList paths;
        const QString folder = env.mkdir(mover == "basket" ? "Downloads/many" : ".cache/org.gone.Many");
        for (int i = 0; i < count; ++i) {
            const QString dir = folder + QStringLiteral("/d%1").arg(i);
            QVERIFY(QDir().mkpath(dir));
            QFile f(dir + QStringLiteral("/f"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
            paths << dir;
        }
        QuestionRecorder questions;
        questions.confirmWith(true);
        platform::TaskPool pool;
        FileJobs jobs;
        VM vm(pool, jobs);
        AppsVM apps(pool, jobs);
        if (mover == "basket") {
            QList<BasketItem> entries;
            for (const QString& p : std::as_const(paths)) entries << BasketItem{p, 4};
            vm.moveToTrash(entries);
        } else {
            QList<Leftover> found;
            for (const QString& p : std::as_const(paths)) {
                Leftover l;
                l.path = p;
                l.kb = 4;
                l.selected = true;
                l.measured = true;
                found << l;
            }
            AppsVMTestAccess::setLeftovers(apps, found);
            apps.setShowSmall(true);
            apps.trashLeftovers();
        }
        QVERIFY(jobs.changingFiles());
        // The move has begun: the first item has left its place.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(paths.first()), vantrel::test::patienceMs);

        QElapsedTimer clock;
        clock.start();
        QVERIFY(pool.shutdown(platform::TaskPool::exitBound));
        QVERIFY(clock.elapsed() < std::chrono::milliseconds(platform::TaskPool::exitBound).count());
        QTRY_VERIFY(!jobs.changingFiles());

        const QString trash = env.dataHome() + QStringLiteral("/Trash/files");
        int inPlace = 0;
        for (const QString& p : std::as_const(paths)) {
            const bool here = QFileInfo::exists(p + QStringLiteral("/f"));
            inPlace += here ? 1 : 0;
            // Each item is either where it was, whole, or in the Trash.
            QVERIFY2(here != QFileInfo::exists(trash + QLatin1Char('/') + QFileInfo(p).fileName()), qPrintable(p));
        }
        QVERIFY2(inPlace > 0, "every item moved: the move was not stopped");
    }
};

QTEST_GUILESS_MAIN(TrashMoveStopTest)
#include "tst_trashmovestop.moc"

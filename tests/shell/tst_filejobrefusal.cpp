/*
 * Runs seven file changes, one per data row, while a lease on the shared FileJobs is held in the
 * name of another worker. The Fixture gives each row a home of its own and builds four models on
 * the same FileJobs, which is how one lease can stop a change asked through another model. Each
 * branch of refusedAloud puts something on disk, sets kept and message, and asks its model for the
 * change; the checks after the branches serve all rows. The lease begins either before the request
 * or while the confirmation question is open, so both moments are covered.
 */
#include "apps/AppsVM.h"
#include "core/FileJobs.h"
#include "duplicates/DupVM.h"
#include "engine/VM.h"
#include "fixtures/AppsVMTestAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/Finding.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/VMTestAccess.h"
#include "optimizer/OptimizeVM.h"
#include "storage/TrashBinPaths.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// Compared as a whole, so a model that refuses in words of its own fails too.
const QString refusal = QStringLiteral("Đang có một thay đổi tệp khác chạy; hãy thử lại khi nó xong.");

FileWork::Lease hold(FileJobs& jobs, FileWorker who) { return FileWorkTestAccess::hold(jobs, who); }

}  // namespace

// A confirmed file change that finds another subsystem's change running is refused aloud:
// nothing moves and the asking model's message line says why, whatever model asked.
class FileJobRefusalTest : public QObject {
    Q_OBJECT

    struct Fixture {
        // The order of these members counts: env comes before the models, which are built with the
        // test's home in place; oldConfig is read before the constructor body overwrites the
        // variable; other comes last and is destroyed first, while jobs still exists.
        EnvScope env;
        QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        FileJobs jobs;
        VM vm{testPool(), jobs};
        AppsVM apps{testPool(), jobs};
        DupVM dupes{testPool(), jobs};
        OptimizeVM opt{testPool(), jobs};
        QuestionRecorder questions;
        FileWork::Lease other;  // the other subsystem's change
        Fixture() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(env.home() + "/.config")); }
        ~Fixture() {
            // qgetenv gives a null array for an unset variable and an empty one for a variable set
            // to nothing, so each state is put back as it was.
            if (oldConfig.isNull())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", oldConfig);
        }
        // Confirms every question, the other change having begun while it was open.
        void confirmAfter(FileWorker who) {
            // The lease goes into the fixture, not a local, so that it outlasts the answer. A
            // model that looked for other changes only before asking would miss it.
            questions.onConfirm = [this, who](const AskedQuestion&) {
                other = hold(jobs, who);
                return true;
            };
        }
    };

private Q_SLOTS:
    void refusedAloud_data() {
        QTest::addColumn<QString>("action");
        // The holder is a different worker from the one asking: the first four rows run against
        // removal, the last three against duplicates.
        QTest::newRow("login item removal while findings are removed") << "login";
        QTest::newRow("duplicate copies trashed while findings are removed") << "duplicates";
        QTest::newRow("leftovers trashed while findings are removed") << "leftovers";
        QTest::newRow("an application uninstalled while findings are removed") << "uninstall";
        QTest::newRow("basket moved while duplicates are trashed") << "basket";
        QTest::newRow("Trash emptied while duplicates are trashed") << "emptying";
        QTest::newRow("findings removed while duplicates are trashed") << "removal";
    }
    void refusedAloud() {
        QFETCH(QString, action);
        Fixture f;
        QString kept;  // what must stay where it is
        std::function<QString()> message;
        if (action == "login") {
            kept = f.env.system() + "/etc/xdg/autostart/one.desktop";
            QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
            QFile entry(kept);
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write("[Desktop Entry]\nName=One\nExec=one\n");
            entry.close();
            f.opt.setTab(OptTab::login);
            f.opt.refresh();
            QTRY_VERIFY(!f.opt.loading());
            QCOMPARE(f.opt.logins().size(), 1);
            // Taken once the list has loaded; removeLogin is called directly here, with no
            // question during which the lease could begin.
            f.other = hold(f.jobs, FileWorker::removal);
            f.opt.removeLogin(f.opt.logins()[0]);                    // the page asked before
            kept = f.env.home() + "/.config/autostart/one.desktop";  // never written
            message = [&f] { return f.opt.messageLine().text(); };
        } else if (action == "duplicates") {
            const QString a = f.env.write("pics/a.bin", 1'100'000);
            const QString b = f.env.home() + "/pics/b.bin";
            // A byte copy, so the scan finds one group of two.
            QVERIFY(QFile::copy(a, b));
            f.dupes.setRoot(f.env.home() + "/pics");
            f.dupes.scan();
            QTRY_VERIFY_WITH_TIMEOUT(!f.dupes.scanning(), vantrel::test::patienceMs);
            QCOMPARE(f.dupes.groups().size(), 1);
            f.dupes.selectAllButNewest();
            // With one group of two files, leaving out the newest selects one, so cbegin can be
            // read. The path is noted before the request.
            kept = *f.dupes.selected().cbegin();
            f.confirmAfter(FileWorker::removal);
            f.dupes.trashSelected();
            message = [&f] { return f.dupes.messageLine().text(); };
        } else if (action == "leftovers") {
            kept = f.env.mkdir(".cache/org.gone.App");
            Leftover l;
            l.id = QUuid::createUuid();
            l.path = kept;
            l.kb = 4096;
            l.selected = true;
            AppsVMTestAccess::setLeftovers(f.apps, {l});
            f.confirmAfter(FileWorker::removal);
            f.apps.confirmLeftovers();
            message = [&f] { return f.apps.messageLine().text(); };
        } else if (action == "uninstall") {
            kept = f.env.write("Applications/Tool.AppImage", 10);
            AppInfo app;
            app.name = QStringLiteral("Tool");
            app.path = kept;
            app.kind = AppKind::appImage;
            AppsVMTestAccess::setApps(f.apps, {app});
            AppsVMTestAccess::setSelection(f.apps, kept, {});
            f.confirmAfter(FileWorker::removal);
            f.apps.askUninstall(app);
            message = [&f] { return f.apps.messageLine().text(); };
        } else if (action == "basket") {
            kept = f.env.write("Downloads/a.zip", 10);
            // Nothing is asked in this branch, so the other change must already be running when
            // the request comes.
            f.other = hold(f.jobs, FileWorker::duplicates);
            f.vm.moveToTrash({BasketItem{kept, 4}});
            message = [&f] { return f.vm.status().text(); };
        } else if (action == "emptying") {
            kept = f.env.write(".local/share/Trash/files/old.txt", 10);
            f.other = hold(f.jobs, FileWorker::duplicates);
            f.vm.emptyTrash(trashBinPaths());
            message = [&f] { return f.vm.status().text(); };
        } else if (action == "removal") {
            const QString cache = f.env.mkdir("Library/Caches/Yarn");
            // The finding is the folder but kept is the file inside it, so a removal that only
            // emptied the folder would be noticed.
            kept = f.env.write("Library/Caches/Yarn/a", 10);
            VMTestAccess::setItems(f.vm, {Finding(cache).kb(100).selected()});
            f.other = hold(f.jobs, FileWorker::duplicates);
            f.vm.deleteSelected();
            message = [&f] { return f.vm.status().text(); };
        }
        // Polled, as the message may arrive through the event loop. Each action needs a branch
        // above: calling a message left empty would throw.
        QTRY_COMPARE(message(), refusal);
        // For login, kept now names the file in the user's autostart folder, and the refusal shows
        // in its absence; the other rows expect their file or folder to be there still.
        QCOMPARE(QFileInfo::exists(kept), action != "login");
        QVERIFY(f.other.held());  // the other change goes on undisturbed
    }
};

QTEST_GUILESS_MAIN(FileJobRefusalTest)
#include "tst_filejobrefusal.moc"

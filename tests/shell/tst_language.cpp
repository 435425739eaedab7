#include "fixtures/FileWorkTestAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/QuestionRecorder.h"
#include "platform/files/Defaults.h"
#include "platform/desktop/SingleInstance.h"
#include "shell/AppModel.h"
#include "shell/LanguageMenu.h"
#include "shell/LanguageState.h"
#include "shell/Translations.h"

#include <QDBusConnection>
#include <QtTest>

using namespace vantrel;

namespace {
const QString kKey = QStringLiteral("AppleLanguages");
std::optional<QString> code(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
auto& defaults() { return platform::Defaults::shared(); }

// Reads the settings file again, as the next start does.
void restart() {
    defaults().sync();
    defaults().reopenForTesting(defaults().fileName());
}

void setBusy(bool on) {
    static FileWork::Lease busy;
    if (on && !busy)
        busy = FileWorkTestAccess::hold(AppModel::shared().files, FileWorker::removal);
    else if (!on)
        busy.finish();
}
}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
    // The program's task pool and models, for AppModel::shared(): first, so that it goes last.
    AppModel::Lifetime program;
    std::unique_ptr<EnvScope> env;
    QStringList steps;  // what the relaunch did, in order
    QByteArray fileAtStart;  // the settings file as the new process would read it
    bool startSucceeds = true;

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        LanguageState::shared().setDesiredChoice(LanguageState::shared().runningChoice());
        setBusy(false);
        steps.clear();
        startSucceeds = true;
        LanguageState::shared().setRelauncher({
            [this] { steps << "release"; },
            [this] {
                steps << "start";
                QFile settings(defaults().fileName());
                fileAtStart = settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
                return startSucceeds;
            },
            [this] { steps << "reclaim"; },
            [this] { steps << "terminate"; },
        });
    }
    void cleanup() {
        setBusy(false);
        env.reset();
    }

    // The choice is stored as a one-entry list and read back after a restart, where the
    // settings file gives it back as plain text; none removes the key.
    void choiceSurvivesRestart_data() {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << "de";
        QTest::newRow("code with a region") << "pt-BR";
        QTest::newRow("follow the system") << "";
    }
    void choiceSurvivesRestart() {
        QFETCH(QString, chosen);
        setLanguage(QStringLiteral("ja"));
        setLanguage(code(chosen));
        QCOMPARE(LanguageState::shared().desiredChoice(), code(chosen));
        restart();
        QCOMPARE(chosenLanguage(), code(chosen));
        QCOMPARE(defaults().hasStored(kKey), !chosen.isEmpty());
        const LanguageState next;  // the state of the next start
        QCOMPARE(next.runningChoice(), code(chosen));
        QVERIFY(!next.pending());
    }

    // Pending while the desired choice differs from the one in force; none equals none.
    void pending_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("desired");
        QTest::addColumn<bool>("pending");
        QTest::newRow("both follow the system") << ""
                                                << "" << false;
        QTest::newRow("chosen after following") << ""
                                                << "en" << true;
        QTest::newRow("back to following") << "en"
                                           << "" << true;
        QTest::newRow("same") << "en"
                              << "en" << false;
        QTest::newRow("other") << "en"
                               << "de" << true;
    }
    void pending() {
        QFETCH(QString, running);
        QFETCH(QString, desired);
        QFETCH(bool, pending);
        setLanguage(code(running));
        LanguageState state;
        state.setDesiredChoice(code(desired));
        QCOMPARE(state.pending(), pending);
    }

    // The menu: a pick of the current choice does nothing at all; any other pick stores
    // it and offers the relaunch. Going back to the language in force clears the note
    // but still offers the relaunch.
    void menuPick() {
        int offers = 0;
        LanguageMenu menu(LanguageState::shared(), chosenLanguage(), [&offers] { ++offers; });
        QCOMPARE(menu.label(), QStringLiteral("Ngôn ngữ"));
        QVERIFY(menu.entries().first().checked);
        menu.pick(std::nullopt);
        QCOMPARE(offers, 0);
        QVERIFY(!defaults().hasStored(kKey));

        menu.pick(QStringLiteral("de"));
        QCOMPARE(offers, 1);
        QCOMPARE(chosenLanguage(), code("de"));
        QCOMPARE(menu.label(), QStringLiteral("Deutsch"));
        QVERIFY(menu.showsPendingNote());
        const auto entries = menu.entries();
        QCOMPARE(entries.first().title, QStringLiteral("Theo hệ thống"));
        QVERIFY(!entries.first().checked);
        for (const auto& e : entries) QCOMPARE(e.checked, e.code == code("de"));

        menu.pick(QStringLiteral("de"));
        QCOMPARE(offers, 1);

        menu.pick(std::nullopt);
        QCOMPARE(offers, 2);
        QVERIFY(!defaults().hasStored(kKey));
        QVERIFY(!menu.showsPendingNote());
    }

    // A choice made elsewhere (the settings window) moves the menu without a question.
    void menuFollowsChoiceMadeElsewhere() {
        int offers = 0;
        LanguageMenu menu(LanguageState::shared(), std::nullopt, [&offers] { ++offers; });
        setLanguage(QStringLiteral("sv"));
        QCOMPARE(menu.current(), code("sv"));
        QCOMPARE(menu.label(), QStringLiteral("Svenska"));
        QCOMPARE(offers, 0);
        setLanguage(QStringLiteral("xx"));
        QCOMPARE(menu.label(), QStringLiteral("Ngôn ngữ"));
    }

    // The relaunch gives up the instance name, starts the new process, and quits only
    // once it has started; a failed start keeps this process as the instance; while
    // files change nothing happens at all.
    void relaunch_data() {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("quitting");
        QTest::newRow("started") << false << true << QStringList{"release", "start", "terminate"} << true;
        QTest::newRow("start failed") << false << false << QStringList{"release", "start", "reclaim"} << false;
        QTest::newRow("files changing") << true << true << QStringList{} << false;
    }
    void relaunch() {
        QFETCH(bool, busy);
        QFETCH(bool, starts);
        QFETCH(QStringList, steps);
        QFETCH(bool, quitting);
        setBusy(busy);
        startSucceeds = starts;
        QCOMPARE(relaunchApp(), quitting);
        QCOMPARE(this->steps, steps);
    }

    // With real instances on the bus: the relaunched process becomes the instance and a
    // later start reaches it, not the process that is quitting.
    void relaunchedInstanceTakesOver() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus: run the tests under dbus-run-session");
        const QString name =
            QStringLiteral("org.vantrel.Vantrel.languagetest%1").arg(QCoreApplication::applicationPid());
        platform::SingleInstance old(name);
        QCOMPARE(old.claim(), platform::SingleInstance::Claim::primary);
        platform::SingleInstance fresh(name);
        bool terminated = false;
        LanguageState::shared().setRelauncher({
            [&old] { old.release(); },
            [&fresh] { return fresh.claim() == platform::SingleInstance::Claim::primary; },
            [&old] { old.claim(); },
            [&terminated] { terminated = true; },
        });
        QVERIFY(relaunchApp());
        QVERIFY(terminated);
        QVERIFY(fresh.holdsName());
        QVERIFY(!old.holdsName());
    }

    // The question after a change: a relaunch when the user agrees, nothing when they
    // decline; while files change, only the information that it applies later.
    void offer_data() {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("busyWhileAsked");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("messages");
        const QStringList later{
            "Ngôn ngữ sẽ áp dụng khi mở lại app | Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi "
            "khởi động lại Vantrel."};
        QTest::newRow("agreed") << false << false << true << 1 << QStringList{"release", "start", "terminate"}
                                << QStringList{};
        QTest::newRow("declined") << false << false << false << 1 << QStringList{} << QStringList{};
        QTest::newRow("files changing") << true << true << true << 0 << QStringList{} << later;
        QTest::newRow("files started changing while asked") << false << true << true << 1 << QStringList{} << later;
    }
    void offer() {
        QFETCH(bool, busy);
        QFETCH(bool, busyWhileAsked);
        QFETCH(bool, agree);
        QFETCH(int, questions);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, messages);
        setBusy(busy);
        setLanguage(QStringLiteral("fr"));
        QuestionRecorder recorder;
        recorder.onConfirm = [&](const AskedQuestion& q) {
            [&] {
                QCOMPARE(q.title, QStringLiteral("Khởi động lại Vantrel để đổi ngôn ngữ?"));
                QCOMPARE(q.message, QString());
                QCOMPARE(q.button, QStringLiteral("Khởi động lại"));
                QVERIFY(!q.destructive);
            }();
            setBusy(busyWhileAsked);
            return agree;
        };
        LanguageState::shared().offerRelaunch();
        // The question opens from a queued call and its answer arrives queued as well, and
        // so does the message after it; an agreed relaunch waits for the settings' write
        // on the pool, which has the choice on disk when the new process starts.
        QTRY_COMPARE(recorder.confirmations().size(), questions);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTRY_COMPARE(this->steps, steps);
        if (!steps.isEmpty()) QVERIFY(fileAtStart.contains("AppleLanguages=fr"));
        QStringList shown;
        for (const AskedQuestion& a : recorder.alerts()) shown << a.title + " | " + a.message;
        QCOMPARE(shown, messages);
        QCOMPARE(chosenLanguage(), code("fr"));  // the choice stays stored in every case
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"

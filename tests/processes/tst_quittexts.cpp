/*
 * Compares the sentence for a quit's outcome with fixed texts in the source language, English,
 * German and Japanese. outcome_data() fills the table and outcome() runs once for each row,
 * switching the interface language first when the row names one. Texts are looked up only after
 * that switch, so the expected sentence is the one for the row's language.
 */
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "processes/QuitTexts.h"

#include <QtTest>

using namespace vantrel;

class QuitTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What a quit's outcome says, wherever a process is ended: one sentence with the name
    // in it, so that a language puts the name where its word order wants it ("" is the
    // source language). A caller that waits says the same of a force quit.
    void outcome_data() {
        QTest::addColumn<QString>("language");
        // The enum travels as an int, a type the test table already knows; outcome() casts it
        // back.
        QTest::addColumn<int>("outcomeValue");
        QTest::addColumn<QString>("text");
        QTest::newRow("asked") << "" << int(QuitOutcome::windowsAsked) << "Đã gửi lệnh thoát tới Editor";
        QTest::newRow("killed") << "" << int(QuitOutcome::killed) << "Đã gửi lệnh buộc thoát tới Editor";
        QTest::newRow("failed") << "" << int(QuitOutcome::failed) << "Không thoát được Editor";
        // A refused quit reads exactly like a failed one.
        QTest::newRow("refused") << "" << int(QuitOutcome::refused) << "Không thoát được Editor";
        QTest::newRow("asked, English") << "en" << int(QuitOutcome::windowsAsked) << "Sent the quit request to Editor";
        QTest::newRow("failed, English") << "en" << int(QuitOutcome::failed) << "Could not quit Editor";
        QTest::newRow("asked, German") << "de" << int(QuitOutcome::windowsAsked) << "Beenden-Anforderung an Editor gesendet";
        QTest::newRow("killed, German")
            << "de" << int(QuitOutcome::killed) << "Anforderung zum sofortigen Beenden an Editor gesendet";
        QTest::newRow("failed, German") << "de" << int(QuitOutcome::failed) << "Editor konnte nicht beendet werden";
        QTest::newRow("asked, Japanese") << "ja" << int(QuitOutcome::windowsAsked) << "Editor に終了を要求しました";
        QTest::newRow("killed, Japanese") << "ja" << int(QuitOutcome::killed) << "Editor に強制終了を要求しました";
        QTest::newRow("failed, Japanese") << "ja" << int(QuitOutcome::failed) << "Editor を終了できませんでした";
    }
    void outcome() {
        QFETCH(QString, language);
        QFETCH(int, outcomeValue);
        const auto outcome = QuitOutcome(outcomeValue);
        EnvScope env;
        // Optional, so that a language is chosen only for rows that name one, yet stays chosen
        // until the function ends. Declared after env, it is undone first.
        std::optional<InterfaceLanguageScope> chosen;
        if (!language.isEmpty()) {
            chosen.emplace(language);
            // Stops the row here if the translation did not load, rather than at a misleading text
            // mismatch.
            QCOMPARE(chosen->loaded(), language);
        }
        QTEST(quitText(outcome, QStringLiteral("Editor")), "text");
        if (outcome == QuitOutcome::killed) QTEST(quitWaitText(outcome, QStringLiteral("Editor")), "text");
    }
};

QTEST_GUILESS_MAIN(QuitTextsTest)
#include "tst_quittexts.moc"

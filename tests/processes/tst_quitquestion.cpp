#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"
#include "processes/QuitQuestion.h"

#include <QtTest>

using namespace vantrel;

class QuitQuestionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One question before a quit and one before a force quit, wherever a process is ended.
    // Its title is one sentence with the name in it: a language whose word order puts the
    // name first shows it there ("" is the source language).
    void question_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        QTest::newRow("quit") << "" << false << "Thoát Editor?"
                              << "App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)." << "Thoát";
        QTest::newRow("force quit") << "" << true << "Buộc thoát Editor?"
                                    << "Buộc thoát ngay — dữ liệu chưa lưu sẽ mất." << "Buộc thoát";
        QTest::newRow("quit, English") << "en" << false << "Quit Editor?"
                                       << "The app will be asked to quit (it may ask to save documents)." << "Quit";
        QTest::newRow("force quit, German")
            << "de" << true << "Editor sofort beenden?" << "Jetzt sofort beenden – ungesicherte Daten gehen verloren."
            << "Sofort beenden";
        QTest::newRow("quit, Japanese") << "ja" << false << "Editor を終了しますか？"
                                        << "アプリに終了を要求します（ドキュメントの保存を求められる場合があります）。" << "終了";
        QTest::newRow("force quit, Japanese")
            << "ja" << true << "Editor を強制終了しますか？" << "今すぐ強制終了します — 保存していないデータは失われます。"
            << "強制終了";
    }
    void question() {
        QFETCH(QString, language);
        QFETCH(bool, force);
        EnvScope env;
        std::optional<InterfaceLanguageScope> chosen;
        if (!language.isEmpty()) {
            chosen.emplace(language);
            QCOMPARE(chosen->loaded(), language);
        }
        const ConfirmQuestion q = quitQuestion(QStringLiteral("Editor"), force);
        QTEST(q.title, "title");
        QTEST(q.message, "message");
        QTEST(q.confirmText, "button");
        QVERIFY(q.destructive);
    }
};

QTEST_GUILESS_MAIN(QuitQuestionTest)
#include "tst_quitquestion.moc"

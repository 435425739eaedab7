/*
 * Asks questions through the static functions of Questions while a QuestionRecorder plays the
 * port, noting what was asked and replying with answers set beforehand. The recorder is not passed
 * to Questions: having one alive is enough, so where it is created within a test decides whether
 * there is a port. Each test asks first, checks what has or has not happened yet, and only then
 * lets the event loop run.
 */
#include "core/Questions.h"
#include "fixtures/QuestionRecorder.h"

#include <QtTest>

using namespace vantrel;

class TestQuestions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A question opens from a later turn of the event loop, never inside the call that
    // asked; its answer then reaches the asker, as the port gave it.
    void asksFromAQueuedCall_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("confirm") << int(AskedQuestion::confirm);
        QTest::newRow("folder") << int(AskedQuestion::folder);
        QTest::newRow("save file") << int(AskedQuestion::saveFile);
        QTest::newRow("message") << int(AskedQuestion::inform);
    }
    void asksFromAQueuedCall() {
        QFETCH(int, kind);
        QuestionRecorder recorder;
        // All the answers are set before asking, and each differs from the others, so a reply that
        // went to the wrong kind of question would show.
        recorder.confirmWith(true);
        recorder.chooseFolder(QStringLiteral("/h/chosen"));
        recorder.chooseSaveFile(QStringLiteral("/h/report.md"));
        QObject asker;
        // The callbacks below write here by reference after the asking call has returned, so
        // answer has to outlive the wait.
        QString answer;
        switch (AskedQuestion::Kind(kind)) {
        case AskedQuestion::confirm:
            Questions::confirm(&asker, {QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("Xoá"), true},
                               [&](bool yes) { answer = yes ? QStringLiteral("yes") : QStringLiteral("no"); });
            break;
        case AskedQuestion::folder:
            // "-" stands for a declined choice and matches no expected answer.
            Questions::chooseFolder(&asker, {QStringLiteral("T"), QStringLiteral("/h"), QStringLiteral("Chọn")},
                                    [&](const std::optional<QString>& p) { answer = p.value_or(QStringLiteral("-")); });
            break;
        case AskedQuestion::saveFile:
            Questions::chooseSaveFile(
                &asker, {QStringLiteral("T"), QStringLiteral("/h/a.md"), QStringLiteral("Markdown (*.md)"), QString()},
                [&](const std::optional<QString>& p) { answer = p.value_or(QStringLiteral("-")); });
            break;
        case AskedQuestion::inform:
            Questions::informAlert(&asker, {QStringLiteral("T"), QStringLiteral("M")},
                                   [&] { answer = QStringLiteral("read"); });
            break;
        }
        // The event loop has not run since the call, so a question opened directly would already
        // be recorded here.
        QVERIFY(recorder.asked.isEmpty());
        QVERIFY(answer.isEmpty());
        // The waiting runs the event loop, which lets the queued call through.
        QTRY_COMPARE(recorder.asked.size(), 1);
        QCOMPARE(int(recorder.asked[0].kind), kind);
        // Indexed by kind, so the order has to follow the numeric values of AskedQuestion::Kind.
        // An enumerator inserted between them would shift every later answer.
        const QStringList expected{QStringLiteral("yes"), QStringLiteral("/h/chosen"), QStringLiteral("/h/report.md"),
                                   QStringLiteral("read")};
        QCOMPARE(answer, expected[kind]);
        if (kind == AskedQuestion::confirm) {
            QCOMPARE(recorder.asked[0].button, QStringLiteral("Xoá"));
            // The request above names no cancel text, so this one is filled in on the way to the
            // port.
            QCOMPARE(recorder.asked[0].cancel, QStringLiteral("Huỷ"));
            QVERIFY(recorder.asked[0].destructive);
        }
        if (kind == AskedQuestion::inform) {
            QCOMPARE(recorder.asked[0].message, QStringLiteral("M"));
            QCOMPARE(recorder.asked[0].button, QStringLiteral("OK"));
        }
    }

    // Without a port every question is declined and every message taken as read; an asker
    // gone before its question opens is asked nothing and told nothing.
    void declinedWithoutAPortAndDroppedWithoutTheAsker() {
        QObject asker;
        std::optional<bool> confirmed;
        // The outer optional tells whether the callback ran, the inner one what it was given. With
        // a single optional, a declined choice would look like no reply at all.
        std::optional<std::optional<QString>> folder;
        bool read = false;
        Questions::confirm(&asker, {}, [&](bool yes) { confirmed = yes; });
        // Assigning an empty p still fills the outer optional, which the wait below depends on.
        Questions::chooseFolder(&asker, {}, [&](const std::optional<QString>& p) { folder = p; });
        Questions::informAlert(&asker, {}, [&] { read = true; });
        QTRY_VERIFY(confirmed.has_value() && folder.has_value() && read);
        QCOMPARE(*confirmed, false);
        QCOMPARE(*folder, std::nullopt);

        QuestionRecorder recorder;
        // The recorder would answer yes, so silence below can only come from the asker being gone.
        recorder.confirmWith(true);
        bool told = false;
        auto gone = std::make_unique<QObject>();
        Questions::confirm(gone.get(), {}, [&](bool) { told = true; });
        Questions::informAlert(gone.get(), {}, [&] { told = true; });
        // The asker goes after the questions are queued and before the event loop can open them.
        gone.reset();
        // Nothing is expected to happen, so there is no condition to wait for. The queued calls
        // are delivered explicitly instead; otherwise the checks would pass merely because nothing
        // had run yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCoreApplication::processEvents();
        QVERIFY(recorder.asked.isEmpty());
        QVERIFY(!told);
    }
};

QTEST_GUILESS_MAIN(TestQuestions)
#include "tst_questions.moc"

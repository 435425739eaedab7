/*
 * Checks when RelocationVM emits changed(). Each row supplies two functions: the first brings a
 * new model into a starting state, the second makes the call whose signals are counted.
 */
#include "cleanup/RelocationVM.h"
#include "engine/VM.h"
#include "fixtures/EnvScope.h"
#include "fixtures/TestPool.h"

#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

using namespace vantrel;

namespace {
using Step = std::function<void(RelocationVM&)>;
}  // namespace

// Lets QtTest store a Step in a data column. It has to stand outside any namespace and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(Step)

class RelocationVMTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;

private Q_SLOTS:
    void init() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
    }
    void cleanup() { env.reset(); }

    // The pages follow the relocation's state through changed(): a real change of either
    // field publishes once, setting the same value again publishes nothing.
    void publishesEachRealChange_data() {
        QTest::addColumn<Step>("arrange");
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("published");
        // Declared as Step rather than auto, because the type streamed into a row must match the
        // column's type.
        const Step nothing = [](RelocationVM&) {};
        const Step relocating = [](RelocationVM& r) { r.setRelocating(true); };
        const Step status = [](RelocationVM& r) { r.setStatus(QStringLiteral("Đang sao chép")); };
        const Step noStatus = [](RelocationVM& r) { r.setStatus(QString()); };
        QTest::newRow("relocating, real change") << nothing << relocating << 1;
        QTest::newRow("relocating, same value") << relocating << relocating << 0;
        QTest::newRow("status, real change") << nothing << status << 1;
        QTest::newRow("status, same value") << status << status << 0;
        QTest::newRow("status cleared") << status << noStatus << 1;
        // A new model's status is already empty, so clearing it changes nothing.
        QTest::newRow("status already empty") << nothing << noStatus << 0;
    }
    void publishesEachRealChange() {
        QFETCH(Step, arrange);
        QFETCH(Step, step);
        QFETCH(int, published);
        VM vm(testPool());
        RelocationVM reloc(testPool(), vm);
        arrange(reloc);
        // Attached after arrange, so its signals are not counted: in "status cleared", setting the
        // text goes unseen and clearing it gives the 1.
        QSignalSpy spy(&reloc, &RelocationVM::changed);
        step(reloc);
        // Read without running the event loop, so the setters have to emit directly.
        QCOMPARE(spy.count(), published);
    }
};

QTEST_GUILESS_MAIN(RelocationVMTest)
#include "tst_relocationvm.moc"

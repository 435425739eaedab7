#include "engine/Rule.h"
#include "fixtures/EnvScope.h"
#include "fixtures/InterfaceLanguage.h"

#include <QtTest>

using namespace vantrel;

// The rule table is built once, in the language chosen when it is first read: English
// here, so that every reason shows as that language writes it, the ones that name a tool
// or a product among them.
class RuleReasonsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    std::unique_ptr<InterfaceLanguageScope> language;

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        language = std::make_unique<InterfaceLanguageScope>(QStringLiteral("en"));
        QCOMPARE(language->loaded(), QStringLiteral("en"));
    }
    void cleanupTestCase() {
        language.reset();
        env.reset();
    }

    void reasonsAreInTheChosenLanguage_data() {
        QTest::addColumn<int>("row");  // 1-based
        QTest::addColumn<QString>("why");
        QTest::newRow("simulator cache") << 4 << "Simulator cache.";
        QTest::newRow("React Native cache") << 9 << "React Native build cache.";
        QTest::newRow("its second row") << 10 << "React Native build cache.";
        QTest::newRow("Adobe cache") << 11 << "Adobe cache.";
        QTest::newRow("VS Code cache") << 16 << "VS Code cache.";
        QTest::newRow("Claude app cache") << 17 << "Claude app cache.";
        QTest::newRow("npm cache") << 18 << "npm cache.";
        QTest::newRow("uv cache") << 21 << "Python uv cache.";
        QTest::newRow("WorkBuddy traces") << 38 << "WorkBuddy debug traces.";
        QTest::newRow("AWS credentials") << 58 << "AWS credentials.";
        QTest::newRow("a row translated before") << 7 << "Homebrew download cache.";
    }
    void reasonsAreInTheChosenLanguage() {
        QFETCH(int, row);
        QTEST(rules().at(row - 1).why, "why");
    }
};

QTEST_GUILESS_MAIN(RuleReasonsTest)
#include "tst_rulereasons.moc"

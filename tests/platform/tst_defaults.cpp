#include "fixtures/EnvScope.h"
#include "platform/Defaults.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

const char* const writerMode = "--write-defaults";

// Values written by one process and read back by another.
const QByteArray basketJson = QByteArrayLiteral(R"([{"path":"/home/u/Tải về/a=b, c;d","kb":7}])");
const QByteArray binary = QByteArray("\x00\xff\x01=\n;,\"", 9);

void writeValues(const QString& ini) {
    auto& d = platform::Defaults::shared();
    d.reopenForTesting(ini);
    d.setValue(QStringLiteral("alertFreeGB"), 15);
    d.setValue(QStringLiteral("negative"), -7);
    d.setValue(QStringLiteral("large"), qint64(5'000'000'000));
    d.setValue(QStringLiteral("alertsOn"), true);
    d.setValue(QStringLiteral("advancedMode"), false);
    d.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("vi")});
    d.setValue(QStringLiteral("twoLanguages"), QStringList{QStringLiteral("en"), QStringLiteral("vi")});
    d.setValue(QStringLiteral("withComma"), QStringLiteral("a, b; c"));
    d.setValue(QStringLiteral("basket"), basketJson);
    d.setValue(QStringLiteral("binary"), binary);
    d.sync();
}

}  // namespace

class DefaultsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<EnvScope> env;
    QString ini;

private Q_SLOTS:
    void initTestCase() {
        env = std::make_unique<EnvScope>();
        QVERIFY(env->isValid());
        ini = env->root() + QStringLiteral("/roundtrip.ini");
        QProcess writer;
        writer.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(writerMode), ini});
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        platform::Defaults::shared().reopenForTesting(ini);
    }
    void cleanupTestCase() { env.reset(); }

    void readsBackWhatAnotherProcessWrote_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("int") << "alertFreeGB"
                             << "integer" << QVariant(15LL);
        QTest::newRow("negative int") << "negative"
                                      << "integer" << QVariant(-7LL);
        QTest::newRow("64-bit int") << "large"
                                    << "integer" << QVariant(5'000'000'000LL);
        QTest::newRow("true") << "alertsOn"
                              << "boolean" << QVariant(true);
        QTest::newRow("false") << "advancedMode"
                               << "boolean" << QVariant(false);
        QTest::newRow("one-element list") << "AppleLanguages"
                                          << "stringList" << QVariant(QStringList{"vi"});
        QTest::newRow("two-element list") << "twoLanguages"
                                          << "stringList" << QVariant(QStringList{"en", "vi"});
        QTest::newRow("string holding a comma") << "withComma"
                                                << "string" << QVariant(QStringLiteral("a, b; c"));
        QTest::newRow("JSON data") << "basket"
                                   << "data" << QVariant(basketJson);
        QTest::newRow("binary data") << "binary"
                                     << "data" << QVariant(binary);
        QTest::newRow("absent int") << "noSuchKey"
                                    << "integer" << QVariant(0LL);
        QTest::newRow("absent bool") << "noSuchKey"
                                     << "boolean" << QVariant(false);
        QTest::newRow("absent data") << "noSuchKey"
                                     << "data" << QVariant(QByteArray());
        QTest::newRow("absent list") << "noSuchKey"
                                     << "stringList" << QVariant(QStringList());
    }
    void readsBackWhatAnotherProcessWrote() {
        QFETCH(QString, key);
        QFETCH(QString, read);
        QFETCH(QVariant, expected);
        const auto& d = platform::Defaults::shared();
        if (read == QLatin1String("integer"))
            QCOMPARE(d.integer(key), expected.toLongLong());
        else if (read == QLatin1String("boolean"))
            QCOMPARE(d.boolean(key), expected.toBool());
        else if (read == QLatin1String("stringList"))
            QCOMPARE(d.stringList(key), expected.toStringList());
        else if (read == QLatin1String("string"))
            QCOMPARE(d.string(key), expected.toString());
        else if (read == QLatin1String("data"))
            QCOMPARE(d.data(key), expected.toByteArray());
        else
            QFAIL("unknown read");
    }

    void registeredDefaultsAreNeverWritten() {
        auto& d = platform::Defaults::shared();
        const QString file = env->root() + QStringLiteral("/registered.ini");
        d.reopenForTesting(file);
        d.registerDefaults(
            {{QStringLiteral("alertFreeGB"), 10}, {QStringLiteral("alertsOn"), true}, {QStringLiteral("stored"), 1}});
        d.setValue(QStringLiteral("stored"), 2);
        d.sync();

        QCOMPARE(d.integer(QStringLiteral("alertFreeGB")), 10LL);
        QVERIFY(d.boolean(QStringLiteral("alertsOn")));
        QVERIFY(d.contains(QStringLiteral("alertFreeGB")));
        QVERIFY(!d.hasStored(QStringLiteral("alertFreeGB")));
        QCOMPARE(d.integer(QStringLiteral("stored")), 2LL);  // a stored value wins

        const QSettings onDisk(file, QSettings::IniFormat);
        QCOMPARE(onDisk.allKeys(), QStringList{QStringLiteral("stored")});

        d.remove(QStringLiteral("stored"));
        QCOMPARE(d.integer(QStringLiteral("stored")), 1LL);  // back to the registered value
        d.reopenForTesting(ini);
    }

    void changeIsSignalled() {
        auto& d = platform::Defaults::shared();
        d.reopenForTesting(env->root() + QStringLiteral("/signals.ini"));
        QSignalSpy spy(&d, &platform::Defaults::changed);
        d.setValue(QStringLiteral("mapTreemap"), true);
        d.remove(QStringLiteral("mapTreemap"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("mapTreemap"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("mapTreemap"));
        d.reopenForTesting(ini);
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], writerMode) == 0) {
        QCoreApplication app(argc, argv);
        writeValues(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QCoreApplication app(argc, argv);
    DefaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_defaults.moc"

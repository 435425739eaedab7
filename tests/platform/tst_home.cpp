#include "platform/entry/PlainHome.h"
#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainPaths.h"
#include "platform/files/FileFacts.h"
#include "platform/system/Home.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

using namespace vantrel;

// The home folder is the one the desktop's own tools and Qt's standard paths take: $HOME
// when it names an absolute path, else the account's entry. The plain entry (the
// free-space answer without Qt) and the application agree.
class HomeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        saved_ = {qgetenv("VANTREL_HOME"), qgetenv("HOME")};
        savedConfig_ = {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_HOME")};
        qunsetenv("VANTREL_HOME");
    }
    void cleanup() {
        restore("VANTREL_HOME", saved_.first);
        restore("HOME", saved_.second);
        restore("XDG_CONFIG_HOME", savedConfig_.first);
        restore("XDG_DATA_HOME", savedConfig_.second);
    }

    void homeFolder_data() {
        QTest::addColumn<QByteArray>("override");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");  // "account": the password database's entry
        QTest::newRow("HOME") << QByteArray() << QByteArray("/srv/people/ana") << "/srv/people/ana";
        QTest::newRow("HOME with a trailing slash and a dot") << QByteArray() << QByteArray("/srv/./people/ana/")
                                                            << "/srv/people/ana";
        QTest::newRow("relative HOME is not a home") << QByteArray() << QByteArray("people/ana") << "account";
        QTest::newRow("empty HOME") << QByteArray() << QByteArray() << "account";
        QTest::newRow("VANTREL_HOME first") << QByteArray("/tmp/fixture/") << QByteArray("/srv/people/ana")
                                            << "/tmp/fixture";
    }
    void homeFolder() {
        QFETCH(QByteArray, override);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        const auto account = platform::plain::accountOf(unsigned(platform::currentUserId()));
        if (expected == QLatin1String("account")) {
            if (!account || account->home.empty()) QSKIP("this account has no home in the password database");
            expected = QDir::cleanPath(QString::fromStdString(account->home));
        }
        if (!override.isEmpty()) qputenv("VANTREL_HOME", override);
        qputenv("HOME", home);
        QCOMPARE(platform::userHome(), expected);
        QCOMPARE(QString::fromStdString(platform::plain::userHome()), expected);
    }

    // The stored files follow the same home: once the start has settled HOME, Qt's standard
    // paths and the entry's settings file lie in the home the scan reads, never in the root
    // folder or the working folder. A relative XDG_CONFIG_HOME is passed over as Qt does.
    void settledHome_data() {
        QTest::addColumn<QByteArray>("home");  // null: not set
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("expected");  // "account": the password database's entry
        QTest::newRow("unset") << QByteArray() << QByteArray() << "account";
        QTest::newRow("empty") << QByteArray("") << QByteArray() << "account";
        QTest::newRow("relative") << QByteArray("people/ana") << QByteArray() << "account";
        QTest::newRow("relative, relative config") << QByteArray("people/ana") << QByteArray("conf") << "account";
        QTest::newRow("absolute, kept") << QByteArray("/srv/people/ana") << QByteArray("conf") << "/srv/people/ana";
    }
    void settledHome() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, config);
        QFETCH(QString, expected);
        if (expected == QLatin1String("account")) {
            const auto account = platform::plain::accountOf(unsigned(platform::currentUserId()));
            if (!account || account->home.empty()) QSKIP("this account has no home in the password database");
            expected = QDir::cleanPath(QString::fromStdString(account->home));
        }
        restore("HOME", home);
        restore("XDG_CONFIG_HOME", config);
        qunsetenv("XDG_DATA_HOME");
        platform::plain::settleHome();
        QCOMPARE(QFile::decodeName(qgetenv("HOME")), expected);
        QCOMPARE(platform::userHome(), expected);
        const QString configHome = QDir(expected).filePath(QStringLiteral(".config"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), configHome);
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                 QDir(expected).filePath(QStringLiteral(".local/share")));
        QCOMPARE(QString::fromStdString(platform::plain::settingsFile()), configHome + QStringLiteral("/Vantrel/Vantrel.ini"));
    }

private:
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    std::pair<QByteArray, QByteArray> saved_;
    std::pair<QByteArray, QByteArray> savedConfig_;
};

QTEST_GUILESS_MAIN(HomeTest)
#include "tst_home.moc"

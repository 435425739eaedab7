#include "core/Settings.h"
#include "fixtures/AsNobody.h"
#include "fixtures/EnvScope.h"
#include "fixtures/TestPool.h"
#include "kit/GhostButton.h"
#include "platform/files/Defaults.h"
#include "shell/AccessCheck.h"
#include "shell/AccessChecker.h"
#include "shell/PrivacyPolicy.h"
#include "shell/ui/PermissionStatusView.h"
#include "shell/ui/PrivacyView.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {
bool chmod(const QString& path, QFile::Permissions p) { return QFile::setPermissions(path, p); }
const QFile::Permissions open755 = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}  // namespace

class AccessTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three rows in the order home, caches, trash. A folder that cannot be opened or is
    // missing is unreadable; an empty one that opens is readable. The home folder shows
    // its full path, the others begin with "~/".
    void rows_data() {
        QTest::addColumn<QString>("trash");  // "open", "closed" (owner only), "missing", "file"
        QTest::addColumn<bool>("trashReadable");
        QTest::newRow("unreadable trash") << "closed" << false;
        QTest::newRow("missing trash") << "missing" << false;
        QTest::newRow("trash is a file") << "file" << false;
        QTest::newRow("empty trash") << "open" << true;
    }
    void rows() {
        QFETCH(QString, trash);
        QFETCH(bool, trashReadable);
        EnvScope env;
        QVERIFY(chmod(env.root(), open755) && chmod(env.home(), open755));
        const QString caches = env.mkdir(QStringLiteral(".cache"));
        QVERIFY(chmod(caches, open755));
        const QString trashPath = env.home() + QStringLiteral("/.local/share/Trash");
        env.mkdir(QStringLiteral(".local/share"));
        QVERIFY(chmod(env.home() + QStringLiteral("/.local"), open755) &&
                chmod(env.home() + QStringLiteral("/.local/share"), open755));
        if (trash == QLatin1String("file")) {
            QVERIFY(writeFile(trashPath, 10));
        } else if (trash != QLatin1String("missing")) {
            env.mkdir(QStringLiteral(".local/share/Trash/old"));
            QVERIFY(chmod(trashPath, trash == QLatin1String("open") ? open755 : ownerOnly));
        }
        AsNobody nobody;  // file modes apply to this thread even when the tests run as root
        QVERIFY(nobody.isValid());
        const QList<AccessRow> rows = checkAccess();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].text, env.home() + QStringLiteral(" · Đọc được"));
        QVERIFY(rows[0].readable);
        QCOMPARE(rows[1].text, QStringLiteral("~/.cache · Đọc được"));
        QVERIFY(rows[1].readable);
        QCOMPARE(rows[2].text, trashReadable ? QStringLiteral("~/.local/share/Trash · Đọc được")
                                             : QStringLiteral("~/.local/share/Trash · Chưa đọc được hoặc không tồn tại"));
        QCOMPARE(rows[2].readable, trashReadable);
    }

    // The view checks when it comes on screen, ignores a second start while one runs,
    // and shows the three rows; an answer that arrives after it went away is dropped.
    void viewChecksWhenShown() {
        EnvScope env;
        AccessChecker checker(testPool());
        PermissionStatusView view(checker);
        QSignalSpy done(&view, &PermissionStatusView::checked);
        view.show();
        QVERIFY(view.checking());
        QVERIFY(!view.recheckButton()->isEnabled());
        view.check();
        QVERIFY(done.wait(vantrel::test::patienceMs));
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 1);
        QCOMPARE(view.results().size(), 3);
        QVERIFY(!view.checking());
        QVERIFY(view.recheckButton()->isEnabled());

        view.check();
        view.hide();
        QVERIFY(!view.checking());
        QVERIFY(view.results().isEmpty());
        QVERIFY(!done.wait(500));
        QVERIFY(view.results().isEmpty());
    }

    // The privacy page by language: the code becomes the first path segment for an
    // offered language other than English; anything else gets the base page.
    void privacyPage_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("button");
        const QString root = QStringLiteral("https://example.org");
        QTest::newRow("en") << root << "en"
                            << "https://example.org/vantrel/privacy/" << true;
        QTest::newRow("vi") << root << "vi"
                            << "https://example.org/vi/vantrel/privacy/" << true;
        QTest::newRow("zh-Hans") << root << "zh-Hans"
                                 << "https://example.org/zh-Hans/vantrel/privacy/" << true;
        QTest::newRow("regional variant not offered") << root << "en-GB"
                                                      << "https://example.org/vantrel/privacy/" << true;
        QTest::newRow("case differs") << root << "VI"
                                      << "https://example.org/vantrel/privacy/" << true;
        QTest::newRow("root with slash") << root + "/"
                                         << "de"
                                         << "https://example.org/de/vantrel/privacy/" << true;
        QTest::newRow("no root set") << ""
                                     << "en"
                                     << "/vantrel/privacy/" << false;
        QTest::newRow("not a web address") << "javascript:alert(1)//"
                                           << "en"
                                           << "javascript:alert(1)/vantrel/privacy/" << false;
        QTest::newRow("local file") << "file:///tmp"
                                    << "en"
                                    << "file:///tmp/vantrel/privacy/" << false;
    }
    void privacyPage() {
        QFETCH(QString, root);
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(bool, button);
        EnvScope env;
        if (!root.isEmpty()) platform::Defaults::shared().setValue(settings::privacySiteRoot.name, root);
        QCOMPARE(privacyPolicyURL(language), address);
        QCOMPARE(isOpenableWebAddress(address), button);
        // The view offers the web page only for a web address.
        const bool viewButton = PrivacyView().webButton() != nullptr;
        QCOMPARE(viewButton, isOpenableWebAddress(privacyPolicyURL()));
    }
};

QTEST_MAIN(AccessTest)
#include "tst_access.moc"

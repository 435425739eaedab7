/*
 * Checks, by text alone, whether a record's backup path has the form
 * <source>.vantrel-backup-<identifier>. Each row changes one thing about the single accepted pair,
 * and no path needs to exist on disk.
 */
#include "cleanup/RelocationNames.h"

#include <QtTest>

using namespace vantrel;

// A stored record of a kept backup is acted on only when it names a backup of the
// relocation's own form.
class RelocationNamesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void isOwnBackupForm_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("backup");
        QTest::addColumn<bool>("own");
        // Holds a hyphen, so the accepted row also shows that one is allowed within an identifier.
        const QString id = QStringLiteral("0B6E-42");
        QTest::newRow("beside its source") << "/h/Data"
                                           << "/h/Data.vantrel-backup-" + id << true;
        QTest::newRow("in another folder") << "/h/Data"
                                           << "/h/x/Data.vantrel-backup-" + id << false;
        // The text starts with the right prefix, yet resolves to /etc, so a prefix comparison
        // alone would not be enough.
        QTest::newRow("identifier holding a slash") << "/h/Data"
                                                    << "/h/Data.vantrel-backup-x/../../etc" << false;
        // Even a trailing slash, which adds no further path component, makes the identifier
        // unacceptable.
        QTest::newRow("identifier ending in a slash") << "/h/Data"
                                                      << "/h/Data.vantrel-backup-x/" << false;
        QTest::newRow("no identifier") << "/h/Data"
                                       << "/h/Data.vantrel-backup-" << false;
        QTest::newRow("another name") << "/h/Data"
                                      << "/h/Other.vantrel-backup-" + id << false;
        QTest::newRow("another prefix") << "/h/Data"
                                        << "/h/Data.vantrel-incoming-" + id << false;
        // Here the backup is exactly the source plus a valid ending, so the refusal comes from the
        // source not being in its cleaned form. The next row does the same with a parent step.
        QTest::newRow("source not clean") << "/h/./Data"
                                          << "/h/./Data.vantrel-backup-" + id << false;
        QTest::newRow("source with a parent step") << "/h/x/../Data"
                                                   << "/h/x/../Data.vantrel-backup-" + id << false;
        QTest::newRow("relative") << "Data"
                                  << "Data.vantrel-backup-" + id << false;
        // The root has no folder name of its own, so nothing stands before the suffix.
        QTest::newRow("the root") << "/"
                                  << "/.vantrel-backup-" + id << false;
    }
    void isOwnBackupForm() {
        QFETCH(QString, source);
        QFETCH(QString, backup);
        QFETCH(bool, own);
        // The destination and the size are the same for all rows, so only source and backup can
        // change the outcome.
        QCOMPARE(vantrel::isOwnBackupForm({source, QStringLiteral("/media/u/D/Data"), backup, 10}), own);
    }
};

QTEST_GUILESS_MAIN(RelocationNamesTest)
#include "tst_relocationnames.moc"

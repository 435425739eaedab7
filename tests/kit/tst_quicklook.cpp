/*
 * Drives the shared QuickLookController through its real preview window: files are written into a
 * temporary folder, shown one after another, and the page on screen is checked by its object name
 * and contents. Each show waits for the loaded signal before anything is inspected. The controller
 * outlives the separate tests, so its state carries from one to the next, and the check of the
 * untouched controller has to run before the first show.
 */
#include "fixtures/Patience.h"
#include "fixtures/TestPool.h"
#include "kit/QuickLookController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace vantrel;

namespace {
// A short write counts as failure. The file is closed when f goes out of scope, so buffered bytes
// reach the disk before the caller shows the path.
bool writeText(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}
// Shows the file and waits until what was read of it is shown.
bool showRead(const QString& path) {
    // The spy's wait counts only signals that arrive after it starts, so this returns true only if
    // loaded is emitted from the event loop once show has returned.
    QSignalSpy loaded(&QuickLookController::shared(), &QuickLookController::loaded);
    QuickLookController::shared().show(path);
    return loaded.wait(vantrel::test::patienceMs);
}
// Null until there is a panel with a stack inside it, so check the result before using it.
QWidget* shownPage() {
    auto* panel = QuickLookController::shared().panel();
    auto* stack = panel ? panel->findChild<QStackedWidget*>() : nullptr;
    return stack ? stack->currentWidget() : nullptr;
}
}  // namespace

class QuickLookTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QuickLookController::shared().setTaskPool(&testPool());
    }

    // Qt Test runs the slots in the order they are declared; moved below a test that shows a file,
    // this one would fail.
    void nothingBeforeTheFirstShow() {
        QCOMPARE(QuickLookController::shared().numberOfPreviewItems(), 0);
        QVERIFY(!QuickLookController::shared().url());
    }

    // Each show replaces the file; the panel previews the latest and never lists more
    // than one item.
    void showsTheLatestFile() {
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeText(text, "dòng một\ndòng hai\n"));
        const QString picture = dir.filePath(QStringLiteral("photo.jpeg.bin"));  // content decides, not the name
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(Qt::red);
        // The format is named because the .bin suffix would not tell QImage which one to write.
        QVERIFY(img.save(picture, "PNG"));

        auto& ql = QuickLookController::shared();
        QVERIFY(showRead(text));
        QCOMPARE(ql.numberOfPreviewItems(), 1);
        auto* page = shownPage();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("preview.text"));
        // The cast is unchecked and relies on the name compared just above: a failed QCOMPARE
        // leaves the test before reaching it.
        QCOMPARE(static_cast<QPlainTextEdit*>(page)->toPlainText(), QStringLiteral("dòng một\ndòng hai\n"));
        QVERIFY(ql.panel()->isVisible());
        QCOMPARE(ql.panel()->windowTitle(), QStringLiteral("notes.txt"));

        QVERIFY(showRead(picture));
        QCOMPARE(ql.numberOfPreviewItems(), 1);
        QCOMPARE(ql.previewItem(0), picture);
        // An index past the single item still gives the latest file.
        QCOMPARE(ql.previewItem(5), picture);
        page = shownPage();
        QCOMPARE(page->objectName(), QStringLiteral("preview.image"));
        const QPixmap shown = static_cast<QLabel*>(page)->pixmap();
        QCOMPARE(shown.size(), QSize(40, 30));
        QCOMPARE(shown.toImage().pixelColor(5, 5), QColor(Qt::red));
    }

    // A script is shown as text and never run; a binary or a pipe shows only its name.
    // The preview window closes on Esc and on Ctrl+W.
    void closesWithKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void closesWithKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QString path = dir.filePath(QStringLiteral("ghi chú.txt"));
        QVERIFY(writeText(path, "xin chào\n"));
        QVERIFY(showRead(path));
        QWidget* panel = QuickLookController::shared().panel();
        QVERIFY(panel && panel->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(panel));
        QWidget* focused = QApplication::focusWidget();
        // The key goes to the focused widget if it lies inside the panel, so closing must also
        // work from a child; with no focus there, the panel gets it directly.
        QTest::keyClick(focused && panel->isAncestorOf(focused) ? focused : panel, Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(!panel->isVisible());
    }

    void neverRunsOrBlocks() {
        const QString marker = dir.filePath(QStringLiteral("ran"));
        const QString script = dir.filePath(QStringLiteral("run.sh"));
        QVERIFY(writeText(script, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8()));
        // Without the execute bits the script could not be started directly, and a missing marker
        // would prove less.
        QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner | QFile::ExeUser));
        auto& ql = QuickLookController::shared();
        QVERIFY(showRead(script));
        QCOMPARE(shownPage()->objectName(), QStringLiteral("preview.text"));
        // A run would leave the marker: give a started script the time to write it.
        QVERIFY(!QTest::qWaitFor([&] { return QFile::exists(marker); }, 200));

        const QString binary = dir.filePath(QStringLiteral("blob.bin"));
        // The literal is split because \x would take the E as another hex digit, and the length 8
        // is given because the data holds zero bytes.
        QVERIFY(writeText(binary, QByteArray("\x7f"
                                             "ELF\0\0\1\2",
                                             8)));
        QVERIFY(showRead(binary));
        QVERIFY(shownPage()->objectName() != QStringLiteral("preview.text"));
        QVERIFY(shownPage()->findChild<QObject*>(QStringLiteral("preview.name")));

        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(showRead(fifo));  // would never come if the pipe were read
        QCOMPARE(ql.url(), std::optional<QString>(fifo));
        QVERIFY(shownPage()->objectName() != QStringLiteral("preview.text"));
    }
};

QTEST_MAIN(QuickLookTest)
#include "tst_quicklook.moc"

/*
 * Drives AppsPage on an AppsVM and checks what the user would see and what ends up on disk. Tests
 * of display put made-up applications or leftovers into the view model through AppsVMTestAccess,
 * call settle() so the widgets catch up, then read labels, pills, buttons and row models. Tests of
 * loading and removal use AppsFixture instead, with a home directory holding real files and
 * desktop entries, a scripted package manager and recorded questions. The expected texts are the
 * Vietnamese source strings, so a test that switches language must put it back before the next one
 * runs. Several tests also save pictures to the gallery folder.
 */
#include "apps/AppRowsModel.h"
#include "apps/AppsVM.h"
#include "apps/LeftoverRowsModel.h"
#include "apps/ui/AppChip.h"
#include "apps/ui/AppDetailPane.h"
#include <QGuiApplication>
#include <QClipboard>
#include "kit/PlainButton.h"
#include "apps/ui/AppListPane.h"
#include "apps/ui/AppRowDelegate.h"
#include "kit/RowMeasures.h"
#include "kit/RowPlacement.h"
#include "apps/ui/AppsPage.h"
#include "apps/ui/LeftoverRowDelegate.h"
#include "apps/ui/LeftoversTab.h"
#include "kit/Pill.h"
#include "core/FileJobs.h"
#include "fixtures/FileWorkTestAccess.h"
#include "core/Format.h"
#include "core/Home.h"
#include "core/Tr.h"
#include "fixtures/Appearance.h"
#include "fixtures/AppsFixture.h"
#include "fixtures/AppsVMTestAccess.h"
#include "fixtures/EnvScope.h"
#include "fixtures/Gallery.h"
#include "fixtures/InterfaceLanguage.h"
#include "fixtures/LauncherEntries.h"
#include "fixtures/QuestionRecorder.h"
#include "fixtures/TestPool.h"
#include "fixtures/WidgetQuery.h"
#include "kit/Card.h"
#include "kit/GhostButton.h"
#include "kit/MessageBanner.h"
#include "kit/Pill.h"
#include "kit/PrimaryButton.h"
#include "kit/ScrollingListView.h"
#include "kit/TextLabel.h"
#include "platform/files/Defaults.h"
#include "shell/Translations.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

using namespace vantrel;

namespace {

// Builds a fully measured folder application whose path is /opt/ plus its name. The path serves as
// the selection's identity, so names within one list must differ. An id starting with "com.acme."
// gets the publisher Acme, which the vendor tab uses as a heading; another id leaves the publisher
// empty. lastUsed is not set, and the unused tab does not list such an application.
AppInfo fixtureApp(const QString& name, const QString& id, qint64 kb, const QString& volume = QStringLiteral("Home"),
                   bool external = false) {
    AppInfo a;
    a.name = name;
    a.path = QStringLiteral("/opt/") + name;
    a.bundleID = id;
    a.version = QStringLiteral("1.0");
    a.kb = kb;
    a.measured = true;
    a.volume = volume;
    a.external = external;
    a.kind = AppKind::folder;
    if (id.startsWith(QLatin1String("com.acme."))) a.publisher = QStringLiteral("Acme");
    return a;
}

// Builds a leftover or a related file, since both lists hold the same type. By default it is
// unticked and fully measured; passing measured as false is what brings up the incomplete size
// warnings. Sizes are in units of 1024 bytes while the page shows decimal units, so 100 here reads
// as 102 KB.
Leftover item(const QString& path, qint64 kb, bool selected = false, bool measured = true) {
    Leftover l;
    l.path = path;
    l.kb = kb;
    l.selected = selected;
    l.measured = measured;
    l.why = QStringLiteral("Không khớp app nào đã cài");
    return l;
}

// Collects label texts under root. Names inside list rows do not turn up here because the rows are
// not made of labels, so tests read those through rowsOf().
QStringList shownTexts(QWidget* root) {
    QStringList out;
    for (TextLabel* l : shown<TextLabel>(root)) out << l->text();
    return out;
}

// Collects pill texts in the order the query finds them; detailTexts compares the whole list, so
// that order is part of what is checked.
QStringList pillTexts(QWidget* root) {
    QStringList out;
    for (Pill* p : shown<Pill>(root)) out << p->text();
    return out;
}

// Reads the display text of column 0 from the model rather than the view, so rows scrolled out of
// sight count too. Headings on the vendor tab are rows of their own and appear in the result.
QStringList rowsOf(QAbstractItemModel* model) {
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, 0).data().toString();
    return out;
}

}  // namespace

// The applications page on the model: its frame, list, detail pane and leftovers tab,
// the removals it starts on a fixture home, and its pictures.
class AppsPageTest : public QObject {
    Q_OBJECT

    using Fixture = AppsFixture;

    // A page on a model with fixture applications, shown (so it acts as in the window).
    struct Shown {
        // Declared before the view model, which is built on it, and the page comes last. Members
        // are destroyed in reverse order, so the page goes first, then the view model, then the
        // jobs; reordering these three would leave a reference to a destroyed object.
        FileJobs work;
        AppsVM vm{testPool(), work};
        std::unique_ptr<AppsPage> page;
        explicit Shown(const QList<AppInfo>& apps) {
            // The applications are in place before the page is shown, because a page shown with
            // none starts loading them itself, which would replace the made-up list with a real
            // search.
            AppsVMTestAccess::setApps(vm, apps);
            page = std::make_unique<AppsPage>(vm);
            page->setAvailableHeight(760);
            page->resize(1000, 900);
            page->show();
            settle();
        }
    };

private Q_SLOTS:
    // A selection the filters hide is not shown: the pane goes back to its placeholder,
    // with no live uninstall button, and shows the application again once it is listed.
    void hiddenSelectionLeavesThePane() {
        // The query matches neither application, so the selected one drops out of the visible list
        // while the view model still remembers it. That is why the detail returns at the end by
        // clearing the query alone, with no second select().
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000), fixtureApp("Beta", "com.acme.beta", 2000)});
        s.vm.select(s.vm.apps().first());
        settle();
        QVERIFY(s.page->detailPane()->detail()->isVisible());
        s.vm.setQuery(QStringLiteral("no such application"));
        settle();
        QVERIFY(s.vm.visible().isEmpty());
        QVERIFY(s.page->detailPane()->placeholder()->isVisible());
        QVERIFY(!s.page->detailPane()->detail()->isVisible());
        QVERIFY(!s.page->detailPane()->uninstallButton()->isVisible());
        s.vm.setQuery(QString());
        settle();
        QVERIFY(s.page->detailPane()->detail()->isVisible());
    }

    // Drive chips: shown with two drives on the list tabs only, "Tất cả" counts every
    // loaded application, a chip sets or clears the filter and is drawn chosen.
    void driveRow() {
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000), fixtureApp("Beta", "com.acme.beta", 3'410'000, "Backup", true)});
        QVERIFY(s.page->driveRow()->isVisible());
        QCOMPARE(s.page->volumeChips().size(), 2);
        // The query hides Beta from the list, yet the chips below must still count it: they total
        // the loaded applications, not the filtered ones.
        s.vm.setQuery(QStringLiteral("alpha"));
        settle();
        AppChip* all = named<AppChip>(s.page->driveRow(), QStringLiteral("Tất cả"));
        QVERIFY(all);
        // 1000 + 3'410'000 = 3'411'000 KB, times 1024 is about 3.493 billion bytes, shown as 3.49
        // GB. The Backup chip alone comes to about 3.492 billion, so both chips show the same size
        // and differ in their count.
        QCOMPARE(all->value(), QStringLiteral("2 app · 3.49 GB"));
        QVERIFY(all->chosen());
        AppChip* backup = s.page->volumeChips()[1];
        QCOMPARE(backup->text(), QStringLiteral("Backup"));
        QCOMPARE(backup->value(), QStringLiteral("1 app · 3.49 GB"));
        backup->click();
        // The filter is read straight after the click, since the click sets it directly; the drawn
        // state of the chips is read after settle().
        QCOMPARE(s.vm.volumeFilter(), std::optional<QString>(QStringLiteral("Backup")));
        settle();
        QVERIFY(backup->chosen());
        QVERIFY(!all->chosen());
        all->click();
        // No filter at all stands for every drive, so the "Tất cả" chip empties the optional
        // instead of storing a name.
        QVERIFY(!s.vm.volumeFilter());

        // The leftovers tab replaces the list and detail panes as well as the drive chips, so all
        // three visibilities switch together.
        s.vm.setTab(AppTab::leftovers);
        settle();
        QVERIFY(!s.page->driveRow()->isVisible());
        QVERIFY(!s.page->panes()->isVisible());
        QVERIFY(s.page->leftoversTab()->isVisible());

        // With a single drive there is nothing to choose between, so the row of chips stays hidden
        // even on a list tab.
        Shown one({fixtureApp("Alpha", "com.acme.alpha", 1000)});
        QVERIFY(!one.page->driveRow()->isVisible());
    }

    // The panes' height follows the offered height and the rows shown above them.
    void paneHeightFollowsThePage() {
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000), fixtureApp("Beta", "com.acme.beta", 10, "Backup", true)});
        s.page->setAvailableHeight(900);
        // Of the 900 offered, 260 goes to what surrounds the panes, here including the drive row
        // because there are two drives. The value is read without settle(), so
        // setAvailableHeight() must apply it before it returns.
        QCOMPARE(s.page->paneHeight(), 640);
        QCOMPARE(s.page->listPane()->list()->parentWidget()->height(), 640);
        // The second argument marks the message as one with issues, which hasIssues() reports
        // below.
        s.vm.messageLine().set(QStringLiteral("Xong"), true);
        settle();
        // The banner takes 70 from the panes, 640 down to 570, so the page does not outgrow the
        // offered height. Clearing the message must give all 70 back.
        QCOMPARE(s.page->paneHeight(), 570);
        QVERIFY(s.page->message()->isVisible());
        QCOMPARE(s.page->message()->text(), QStringLiteral("Xong"));
        QVERIFY(s.page->message()->hasIssues());
        QVERIFY(!saveToGallery(s.page.get(), QStringLiteral("apps-message-warning.png")).isNull());
        s.vm.messageLine().clear();
        settle();
        QVERIFY(!s.page->message()->isVisible());
        QCOMPARE(s.page->paneHeight(), 640);
    }

    // Choosing the leftovers tab searches once; "Làm mới" reruns what the tab shows.
    void tabsAndRefreshLoadWhatTheyShow() {
        Fixture f;
        AppsPage page(f.vm);
        page.setAvailableHeight(760);
        page.show();
        QVERIFY(f.vm.loading());  // shown with no applications: it loads them
        QVERIFY(f.loaded());
        // Index 2 is the leftovers tab. Its first visit starts the search within the click, so
        // leftLoading() is already true on the next line.
        page.tabs()[2]->click();
        QCOMPARE(f.vm.tab(), AppTab::leftovers);
        QVERIFY(f.vm.leftLoading());
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.leftLoading(); }, vantrel::test::patienceMs));
        // Gives the tab something to show, whatever the search of the fixture home found. Leaving
        // the tab and coming back must then not search again.
        AppsVMTestAccess::setLeftovers(f.vm, {item(f.env.home() + QStringLiteral("/.cache/x"), 2000)});
        page.tabs()[0]->click();
        page.tabs()[2]->click();
        QVERIFY(!f.vm.leftLoading());
        // On this tab a refresh repeats the leftovers search and leaves the application list
        // alone; after going back to tab 0 the same button reloads the applications.
        page.refreshButton()->click();
        QVERIFY(f.vm.leftLoading());
        QVERIFY(!f.vm.loading());
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.leftLoading(); }, vantrel::test::patienceMs));
        page.tabs()[0]->click();
        page.refreshButton()->click();
        QVERIFY(f.vm.loading());
        QVERIFY(f.loaded());
    }

    // The list's states: the indicator alone while loading, the tab's empty text, and
    // nothing on the vendor tab without applications.
    void listStates_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all") << int(AppTab::all) << "" << QStringList{"2 ứng dụng"} << QStringList{"Alpha", "Zeta"};
        // The publisher's heading is one of the rows, but the count above the list stays at two
        // applications.
        QTest::newRow("vendor") << int(AppTab::vendor) << "" << QStringList{"2 ứng dụng"}
                                << QStringList{"Acme", "Alpha", "Zeta"};
        QTest::newRow("all, nothing matches")
            << int(AppTab::all) << "nope"
            << QStringList{"0 ứng dụng", "Không tìm thấy ứng dụng khớp bộ lọc. Hãy thử tên khác hoặc chọn tất cả ổ đĩa."}
            << QStringList{};
        // The fixture applications carry no last use date. They are not listed as unused, so an
        // unknown date must not be treated as an old one.
        QTest::newRow("unused, none") << int(AppTab::unused) << ""
                                      << QStringList{"0 ứng dụng", "Không có app nào quá 6 tháng chưa mở."}
                                      << QStringList{};
        QTest::newRow("vendor, nothing matches") << int(AppTab::vendor) << "nope" << QStringList{"0 ứng dụng"}
                                                 << QStringList{};
    }
    // Runs one combination of tab and query over two applications, comparing the labels of the
    // list pane and the rows of its model separately, because the row names are not labels.
    void listStates() {
        QFETCH(int, tab);
        QFETCH(QString, query);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, rows);
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000), fixtureApp("Zeta", "com.acme.zeta", 500)});
        s.vm.setTab(AppTab(tab));
        s.vm.setQuery(query);
        settle();
        AppListPane* pane = s.page->listPane();
        QStringList shownHere = shownTexts(pane);
        // Drops the total size from the labels before comparing: 1000 + 500 = 1500 KB when both
        // applications are listed, 0 when the query or the unused tab leaves none. A different
        // total is not removed and so fails the comparison on the next line.
        shownHere.removeAll(fmt(query.isEmpty() && tab != int(AppTab::unused) ? 1500 : 0));
        QCOMPARE(shownHere, texts);
        QCOMPARE(rowsOf(pane->rows()), rows);
        // An empty list is hidden altogether, which leaves its place to the explaining text.
        QCOMPARE(pane->list()->isVisible(), !rows.isEmpty());
    }

    // A click on a row selects the application and highlights it; the detail follows.
    void clickingARowSelectsIt() {
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000), fixtureApp("Zeta", "com.acme.zeta", 500)});
        QVERIFY(s.page->detailPane()->placeholder()->isVisible());
        // The row is looked up by its shown name and clicked at its centre, so the click passes
        // through the view's own mouse handling rather than calling select().
        const ListRow row = listRow(s.page.get(), QStringLiteral("Zeta"));
        QVERIFY(row);
        clickRow(row, row.rect().center());
        // The selection is identified by path, not by bundle id: fixtureApp gave Zeta the path
        // /opt/Zeta.
        QCOMPARE(s.vm.selectedID(), std::optional<QString>(QStringLiteral("/opt/Zeta")));
        settle();
        QVERIFY(row.index.data(AppRowsModel::HighlightRole).toBool());
        // Row 0 is Alpha. Checking it as well shows that the highlight belongs to the selected row
        // alone.
        QVERIFY(!s.page->listPane()->rows()->index(0).data(AppRowsModel::HighlightRole).toBool());
        QVERIFY(s.page->detailPane()->detail()->isVisible());
        QVERIFY(shownTexts(s.page->detailPane()).contains(QStringLiteral("Zeta")));
    }

    // The detail pane's texts for a selected application and its ticked related files.
    void detailTexts_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("external");
        QTest::addColumn<QList<bool>>("ticks");  // of related files of 100 and 50 KB
        QTest::addColumn<bool>("relatedMeasured");
        QTest::addColumn<QStringList>("pills");
        QTest::addColumn<QStringList>("lines");  // texts that must be shown
        QTest::addColumn<bool>("warning");
        // Unticked files add nothing, so the related pill reads 0 KB and the total is the
        // application's own 1000 KB, which is 1'024'000 bytes or 1 MB.
        QTest::newRow("nothing ticked")
            << "2.1" << false << QList<bool>{false, false} << true
            << QStringList{"ỨNG DỤNG 1 MB", "TỆP LIÊN QUAN 0 KB", "CÂN NHẮC · VÀO THÙNG RÁC"}
            << QStringList{"com.acme.tool · v2.1", "Ổ chính: Home", "Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~1 MB"}
            << false;
        // 100 + 50 = 150 KB is 153'600 bytes, shown as 154 KB. Together with the application that
        // makes 1150 KB, about 1.18 million bytes, which still rounds to 1 MB.
        QTest::newRow("both ticked")
            << "2.1" << false << QList<bool>{true, true} << true
            << QStringList{"ỨNG DỤNG 1 MB", "TỆP LIÊN QUAN 154 KB", "CÂN NHẮC · VÀO THÙNG RÁC"}
            << QStringList{"Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~1 MB"} << false;
        // With an empty version the line holds the id alone, without the separator and the "v".
        // The ticked 50 KB file shows as 51 KB, being 51'200 bytes.
        QTest::newRow("empty version, external drive")
            << "" << true << QList<bool>{false, true} << true
            << QStringList{"ỨNG DỤNG 1 MB", "TỆP LIÊN QUAN 51 KB", "CÂN NHẮC · VÀO THÙNG RÁC"}
            << QStringList{"com.acme.tool",
                           "Ổ ngoài: Backup — gỡ app giải phóng ổ ngoài; tệp liên quan ~/Library vẫn nằm ở ổ chính"}
            << false;
        // The incomplete file is not ticked and the pill stays at 0 KB, yet the warning must
        // appear: it depends on the listed files, not on the chosen ones.
        QTest::newRow("a related size incomplete")
            << "2.1" << false << QList<bool>{false, false} << false
            << QStringList{"ỨNG DỤNG 1 MB", "TỆP LIÊN QUAN 0 KB", "CÂN NHẮC · VÀO THÙNG RÁC"} << QStringList{} << true;
    }
    // Checks one selection's texts, then takes the same page through the states of its uninstall
    // button: free, held back by another file job, waiting for related files, and ready with none
    // found.
    void detailTexts() {
        QFETCH(QString, version);
        QFETCH(bool, external);
        QFETCH(QList<bool>, ticks);
        QFETCH(bool, relatedMeasured);
        QFETCH(QStringList, pills);
        QFETCH(QStringList, lines);
        QFETCH(bool, warning);
        AppInfo tool = fixtureApp("Tool", "com.acme.tool", 1000, external ? "Backup" : "Home", external);
        tool.version = version;
        Shown s({tool});
        const QString relatedPath = home() + QStringLiteral("/.config/com.acme.tool");
        // The ticks and the measured flag go straight into the view model, so no disk search takes
        // part. The path must be that of an application in the list, or there is nothing for the
        // detail to show.
        AppsVMTestAccess::setSelection(s.vm, tool.path,
                                       {item(relatedPath, 100, ticks[0], relatedMeasured),
                                        item(QStringLiteral("/var/tmp/com.acme.tool"), 50, ticks[1])});
        // The test announces the new state itself; the page rereads the view model on this signal.
        Q_EMIT s.vm.changed();
        settle();
        AppDetailPane* pane = s.page->detailPane();
        QCOMPARE(pillTexts(pane), pills);
        const QStringList texts = shownTexts(pane);
        for (const QString& line : lines) QVERIFY2(texts.contains(line), qPrintable(line));
        QCOMPARE(texts.contains(QStringLiteral("Một số dung lượng chưa đo đầy đủ. Tổng hiển thị có thể thiếu.")), warning);
        // A path under the home directory is shortened to "~", and one outside it is shown whole.
        QCOMPARE(rowsOf(pane->relatedRows()),
                 (QStringList{QStringLiteral("~/.config/com.acme.tool"), QStringLiteral("/var/tmp/com.acme.tool")}));
        QVERIFY(!texts.contains(QStringLiteral("Không tìm thấy tệp liên quan.")));
        QVERIFY(!pane->uninstallButton()->isDisabled());

        // Another subsystem changing files: the button waits for its end.
        {
            // The lease holds the shared file jobs until the end of this block. The button learns
            // of both the start and the end through the event loop, hence the retrying checks
            // instead of direct ones.
            const FileWork::Lease other = FileWorkTestAccess::hold(s.work, FileWorker::removal);
            QTRY_VERIFY(!pane->uninstallButton()->isEnabled());
        }
        QTRY_VERIFY(pane->uninstallButton()->isEnabled());

        // While the related files load: no rows, no empty text, the button disabled.
        AppsVMTestAccess::setSelection(s.vm, tool.path, {}, true);
        Q_EMIT s.vm.changed();
        settle();
        QVERIFY(pane->uninstallButton()->isDisabled());
        QVERIFY(!shownTexts(pane).contains(QStringLiteral("Không tìm thấy tệp liên quan.")));
        // The same empty list, now with loading finished, means that nothing was found. Only then
        // may the pane say so.
        AppsVMTestAccess::setSelection(s.vm, tool.path, {}, false);
        Q_EMIT s.vm.changed();
        settle();
        QVERIFY(shownTexts(pane).contains(QStringLiteral("Không tìm thấy tệp liên quan.")));
    }

    // The uninstall button is whole whatever the pane's height and however many related
    // files there are: the facts scroll above it, and a pane with little to show is no
    // taller than its content.
    void uninstallButtonStaysWhole_data() {
        QTest::addColumn<int>("available");  // the height offered to the page
        QTest::addColumn<int>("width");      // the page's
        QTest::addColumn<int>("related");    // related files listed
        QTest::addColumn<bool>("fits");      // all shown without scrolling
        QTest::newRow("smallest panes, many files") << 400 << 1000 << 12 << false;
        QTest::newRow("smallest window, a few files") << 560 << 860 << 3 << false;
        QTest::newRow("ordinary, many files") << 760 << 1000 << 12 << false;
        // Even with no related file the button stays enabled, because a folder application can
        // itself be moved to the Trash. For a package the same situation disables it, as
        // uninstallFromThePage checks.
        QTest::newRow("ordinary, no file") << 760 << 1000 << 0 << true;
        QTest::newRow("tall and wide") << 1200 << 1500 << 30 << false;
    }
    // Lays the page out at one size, then checks the button twice: with the facts scrolled to the
    // top and again at the bottom. Being whole both times shows that it stands outside the
    // scrolled area.
    void uninstallButtonStaysWhole() {
        QFETCH(int, available);
        QFETCH(int, width);
        QFETCH(int, related);
        QFETCH(bool, fits);
        AppInfo tool = fixtureApp("Tool", "com.acme.tool", 1000);
        // Set before the page is built, since the selection below refers to the application by
        // this same path.
        tool.path = home() + QStringLiteral("/Applications/Tool");
        Shown s({tool});
        // The page is made 400 taller than the height it is offered, so its own lower edge lies
        // far below the panes and is not what could cut the button.
        s.page->resize(width, available + 400);
        s.page->setAvailableHeight(available);
        QList<Leftover> files;
        for (int i = 0; i < related; ++i)
            files << item(home() + QStringLiteral("/.config/com.acme.tool/part%1").arg(i), 100 + i, i % 2 == 0);
        AppsVMTestAccess::setSelection(s.vm, tool.path, files);
        Q_EMIT s.vm.changed();
        settle();
        AppDetailPane* pane = s.page->detailPane();
        PrimaryButton* button = pane->uninstallButton();
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        // visibleRegion() leaves out whatever the ancestors clip, so its bounds equal the full
        // rectangle only if no edge of the button is cut off.
        QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
        const QRect inPane(button->mapTo(pane, QPoint(0, 0)), button->size());
        QVERIFY2(pane->rect().contains(inPane), qPrintable(QStringLiteral("%1 px high, button at %2")
                                                                .arg(pane->height())
                                                                .arg(inPane.bottom())));
        QVERIFY(pane->height() <= s.page->paneHeight() + 60);
        // What does not fit scrolls; a pane whose content fits is no taller than it.
        QScrollBar* bar = pane->body()->verticalScrollBar();
        // A scroll bar whose maximum is 0 has nowhere to go, which means that all the content is
        // in view.
        QCOMPARE(bar->maximum() == 0, fits);
        // The bound above accepts a pane of full height; the strict one here shows that a pane
        // with little content has shrunk to it.
        if (fits) QVERIFY(pane->height() < s.page->paneHeight() + 60);
        bar->setValue(bar->maximum());
        settle();
        QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
    }

    // In every language and at every width of the list, an application on another drive
    // whose size was not fully measured shows its name, its drive's pill and the size text
    // side by side: none covers another, and all stay inside the row.
    void appRowPartsNeverOverlap_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"vi", "en", "de", "ja", "ru", "fr", "pl"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    // Places the row without painting it or building a page: placeRow() returns the rectangles the
    // parts would take, and each pair of them is compared. The language must be chosen first
    // because the lengths of the translated words decide the layout.
    void appRowPartsNeverOverlap() {
        QFETCH(QString, language);
        const InterfaceLanguageScope chosen(language);
        // Fails at once if the translation did not load; otherwise the row would be measured with
        // the source texts under another language's name.
        QCOMPARE(chosen.loaded(), language);
        AppInfo paint = fixtureApp("Paint", "org.example.Paint", 320'000, "Backup Drive", true);
        // An incomplete size, a drive pill and an old last use together give the row its fullest
        // set of texts.
        paint.measured = false;
        paint.lastUsed = QDateTime::currentDateTime().addDays(-400);
        AppRowsModel rows;
        rows.setApps({paint}, false, std::nullopt, QDateTime::currentDateTime());
        const QModelIndex index = rows.index(0);
        const RowColumns columns = appRowColumns({});
        RowMeasures measures;
        // Six widths from 244 to 324 in steps of 16. The same RowMeasures serves them all, so
        // anything it keeps from one width must also be right for the next.
        for (int width = 244; width <= 324; width += 16) {
            const QRect row(0, 0, width, 56);
            const RowPlaces places = placeRow(columns, row, index, measures);
            QList<QRect> parts;
            for (const PlacedCell& cell : places.cells)
                if (cell.look.kind != RowLook::Kind::none) parts << (cell.drawn.isEmpty() ? cell.rect : cell.drawn);
            for (const PlacedLine& line : places.lines) {
                // A line without text is skipped, as a null rectangle would fail the containment
                // check below: QRect::contains() is false for it.
                if (!line.shown.isEmpty()) parts << line.textRect;
                parts << line.pillRects;
            }
            // Icon, size, name and the second line; a pill too in the widest list.
            QVERIFY(parts.size() >= (width >= 324 ? 5 : 4));
            for (qsizetype i = 0; i < parts.size(); ++i) {
                QVERIFY2(row.contains(parts[i]), qPrintable(QStringLiteral("width %1: part %2 leaves the row").arg(width).arg(i)));
                // Starting at i + 1 compares each pair once, so five parts give ten comparisons.
                // Rectangles that merely touch do not intersect and are accepted.
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i].intersects(parts[j]),
                             qPrintable(QStringLiteral("width %1: parts %2 and %3 overlap").arg(width).arg(i).arg(j)));
            }
        }
    }

    // The detail pane's size pills are words of the chosen language around the size.
    void sizePillsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pills");
        QTest::newRow("vi") << "vi" << QStringList{"ỨNG DỤNG 1 MB", "TỆP LIÊN QUAN 102 KB"};
        QTest::newRow("en") << "en" << QStringList{"APP 1 MB", "RELATED FILES 102 KB"};
        QTest::newRow("ru") << "ru" << QStringList{"ПРИЛОЖЕНИЕ 1 MB", "СВЯЗАННЫЕ ФАЙЛЫ 102 KB"};
    }
    // The language scope is created before the page, so the texts are built in that language, and
    // it is destroyed after the page. The sizes are the same in each row, 100 KB shown as 102 KB;
    // only the words around them change.
    void sizePillsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, pills);
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        const AppInfo tool = fixtureApp("Tool", "com.acme.tool", 1000, "Home", false);
        Shown s({tool});
        AppsVMTestAccess::setSelection(s.vm, tool.path,
                                       {item(home() + QStringLiteral("/.config/com.acme.tool"), 100, true, true)});
        Q_EMIT s.vm.changed();
        settle();
        // The third pill, the advice, is left out of the comparison; the first two carry the
        // sizes.
        QCOMPARE(pillTexts(s.page->detailPane()).mid(0, 2), pills);
    }

    // A package's removal command is copied exactly, by its own button; an application
    // with no command shows no button.
    void copiesTheRemovalCommand() {
        AppInfo gimp = fixtureApp("GIMP", "gimp", 1000, "Home", false);
        gimp.kind = AppKind::package;
        // The removal command is built from the package name. The "--" in it ends apt's options,
        // so a name is not read as one.
        gimp.package = QStringLiteral("gimp");
        AppInfo tool = fixtureApp("Tool", "com.acme.tool", 1000, "Home", false);
        Shown s({gimp, tool});
        AppsVMTestAccess::setSelection(s.vm, gimp.path, {});
        Q_EMIT s.vm.changed();
        AppDetailPane* pane = s.page->detailPane();
        auto* copy = named<PlainButton>(pane, QStringLiteral("Sao chép lệnh sudo"));
        QVERIFY(copy);
        // Emptied first so that text left on the clipboard by something else cannot satisfy the
        // comparison.
        QGuiApplication::clipboard()->clear();
        copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("sudo apt remove -- gimp"));
        AppsVMTestAccess::setSelection(s.vm, tool.path, {});
        Q_EMIT s.vm.changed();
        // Searched for again by name instead of through the pointer above, since the earlier
        // button may be gone once the selection has changed.
        QVERIFY(!named<PlainButton>(pane, QStringLiteral("Sao chép lệnh sudo")));
    }

    // Ticks on the leftovers tab: the button's total counts ticked visible items only, the
    // hidden-selection row tells of the others and brings them back or unticks them all.
    void leftoversSelection_data() {
        QTest::addColumn<bool>("showSmall");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("hidden");
        const QString small = home() + QStringLiteral("/.cache/com.old.small");
        // The limit is inclusive: 1024 KB is listed and 1023 KB is not. The ticked 500 KB item
        // falls below it, so one ticked item is hidden and the button totals just the 2000 KB one,
        // 2'048'000 bytes or 2 MB.
        QTest::newRow("switch off: under 1024 KB hidden")
            << false << "" << QStringList{"~/.cache/com.old.big", "~/.cache/com.old.edge"}
            << "Chuyển vào Thùng rác (2 MB)" << true << 1;
        // Both ticked items are in view: 2000 + 500 = 2500 KB is 2'560'000 bytes, which rounds to
        // 3 MB.
        QTest::newRow("switch on: all listed")
            << true << "" << QStringList{"~/.cache/com.old.big", "~/.cache/com.old.edge", "~/.cache/com.old.exact",
                                         "~/.cache/com.old.small"}
            << "Chuyển vào Thùng rác (3 MB)" << true << 0;
        // The one row left by the search is not ticked. The total is therefore 0 KB and the button
        // disabled, although two ticked items still exist out of sight.
        QTest::newRow("search hides the ticked ones")
            << true << "edge" << QStringList{"~/.cache/com.old.edge"} << "Chuyển vào Thùng rác (0 KB)" << false << 2;
    }
    // Checks the first state of the tab, then, if ticked items are hidden, brings them back with
    // one button, hides them again and unticks them with the other.
    void leftoversSelection() {
        QFETCH(bool, showSmall);
        QFETCH(QString, query);
        QFETCH(QStringList, rows);
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        QFETCH(int, hidden);
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000)});
        const QString c = home() + QStringLiteral("/.cache/");
        AppsVMTestAccess::setLeftovers(s.vm, {item(c + "com.old.big", 2000, true), item(c + "com.old.edge", 1024),
                                              item(c + "com.old.exact", 1023), item(c + "com.old.small", 500, true)});
        s.vm.setTab(AppTab::leftovers);
        s.vm.setShowSmall(showSmall);
        s.vm.setQuery(query);
        settle();
        LeftoversTab* tab = s.page->leftoversTab();
        QCOMPARE(rowsOf(tab->rows()), rows);
        QCOMPARE(tab->trashButton()->text(), button);
        QCOMPARE(!tab->trashButton()->isDisabled(), enabled);
        QCOMPARE(tab->hiddenRow()->isVisible(), hidden != 0);
        QCOMPARE(tab->showSmall()->isChecked(), showSmall);
        // Each case lists at least one row, so index 0 is valid here.
        QVERIFY(tab->rows()->index(0).data(LeftoverRowsModel::BadgeRole).toString() == QStringLiteral("CÒN SÓT?"));
        // With nothing hidden the row has no text or buttons to try, so that case ends here.
        if (hidden == 0) return;
        QCOMPARE(tab->hiddenText()->text(), QStringLiteral("%1 mục đã chọn đang bị ẩn và sẽ không được xử lý.").arg(hidden));
        // Showing the hidden items has to undo both causes, the switch for small items and the
        // search, and the search field must be emptied along with the query. All ticks then count
        // again, giving 3 MB.
        tab->showChosen()->click();
        settle();
        QVERIFY(s.vm.showSmall());
        QVERIFY(s.vm.query().isEmpty());
        QVERIFY(s.page->search()->text().isEmpty());
        QVERIFY(!tab->hiddenRow()->isVisible());
        QCOMPARE(tab->trashButton()->text(), QStringLiteral("Chuyển vào Thùng rác (3 MB)"));
        // Hides both ticked items once more. The first case has an empty query, which would hide
        // nothing now that small items are shown, so it borrows "edge".
        s.vm.setQuery(query.isEmpty() ? QStringLiteral("edge") : query);
        settle();
        QVERIFY(tab->hiddenRow()->isVisible());
        tab->clearChosen()->click();
        settle();
        QVERIFY(!tab->hiddenRow()->isVisible());
        // Unticking covers the whole list and not merely the rows in view; otherwise a hidden tick
        // would return as soon as the filter changes.
        for (const Leftover& l : s.vm.leftovers()) QVERIFY(!l.selected);
    }

    // Ticking a row through its tick box reaches the model; with nothing found the list
    // says so and the button shows 0 KB, disabled.
    void leftoverTicksAndEmptyList() {
        Shown s({fixtureApp("Alpha", "com.acme.alpha", 1000)});
        // Unticked and not fully measured: the tab's warning depends on the item being listed, not
        // on its being chosen.
        AppsVMTestAccess::setLeftovers(s.vm, {item(home() + QStringLiteral("/.cache/com.example.tool"), 4000, false, false)});
        s.vm.setTab(AppTab::leftovers);
        settle();
        LeftoversTab* tab = s.page->leftoversTab();
        QVERIFY(tab->warning()->isVisible());
        const ListRow row = listRow(s.page.get(), QStringLiteral("~/.cache/com.example.tool"));
        QVERIFY(row);
        // The delegate's own hit rectangle gives the place of the tick box, so the test follows
        // the layout instead of fixed coordinates.
        clickRow(row, LeftoverRowDelegate::hitRects(true, row.rect()).tick.center());
        QVERIFY(s.vm.leftovers()[0].selected);
        settle();
        QCOMPARE(tab->trashButton()->text(), QStringLiteral("Chuyển vào Thùng rác (4 MB)"));
        // Replaces the list while the tab is open. The message for an empty list, the warning, the
        // total and the button must all follow the one signal below.
        AppsVMTestAccess::setLeftovers(s.vm, {});
        Q_EMIT s.vm.changed();
        settle();
        QVERIFY(tab->none()->isVisible());
        QVERIFY(!tab->warning()->isVisible());
        QCOMPARE(tab->trashButton()->text(), QStringLiteral("Chuyển vào Thùng rác (0 KB)"));
        QVERIFY(tab->trashButton()->isDisabled());
    }

    // On a fixture home: an AppImage uninstalled from its detail pane goes to the Trash;
    // a package's question names the command to run and moves no application.
    void uninstallFromThePage() {
        Fixture f;
        const QString image = writeProgram(f.env.home() + QStringLiteral("/Apps/Tool.AppImage"));
        writeEntry(f.apps, QStringLiteral("org.example.Tool.desktop"), QStringLiteral("Name=Tool\nExec=%1").arg(image));
        const QString entry = writeEntry(f.env.dataDirs() + QStringLiteral("/applications"),
                                         QStringLiteral("gimp.desktop"), QStringLiteral("Name=GIMP\nExec=/bin/true"));
        // The scripted package manager says that the desktop entry belongs to the package gimp.
        // That ownership makes it a package in the list, while the entry pointing at the AppImage
        // has no owner.
        f.pm.owners = {{entry, QStringLiteral("gimp")}};
        f.pm.packages = {{QStringLiteral("gimp"), {QStringLiteral("2.10"), 21000, QStringLiteral("optional")}}};
        f.env.mkdir(QStringLiteral(".config/gimp"));  // its settings
        AppsPage page(f.vm);
        page.setAvailableHeight(760);
        page.resize(1000, 800);
        page.show();
        QVERIFY(f.loaded());
        settle();
        QCOMPARE(rowsOf(page.listPane()->rows()), (QStringList{"GIMP", "Tool"}));

        ListRow gimp = listRow(&page, QStringLiteral("GIMP"));
        clickRow(gimp, gimp.rect().center());
        // The related files are searched for after the click. The texts and the button are final
        // only when that search has ended.
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.relatedLoading(); }, vantrel::test::patienceMs));
        settle();
        QVERIFY(shownTexts(page.detailPane())
                    .contains(QStringLiteral("Gói gimp của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: sudo apt remove -- gimp")));
        // With no related file chosen the button has nothing to do.
        QVERIFY(page.detailPane()->uninstallButton()->isDisabled());
        QCOMPARE(page.detailPane()->advice()->text(), QStringLiteral("GỠ BẰNG TRÌNH QUẢN LÝ GÓI"));
        // For a package the page can move related files alone, so ticking the .config/gimp folder
        // is what gives the button something to do.
        f.selectAllRelated();
        settle();
        QVERIFY(page.detailPane()->uninstallButton()->isEnabled());
        // The answer is set before the click because the question may be asked as soon as the
        // click is handled. Declining ends this attempt, and the entry must still exist
        // afterwards.
        f.questions.confirmWith(false);
        page.detailPane()->uninstallButton()->click();
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QVERIFY(f.questions.confirmations()[0].message.contains(QStringLiteral("sudo apt remove -- gimp")));
        QVERIFY(QFileInfo::exists(entry));

        ListRow tool = listRow(&page, QStringLiteral("Tool"));
        clickRow(tool, tool.rect().center());
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.relatedLoading(); }, vantrel::test::patienceMs));
        settle();
        f.questions.confirmWith(true);
        page.detailPane()->uninstallButton()->click();
        // The recorder keeps the earlier question, so the second one makes the count 2 and sits at
        // index 1.
        QTRY_COMPARE(f.questions.confirmations().size(), 2);
        QCOMPARE(f.questions.confirmations()[1].title, QStringLiteral("Gỡ Tool?"));
        // Waits for the removal to finish; the files are examined only after that.
        QVERIFY(f.idle());
        QVERIFY(!QFileInfo::exists(image));
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("Tool.AppImage"))));
        settle();
        // The removed application leaves the list without the refresh button being pressed.
        QCOMPARE(rowsOf(page.listPane()->rows()), (QStringList{"GIMP"}));
        QVERIFY(page.message()->isVisible());
        QVERIFY(page.message()->text().startsWith(QStringLiteral("Đã chuyển Tool")));
    }

    // On a fixture home: a leftover ticked on the tab goes to the Trash after the question.
    void leftoverToTheTrash() {
        Fixture f;
        // 2'000'000 bytes is about 1953 KB, over the 1024 KB limit, so the item is listed whether
        // or not small ones are shown. No desktop entry matches the folder's name, which makes it
        // a leftover.
        QVERIFY(writeFile(f.env.home() + QStringLiteral("/.cache/com.gone.Editor/settings"), 2'000'000));
        AppsPage page(f.vm);
        page.setAvailableHeight(760);
        page.resize(1000, 800);
        page.show();
        QVERIFY(f.loaded());
        page.tabs()[2]->click();
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.leftLoading(); }, vantrel::test::patienceMs));
        settle();
        const QString shownPath = QStringLiteral("~/.cache/com.gone.Editor");
        // On failure the rows that were found are printed, which tells an empty search from a
        // wrong match.
        QVERIFY2(rowsOf(page.leftoversTab()->rows()).contains(shownPath),
                 qPrintable(rowsOf(page.leftoversTab()->rows()).join(QLatin1Char(','))));
        const ListRow row = listRow(&page, shownPath);
        clickRow(row, LeftoverRowDelegate::hitRects(true, row.rect()).tick.center());
        settle();
        f.questions.confirmWith(true);
        page.leftoversTab()->trashButton()->click();
        QTRY_COMPARE(f.questions.confirmations().size(), 1);
        QVERIFY(f.idle());
        QVERIFY(!QFileInfo::exists(f.env.home() + QStringLiteral("/.cache/com.gone.Editor")));
        // The item is the folder itself, so it arrives in the Trash under its own name and not as
        // the file inside it.
        QVERIFY(QFileInfo::exists(f.trashed(QStringLiteral("com.gone.Editor"))));
        settle();
        QVERIFY(!rowsOf(page.leftoversTab()->rows()).contains(shownPath));
    }

    // While a running application is awaited the page offers only "Dừng chờ"; leaving the
    // page stops the wait and moves nothing.
    void leavingStopsWaiting() {
        Fixture f;
        const QString bundle = f.env.home() + QStringLiteral("/Applications/Stubborn");
        QVERIFY(QDir().mkpath(bundle));
        // The program copied into the folder is what actually runs, so the process can be traced
        // back to this application by its path.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), bundle + QStringLiteral("/sleep")));
        writeEntry(f.apps, QStringLiteral("stubborn.desktop"), QStringLiteral("Name=Stubborn\nExec=%1/sleep").arg(bundle));
        QProcess child;
        // SIGTERM ignored, kept so across exec: the wait goes on until it is stopped.
        child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; exec '%1/sleep' 60").arg(bundle)});
        QVERIFY(child.waitForStarted());
        // Runs after the page is gone, because the page is declared later. kill() is needed as the
        // child ignores the gentler signal; the 60 seconds given to sleep also bound its life.
        const auto endChild = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished(vantrel::test::patienceMs);
        });
        // Held by pointer so that the test can destroy the page partway through, while the fixture
        // and its view model live on.
        auto page = std::make_unique<AppsPage>(f.vm);
        page->setAvailableHeight(760);
        page->resize(1000, 800);
        page->show();
        QVERIFY(f.loaded());
        settle();
        const ListRow row = listRow(page.get(), QStringLiteral("Stubborn"));
        QVERIFY(row);
        clickRow(row, row.rect().center());
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.relatedLoading(); }, vantrel::test::patienceMs));
        QTRY_COMPARE(f.vm.running(*f.vm.selected()).size(), 1);  // once the shell has become the program
        f.questions.confirmWith(true);
        settle();
        QVERIFY(!page->detailPane()->uninstallButton()->isDisabled());
        page->detailPane()->uninstallButton()->click();
        // The wait begins after the confirmed question and the request to quit, so it is awaited
        // rather than expected at once.
        QTRY_VERIFY(f.vm.waitingForQuit());
        settle();
        QVERIFY(page->stopWaiting()->isVisible());
        QVERIFY(!page->listPane()->isEnabled());
        QVERIFY(!page->refreshButton()->isEnabled());
        // Destroying the page is the leaving. The wait must have ended by the time the destructor
        // returns, as the next line checks without running the event loop.
        page.reset();
        QVERIFY(!f.vm.waitingForQuit());
        QVERIFY(QFileInfo::exists(bundle + QStringLiteral("/sleep")));
    }

    // Pictures of the page loaded from a home laid out as an ordinary Linux one: AppImages
    // in ~/Applications, a folder application, a Flatpak and a package, with data left by
    // removed applications in ~/.config, ~/.cache and ~/.local/share. The list, the selected
    // folder application with its related files, the publishers, and the leftovers found.
    void linuxHomeGallery_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("vi") << QStringLiteral("vi");
        QTest::newRow("en") << QStringLiteral("en");
    }
    // Lays out the home, loads it once and takes three pictures, checking the rows for each view.
    // The checks matter as much as the pictures: installed applications must claim their own data,
    // and the rest must be found as leftovers.
    void linuxHomeGallery() {
        QFETCH(QString, language);
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        Fixture f;
        const InterfaceLanguageScope chosen(language);
        QCOMPARE(chosen.loaded(), language);
        const QString h = f.env.home();
        const QString krita = writeProgram(h + QStringLiteral("/Applications/krita-5.2.AppImage"), 300'000);
        // arg() fills in %1 alone; %F stays in the entry as a field code that stands for the files
        // to open, so reading the program's path must cope with it.
        writeEntry(f.apps, QStringLiteral("appimagekit-krita.desktop"), QStringLiteral("Name=Krita\nExec=%1 %F").arg(krita));
        const QString obsidian = writeProgram(h + QStringLiteral("/Applications/Obsidian-1.5.AppImage"), 120'000);
        writeEntry(f.apps, QStringLiteral("appimagekit-obsidian.desktop"), QStringLiteral("Name=Obsidian\nExec=%1").arg(obsidian));
        writeProgram(h + QStringLiteral("/Applications/Zotero/zotero"), 90'000);
        writeEntry(f.apps, QStringLiteral("zotero.desktop"), QStringLiteral("Name=Zotero\nExec=%1/Applications/Zotero/zotero").arg(h));
        writeProgram(h + QStringLiteral("/.local/share/flatpak/app/org.example.Paint/current/active/files/bin/paint"), 64'000);
        writeEntry(h + QStringLiteral("/.local/share/flatpak/exports/share/applications"), QStringLiteral("org.example.Paint.desktop"),
                   QStringLiteral("Name=Paint\nExec=/usr/bin/flatpak run org.example.Paint\nX-Flatpak=org.example.Paint"));
        // Flatpak's exported entries are put ahead of the fixture's own data directory. It is set
        // before the page is shown, as showing it starts the loading.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(h + QStringLiteral("/.local/share/flatpak/exports/share:") + f.env.dataDirs()));
        f.pm.flatpaks.insert(QStringLiteral("org.example.Paint"), QStringLiteral("2.0"));
        const QString gimp = writeEntry(f.env.dataDirs() + QStringLiteral("/applications"), QStringLiteral("gimp.desktop"),
                                        QStringLiteral("Name=GIMP\nExec=/bin/true"));
        f.pm.owners = {{gimp, QStringLiteral("gimp")}};
        f.pm.packages = {{QStringLiteral("gimp"), {QStringLiteral("2.10"), 21000, QStringLiteral("optional")}}};
        // Creates the file empty first; the block below then opens that same path and writes its
        // content.
        QVERIFY(writeFile(f.env.dataDirs() + QStringLiteral("/metainfo/org.kde.krita.metainfo.xml"), 0));
        {
            // The launchable element ties this metadata to Krita's desktop entry, and the
            // developer name becomes its publisher on the vendor tab. The inner block closes the
            // file, so its content is on disk before loading begins.
            QFile meta(f.env.dataDirs() + QStringLiteral("/metainfo/org.kde.krita.metainfo.xml"));
            QVERIFY(meta.open(QIODevice::WriteOnly));
            meta.write("<?xml version=\"1.0\"?><component><id>org.kde.krita</id>"
                       "<launchable type=\"desktop-id\">appimagekit-krita.desktop</launchable>"
                       "<developer><name>KDE</name></developer></component>");
        }
        QVERIFY(writeFile(h + QStringLiteral("/.config/krita/kritarc"), 40'000));  // an installed name's
        QVERIFY(writeFile(h + QStringLiteral("/.config/zotero/prefs.js"), 40'000));
        QVERIFY(writeFile(h + QStringLiteral("/.cache/zotero/index"), 2'000'000));
        QVERIFY(writeFile(h + QStringLiteral("/.config/discord/settings.json"), 1'500'000));
        QVERIFY(writeFile(h + QStringLiteral("/.cache/spotify/data"), 3'000'000));
        QVERIFY(writeFile(h + QStringLiteral("/.local/share/OldGame/save"), 1'200'000));
        QVERIFY(writeFile(h + QStringLiteral("/.var/app/org.example.Paint/config/x"), 1'100'000));  // installed

        // Declared after the fixture and the language scope, so it is destroyed before them and
        // takes the page, its child, along.
        QWidget frame;
        auto* margins = new QVBoxLayout(&frame);
        margins->setContentsMargins(28, 16, 28, 24);
        auto* page = new AppsPage(f.vm, &frame);
        // The frame's 660 less the margins of 16 above and 24 below leaves 620 for the page.
        page->setAvailableHeight(620);
        margins->addWidget(page);
        margins->addStretch(1);
        applyAppearance(&frame, false);
        frame.resize(850, 660);  // the page area of the window at its smallest
        frame.show();
        QVERIFY(f.loaded());
        settle();
        QCOMPARE(rowsOf(page->listPane()->rows()), (QStringList{"GIMP", "Krita", "Obsidian", "Paint", "Zotero"}));
        const ListRow row = listRow(page, QStringLiteral("Zotero"));
        QVERIFY(row);
        clickRow(row, row.rect().center());
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.relatedLoading(); }, vantrel::test::patienceMs));
        settle();
        // Both folders match the application by name although they lie in different places, and
        // nothing from the other applications may be listed with them.
        QCOMPARE(rowsOf(page->detailPane()->relatedRows()), (QStringList{"~/.cache/zotero", "~/.config/zotero"}));
        // At this small size the uninstall button must still be whole, the rule that
        // uninstallButtonStaysWhole checks at other sizes.
        QCOMPARE(page->detailPane()->uninstallButton()->visibleRegion().boundingRect(),
                 page->detailPane()->uninstallButton()->rect());
        QVERIFY(!saveToGallery(&frame, QStringLiteral("apps-linux-home-list-%1.png").arg(language)).isNull());
        f.vm.setTab(AppTab::vendor);
        QVERIFY(!saveToGallery(&frame, QStringLiteral("apps-linux-home-vendor-%1.png").arg(language)).isNull());
        // Krita's metadata names KDE; nothing names the others, which come last.
        QCOMPARE(rowsOf(page->listPane()->rows()),
                 (QStringList{"KDE", "Krita", Vantrel::tr("Khác"), "GIMP", "Obsidian", "Paint", "Zotero"}));
        // The tab is set back through the view model before the leftovers tab is clicked, so the
        // click starts from the plain list.
        f.vm.setTab(AppTab::all);
        page->tabs()[2]->click();
        QVERIFY(QTest::qWaitFor([&] { return !f.vm.leftLoading(); }, vantrel::test::patienceMs));
        // Shows small items too, so the small settings folders of krita and zotero would turn up
        // here if they were wrongly taken for leftovers.
        f.vm.setShowSmall(true);
        settle();
        QStringList found = rowsOf(page->leftoversTab()->rows());
        // Sorted because this check is about which items are found, not the order in which the tab
        // lists them.
        found.sort();
        QCOMPARE(found, (QStringList{"~/.cache/spotify", "~/.config/discord", "~/.local/share/OldGame"}));
        QVERIFY(!saveToGallery(&frame, QStringLiteral("apps-linux-home-leftovers-%1.png").arg(language)).isNull());
    }

    // Pictures of the page with fixture applications in both languages and appearances:
    // the list with a selected application, the vendor tab, and the leftovers tab.
    void gallery_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("dark");
        for (const char* language : {"vi", "en"})
            for (bool dark : {false, true})
                QTest::addRow("%s, %s", language, dark ? "dark" : "light") << QString::fromLatin1(language) << dark;
        // The longest words and other scripts.
        for (const char* language : {"de", "ja", "ru"})
            QTest::addRow("%s, light", language) << QString::fromLatin1(language) << false;
    }
    // The pictures need a filled page and no disk search, so the state is put into the view model
    // before the page is built and needs no signal to be announced.
    void gallery() {
        QFETCH(QString, language);
        QFETCH(bool, dark);
        QVERIFY2(!galleryFolder().isEmpty(), "VANTREL_TEST_OUTPUT is not set (CTest sets it)");
        EnvScope env;
        // Makes home() be worked out again under the environment just set, so that the paths below
        // are built from it.
        resetHomeForTesting();
        // The interface language is read from this setting, so it must be stored before the
        // translator is installed. The returned code shows which translation was really loaded.
        platform::Defaults::shared().setValue(QStringLiteral("AppleLanguages"), QStringList{language});
        QCOMPARE(installTranslator(*QCoreApplication::instance()), language);
        // Created before the view model and the page, so it runs after both are destroyed. It
        // brings back the Vietnamese source texts that the other tests compare against.
        const auto vietnameseAgain = qScopeGuard([] {
            removeTranslators();
            platform::Defaults::shared().remove(QStringLiteral("AppleLanguages"));
            resetHomeForTesting();
        });
        const QDateTime now = QDateTime::currentDateTime();
        AppInfo editor = fixtureApp("Text Editor", "org.example.TextEditor", 48'000);
        editor.kind = AppKind::appImage;
        editor.path = home() + QStringLiteral("/Applications/TextEditor.AppImage");
        editor.lastUsed = now.addDays(-2);
        AppInfo gimp = fixtureApp("GIMP", "gimp", 210'000);
        gimp.kind = AppKind::package;
        gimp.package = QStringLiteral("gimp");
        gimp.publisher = QStringLiteral("The GIMP Team");
        gimp.lastUsed = now.addDays(-200);
        AppInfo paint = fixtureApp("Paint", "org.example.Paint", 320'000, "Backup", true);
        paint.kind = AppKind::flatpak;
        paint.package = QStringLiteral("org.example.Paint");
        paint.measured = false;  // beside its drive's pill
        paint.publisher = QStringLiteral("Example Studio");
        AppInfo player = fixtureApp("Player", "io.snapcraft.Player", 90'000);
        player.kind = AppKind::snap;
        player.package = QStringLiteral("player");
        player.measured = false;
        // An empty id and the kind other give the list an application about which little is known.
        AppInfo tools = fixtureApp("Tools", "", 5'000);
        tools.kind = AppKind::other;

        FileJobs work;
        AppsVM vm(testPool(), work);
        // Together the five cover the kinds package, flatpak, snap, AppImage and other, with two
        // sizes not fully measured and one application on another drive.
        AppsVMTestAccess::setApps(vm, {gimp, paint, player, editor, tools});
        AppsVMTestAccess::setSelection(
            vm, gimp.path,
            {item(home() + QStringLiteral("/.config/GIMP"), 12'000, true),
             item(home() + QStringLiteral("/.cache/gimp"), 3'400, false, false)});
        // The ticked 300 KB item lies below the 1024 KB limit, so while small items are off the
        // picture also holds the row that tells of hidden selections.
        AppsVMTestAccess::setLeftovers(
            vm, {item(home() + QStringLiteral("/.config/com.gone.Editor"), 2'400, true),
                 item(home() + QStringLiteral("/.local/share/OldGame"), 880'000),
                 item(home() + QStringLiteral("/.cache/old-tool"), 300, true)});
        // Passing false makes it an ordinary message, in contrast to the one with issues in
        // paneHeightFollowsThePage.
        vm.messageLine().set(QStringLiteral("Đã chuyển 1 mục vào Thùng rác. Chỉ giải phóng chỗ sau khi dọn Thùng rác."),
                             false);

        QWidget frame;
        auto* margins = new QVBoxLayout(&frame);
        margins->setContentsMargins(28, 16, 28, 24);
        auto* page = new AppsPage(vm, &frame);
        page->setAvailableHeight(760);
        margins->addWidget(page);
        margins->addStretch(1);
        applyAppearance(&frame, dark);
        frame.resize(1100, 860);
        const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QVERIFY(!saveToGallery(&frame, QStringLiteral("apps-list-%1-%2.png").arg(language, mode)).isNull());
        vm.setTab(AppTab::vendor);
        // Leaves out Paint, the one application on the Backup drive, so the vendor picture also
        // shows a drive chip that is chosen.
        vm.setVolumeFilter(QStringLiteral("Home"));
        QVERIFY(!saveToGallery(&frame, QStringLiteral("apps-vendor-%1-%2.png").arg(language, mode)).isNull());
        vm.setTab(AppTab::leftovers);
        QVERIFY(!saveToGallery(&frame, QStringLiteral("apps-leftovers-%1-%2.png").arg(language, mode)).isNull());
    }
};

// Provides main(), which runs the private slots in order of declaration and calls those with a
// _data partner once for each row. The include after it is needed because a class with Q_OBJECT is
// declared in this source file.
QTEST_MAIN(AppsPageTest)
#include "tst_appspage.moc"

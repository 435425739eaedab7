/*
 * Checks the texts, figures and row models of the applications page against fixed expected values,
 * so a change in wording, rounding or order shows up here. Plain functions are mostly tested
 * through data tables, and some of their results are looked for again in the roles of
 * AppRowsModel. The model tests keep one model through several refreshes and count its signals,
 * because a refresh must update, move, insert or remove rows without a reset. app() builds the
 * applications, and a test then changes just the fields it is about.
 */
#include "apps/AppFactsTexts.h"
#include "apps/AppKindTexts.h"
#include "apps/AppPaneFigures.h"
#include "apps/AppRowsModel.h"
#include "apps/LeftoverRowsModel.h"
#include "apps/VendorSections.h"
#include "core/Home.h"
#include "fixtures/ListChanges.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace vantrel;

namespace {

// The path is made from the name, and the row model is told the selected application by its path,
// so names must differ within one test. The entry counts as fully measured; a test that wants the
// "Chưa đo đầy đủ" text clears the flag.
AppInfo app(const QString& name, const QString& id = {}, qint64 kb = 0) {
    AppInfo a;
    a.name = name;
    a.path = QStringLiteral("/opt/") + name;
    a.bundleID = id;
    a.kb = kb;
    a.measured = true;
    return a;
}

// Keeps the order of the sections, so one comparison checks their number, their keys and their
// order.
QStringList keysOf(const QList<VendorSection>& sections) {
    QStringList out;
    for (const VendorSection& s : sections) out << s.key;
    return out;
}

// Puts "# " before a header's text, so that one list comparison also shows where the headers stand
// and cannot take one for an application of the same name.
QStringList rowTexts(const QAbstractItemModel& model) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex i = model.index(r, 0);
        const bool header = AppRowsModel::RowKind(i.data(AppRowsModel::KindRole).toInt()) == AppRowsModel::RowKind::header;
        out << (header ? QStringLiteral("# ") : QString()) + i.data().toString();
    }
    return out;
}

}  // namespace

// The applications page's figures and texts, and its two row models.
class AppFiguresTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected heights agree with this sum: the available height less 220, less 70 for a
    // message, less 40 for more than one drive, and at least 180. With a message and two drives,
    // 900 - 220 - 70 - 40 = 570, while 500 comes to 170 and is raised to 180.
    void paneHeight_data() {
        QTest::addColumn<double>("available");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("volumes");
        QTest::addColumn<int>("height");
        QTest::newRow("everything shown, raised to the least") << 500.0 << true << 2 << 180;
        QTest::newRow("nothing shown, one drive") << 900.0 << false << 1 << 680;
        QTest::newRow("a message and two drives") << 900.0 << true << 2 << 570;
        QTest::newRow("exactly the least") << 400.0 << false << 1 << 180;
        // 399 - 220 = 179 is one short of the least, where the row before it meets 180 exactly;
        // the two rows hold the limit from both sides.
        QTest::newRow("just under the least") << 399.0 << false << 1 << 180;
        // 800 - 220 - 40 = 540; taking 40 for each drive after the first would give 500.
        QTest::newRow("three drives take 40 once") << 800.0 << false << 3 << 540;
    }
    void paneHeight() {
        QFETCH(double, available);
        QFETCH(bool, message);
        QFETCH(int, volumes);
        QFETCH(int, height);
        QCOMPARE(appPaneHeight(available, message, volumes), height);
    }

    // The publisher its metadata names, else "Khác": never a piece of the desktop-file ID.
    void vendorKeys_data() {
        QTest::addColumn<QString>("publisher");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("named") << "The GIMP Team" << "org.gimp.GIMP" << "The GIMP Team";
        QTest::newRow("named, plain id") << "KDE" << "krita" << "KDE";
        QTest::newRow("reverse-DNS id, no publisher") << "" << "com.example.Writer" << "Khác";
        QTest::newRow("a package's entry") << "" << "display-im6.q16" << "Khác";
        QTest::newRow("an AppImage's entry") << "" << "appimagekit-krita" << "Khác";
        QTest::newRow("no id") << "" << "" << "Khác";
    }
    void vendorKeys() {
        QFETCH(QString, publisher);
        QFETCH(QString, id);
        QFETCH(QString, key);
        AppInfo a = app(QStringLiteral("A"), id);
        a.publisher = publisher;
        QCOMPARE(vendorKey(a), key);
    }

    // The largest vendors first; ties by key in plain character order; applications keep
    // their order inside a section.
    void sectionsAreOrdered() {
        const auto by = [](const QString& name, const QString& publisher) {
            AppInfo a = app(name, QStringLiteral("org.example.") + name);
            a.publisher = publisher;
            return a;
        };
        QList<AppInfo> apps;
        // The vendors arrive neither by size nor by key, and "lower" comes apart from the other
        // Beta entries. The counts are Zed 5, Beta 4 and Alpha 3.
        for (int i = 0; i < 3; ++i) apps << by(QStringLiteral("b%1").arg(i), QStringLiteral("Beta"));
        for (int i = 0; i < 5; ++i) apps << by(QStringLiteral("z%1").arg(i), QStringLiteral("Zed"));
        for (int i = 0; i < 3; ++i) apps << by(QStringLiteral("a%1").arg(i), QStringLiteral("Alpha"));
        apps << by(QStringLiteral("lower"), QStringLiteral("Beta"));
        const QList<VendorSection> sections = vendorSections(apps);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(keysOf(sections), (QStringList{"Zed", "Beta", "Alpha"}));
        QCOMPARE(sections[1].apps.size(), 4);
        // The late entry joins the section its vendor already has, behind the three that came
        // before it.
        QCOMPARE(sections[1].apps.last().name, QStringLiteral("lower"));
        QCOMPARE(sections[0].apps.first().name, QStringLiteral("z0"));
    }

    // The applications no metadata names come last, after every named publisher, however
    // many they are.
    void otherPublishersComeLast_data() {
        QTest::addColumn<QStringList>("publishers");  // one application each; "" for none
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("one each") << QStringList{"Zed", "Alpha", ""} << QStringList{"Alpha", "Zed", "Khác"};
        // Three unnamed entries stand against two for KDE and one for Mozilla, so by size alone
        // "Khác" would lead.
        QTest::newRow("the most unnamed") << QStringList{"", "Mozilla", "", "", "KDE", "KDE"}
                                          << QStringList{"KDE", "Mozilla", "Khác"};
        // X and Å both come after K, so among these sections of one entry the key alone would put
        // "Khác" first. By character code Å (U+00C5) follows X (U+0058), where a language's own
        // order could set it beside A.
        QTest::newRow("a key after Khác in character order") << QStringList{"", "Xiph", "Ångström"}
                                                             << QStringList{"Xiph", "Ångström", "Khác"};
        QTest::newRow("none named") << QStringList{"", ""} << QStringList{"Khác"};
        QTest::newRow("all named") << QStringList{"B", "A"} << QStringList{"A", "B"};
    }
    void otherPublishersComeLast() {
        QFETCH(QStringList, publishers);
        QFETCH(QStringList, keys);
        QList<AppInfo> apps;
        // The length of the list so far gives each entry its own name and ID: app0 with
        // org.example.0, then app1 with org.example.1.
        for (const QString& p : publishers) {
            apps << app(QStringLiteral("app%1").arg(apps.size()), QStringLiteral("org.example.%1").arg(apps.size()));
            apps.last().publisher = p;
        }
        const QList<VendorSection> sections = vendorSections(apps);
        QCOMPARE(keysOf(sections), keys);
        // The keys alone would not show an application lost while grouping; the sum of the section
        // sizes does.
        qsizetype total = 0;
        for (const VendorSection& s : sections) total += s.apps.size();
        QCOMPARE(total, apps.size());
    }

    // The detail pane's identifier line: no bare "v" without a version.
    void idLine_data() {
        // The separator and the "v" both belong to the version, so an empty version leaves the
        // bare ID, and two empty values leave an empty line.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::newRow("both") << "org.gimp.GIMP" << "2.10.34" << "org.gimp.GIMP · v2.10.34";
        QTest::newRow("no version") << "firefox-esr" << "" << "firefox-esr";
        QTest::newRow("neither") << "" << "" << "";
    }
    void idLine() {
        QFETCH(QString, id);
        QFETCH(QString, version);
        QFETCH(QString, line);
        QCOMPARE(appIdLine(id, version), line);
    }

    // The size and last use a row shows: none of its own for an entry that starts a shared
    // program (a package's size is the package's); "Chưa đo đầy đủ" for a partial size.
    void ownFigures_data() {
        // Sizes are held in units of 1024 bytes and shown in decimal ones: the 100 set in the test
        // is 102,400 bytes, hence "102 KB".
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("lastOpened");
        QTest::newRow("own program") << int(AppKind::other) << false << true << "102 KB" << "Mở cuối: —";
        QTest::newRow("partly measured") << int(AppKind::appImage) << false << false << "Chưa đo đầy đủ" << "Mở cuối: —";
        QTest::newRow("shared program") << int(AppKind::other) << true << true << "" << "";
        QTest::newRow("package through a shared program") << int(AppKind::package) << true << true << "102 KB" << "";
    }
    void ownFigures() {
        QFETCH(int, kind);
        QFETCH(bool, shared);
        QFETCH(bool, measured);
        QFETCH(QString, size);
        QFETCH(QString, lastOpened);
        AppInfo a = app(QStringLiteral("A"), QStringLiteral("a"), 100);
        a.kind = AppKind(kind);
        a.sharedProgram = shared;
        a.measured = measured;
        QCOMPARE(appSizeText(a), size);
        QCOMPARE(lastOpenedText(a), lastOpened);
        // The same entry is read again through a row, so the model's roles cannot drift from the
        // functions the detail pane's texts come from.
        AppRowsModel rows;
        rows.setApps({a}, false, std::nullopt, QDateTime::currentDateTime());
        QCOMPARE(rows.index(0, 0).data(AppRowsModel::SizeTextRole).toString(), size);
        QCOMPARE(rows.index(0, 0).data(AppRowsModel::LastUsedRole).toString(), lastOpened);
        // Reads as "if the last use is empty, the detail text has no such part either"; where a
        // last use is shown, the line asks for nothing.
        QVERIFY(!rows.index(0, 0).data(AppRowsModel::DetailRole).toString().contains(QStringLiteral("Mở cuối")) ||
                !lastOpened.isEmpty());
    }

    // The badge needs more than 180 days: 179 and 180 go without it and 181 gets it. An unknown
    // last use is not taken for a long time ago.
    void longUnusedBadge_data() {
        QTest::addColumn<int>("days");  // -1: never known
        QTest::addColumn<bool>("unused");
        QTest::newRow("181 days") << 181 << true;
        QTest::newRow("179 days") << 179 << false;
        QTest::newRow("exactly 180 days") << 180 << false;
        QTest::newRow("never known") << -1 << false;
    }
    void longUnusedBadge() {
        QFETCH(int, days);
        QFETCH(bool, unused);
        // A fixed instant instead of the clock keeps the day count the same on each run. A
        // negative number of days becomes an empty optional, not a date in the future.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        const std::optional<QDateTime> last = days < 0 ? std::nullopt : std::optional(now.addDays(-days));
        QCOMPARE(longUnused(last, now), unused);
    }

    void kindTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("detail");
        QTest::newRow("AppImage") << int(AppKind::appImage) << "" << "AppImage"
                                  << "Tệp AppImage: gỡ = chuyển tệp vào Thùng rác.";
        QTest::newRow("folder") << int(AppKind::folder) << "" << "Thư mục"
                                << "Thư mục ứng dụng: gỡ = chuyển cả thư mục vào Thùng rác.";
        QTest::newRow("Flatpak") << int(AppKind::flatpak) << "org.example.Paint" << "Flatpak"
                                 << "Flatpak org.example.Paint: gỡ bằng Flatpak (không qua Thùng rác).";
        // In the commands shown to the user, -- ends the options, so what follows is read as a
        // name even if it begins with a dash.
        QTest::newRow("package") << int(AppKind::package) << "gimp" << "Gói"
                                 << "Gói gimp của hệ thống: Vantrel không tự gỡ. Lệnh gỡ: sudo apt remove -- gimp";
        QTest::newRow("snap") << int(AppKind::snap) << "spotify" << "Snap"
                              << "Snap spotify: Vantrel không tự gỡ. Lệnh gỡ: sudo snap remove -- spotify";
        // This kind has no badge text, yet the detail still gives the reason why nothing can be
        // removed.
        QTest::newRow("nothing installed it") << int(AppKind::other) << "" << ""
                                              << "Không rõ cách cài: Vantrel không gỡ ứng dụng này.";
    }
    void kindTexts() {
        QFETCH(int, kind);
        QFETCH(QString, package);
        QFETCH(QString, badge);
        QFETCH(QString, detail);
        AppInfo a = app(QStringLiteral("A"));
        a.kind = AppKind(kind);
        a.package = package;
        QCOMPARE(appKindName(a.kind), badge);
        QCOMPARE(appKindDetail(a), detail);
    }

    // What the detail pane says the uninstall does, per kind: only the Trash kinds go to
    // the Trash, a Flatpak is removed by Flatpak, a package or snap moves only its chosen
    // related files (and with none chosen the button has nothing to do).
    void uninstallTexts_data() {
        // The test gives the application 2048 and the chosen files 1024, in units of 1024 bytes.
        // Where the uninstall removes the application the two add up to 3072, shown as ~3 MB; for
        // a package or a snap only the chosen files count, shown as ~1 MB.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("advice");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("workWithNone");
        QTest::newRow("AppImage") << int(AppKind::appImage) << "CÂN NHẮC · VÀO THÙNG RÁC"
                                  << "Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~3 MB" << true;
        QTest::newRow("folder") << int(AppKind::folder) << "CÂN NHẮC · VÀO THÙNG RÁC"
                                << "Gỡ = app + tệp đã chọn vào Thùng rác. Tổng ~3 MB" << true;
        QTest::newRow("Flatpak") << int(AppKind::flatpak) << "CÂN NHẮC · GỠ BẰNG FLATPAK"
                                 << "Gỡ = Flatpak gỡ app, tệp đã chọn vào Thùng rác. Tổng ~3 MB" << true;
        QTest::newRow("package") << int(AppKind::package) << "GỠ BẰNG TRÌNH QUẢN LÝ GÓI"
                                 << "Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~1 MB); gói gỡ bằng lệnh ở trên."
                                 << false;
        QTest::newRow("snap") << int(AppKind::snap) << "GỠ BẰNG TRÌNH QUẢN LÝ GÓI"
                              << "Nút Gỡ chỉ chuyển tệp đã chọn vào Thùng rác (~1 MB); gói gỡ bằng lệnh ở trên."
                              << false;
        QTest::newRow("nothing installed it") << int(AppKind::other) << "KHÔNG GỠ ĐƯỢC" << "" << false;
    }
    void uninstallTexts() {
        QFETCH(int, kind);
        QFETCH(QString, advice);
        QFETCH(QString, summary);
        QFETCH(bool, workWithNone);
        AppInfo a = app(QStringLiteral("A"));
        a.kind = AppKind(kind);
        a.kb = 2048;
        QCOMPARE(appAdvice(a), advice);
        QCOMPARE(uninstallSummary(a, 1024), summary);
        // With nothing chosen, work is left only for the kinds whose application is itself
        // removed.
        QCOMPARE(uninstallHasWork(a, 0), workWithNone);
        // With something chosen, a package or a snap has work too, and only the kind that cannot
        // be uninstalled still has none.
        QCOMPARE(uninstallHasWork(a, 1), a.kind != AppKind::other);
    }

    // Flat and grouped rows, their texts and badges; the highlight follows the selection
    // and the same rows update in place.
    void appRows() {
        AppRowsModel model;
        // Attached before the first fill, the tester checks the model's signals and indexes at
        // every change and reports a fault as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        // The three entries differ in what their rows must show. Writer was last used 181 days
        // before `now`, one day past the limit; Sheets lies on an external drive and is only
        // partly measured; Toolbox has no publisher and will fall under "Khác".
        AppInfo writer = app(QStringLiteral("Writer"), QStringLiteral("com.example.Writer"), 1000);
        writer.publisher = QStringLiteral("Example");
        writer.lastUsed = now.addDays(-181);
        writer.kind = AppKind::appImage;
        AppInfo sheets = app(QStringLiteral("Sheets"), QStringLiteral("com.example.Sheets"), 500);
        sheets.publisher = QStringLiteral("Example");
        sheets.external = true;
        sheets.volume = QStringLiteral("Backup");
        sheets.measured = false;
        sheets.kind = AppKind::folder;
        AppInfo tool = app(QStringLiteral("Toolbox"), QStringLiteral("Toolbox"), 10);
        tool.kind = AppKind::package;
        const QList<AppInfo> apps{sheets, tool, writer};

        // Without grouping the rows stand as in the input, so the indexes below mean 0 for Sheets,
        // 1 for Toolbox and 2 for Writer.
        model.setApps(apps, false, std::nullopt, now);
        QCOMPARE(rowTexts(model), (QStringList{"Sheets", "Toolbox", "Writer"}));
        const QModelIndex s = model.index(0);
        // The drive's name is put in capitals behind the label: "Backup" is shown as "BACKUP".
        QCOMPARE(s.data(AppRowsModel::ExternalRole).toString(), QStringLiteral("Ổ NGOÀI · BACKUP"));
        QCOMPARE(s.data(AppRowsModel::SizeTextRole).toString(), QStringLiteral("Chưa đo đầy đủ"));
        QCOMPARE(s.data(AppRowsModel::LastUsedRole).toString(), QStringLiteral("Mở cuối: —"));
        QVERIFY(!s.data(AppRowsModel::UnusedRole).toBool());
        QCOMPARE(model.index(1).data(AppRowsModel::InstallRole).toString(), QStringLiteral("Gói"));
        QCOMPARE(model.index(1).data(AppRowsModel::DetailRole).toString(), QStringLiteral("Gói · Mở cuối: —"));
        QCOMPARE(s.data(AppRowsModel::DetailRole).toString(), QStringLiteral("Thư mục · Mở cuối: —"));
        QCOMPARE(model.index(1).data(AppRowsModel::ExternalRole).toString(), QString());
        QVERIFY(model.index(2).data(AppRowsModel::UnusedRole).toBool());
        QCOMPARE(model.index(2).data(AppRowsModel::SizeTextRole).toString(), QStringLiteral("1 MB"));
        for (int r = 0; r < 3; ++r) QVERIFY(!model.index(r).data(AppRowsModel::HighlightRole).toBool());

        // Made after the first fill, the spy counts only later refreshes. A reset would make a
        // view drop its selection and current row, so a new highlight has to arrive as a change to
        // rows that stay.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setApps(apps, false, writer.path, now);
        QCOMPARE(resets.size(), 0);
        QVERIFY(model.index(2).data(AppRowsModel::HighlightRole).toBool());
        QVERIFY(!model.index(0).data(AppRowsModel::HighlightRole).toBool());

        // Grouped by vendor: the applications move under their headers, which come in.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.setApps(apps, true, writer.path, now);
        QCOMPARE(resets.size(), 0);
        // Two insertions for the two new headers; the three applications must be moved and not
        // taken out and put back.
        QCOMPARE(inserted.size(), 2);
        // The Example header sums Sheets and Writer: 500 + 1000 is 1,536,000 bytes, rounded to 2
        // MB. Writer alone would give 1 MB, so the figure shows that the partly measured size is
        // included.
        QCOMPARE(rowTexts(model), (QStringList{"# Example", "Sheets", "Writer", "# Khác", "Toolbox"}));
        // The section's total counts an incomplete size as it was read.
        QCOMPARE(model.index(0).data(AppRowsModel::HeaderValueRole).toString(), QStringLiteral("2 app · 2 MB"));
        // A header stands for no application, so it must not be selectable.
        QVERIFY(!(model.flags(model.index(0)) & Qt::ItemIsSelectable));
        QVERIFY(model.index(2).data(AppRowsModel::HighlightRole).toBool());

        // The headers have to go with the last application, even though grouping is still asked
        // for.
        model.setApps({}, true, std::nullopt, now);
        QCOMPARE(model.rowCount(), 0);
    }

    // A tick asks the handler with the row's identity; the model keeps no tick of its own.
    void leftoverRows() {
        QList<QPair<QUuid, bool>> asked;
        // The handler only records what it was asked and changes no item, so the checks below can
        // tell a request from a change.
        LeftoverRowsModel model(true, [&asked](const QUuid& id, bool on) { asked << qMakePair(id, on); });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Leftover inHome;
        inHome.path = home() + QStringLiteral("/.cache/com.example.tool");
        inHome.kb = 2048;
        inHome.why = QStringLiteral("không khớp app nào");
        inHome.measured = true;
        // The measured flag is left unset here, which is why the size reads "Chưa đo đầy đủ"
        // further down.
        Leftover outside;
        outside.path = QStringLiteral("/var/tmp/thing");
        outside.selected = true;
        model.setItems({inHome, outside});
        // Only a path under the home folder is shortened to "~"; the one in /var/tmp is shown
        // whole.
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("~/.cache/com.example.tool"));
        QCOMPARE(model.index(1).data().toString(), QStringLiteral("/var/tmp/thing"));
        QCOMPARE(model.index(0).data(LeftoverRowsModel::SizeTextRole).toString(), QStringLiteral("2 MB"));
        QCOMPARE(model.index(1).data(LeftoverRowsModel::SizeTextRole).toString(), QStringLiteral("Chưa đo đầy đủ"));
        QCOMPARE(model.index(0).data(LeftoverRowsModel::BadgeRole).toString(), QStringLiteral("CÒN SÓT?"));
        QCOMPARE(model.index(1).data(LeftoverRowsModel::BadgeRole).toString(), QStringLiteral("CÒN SÓT?"));
        QCOMPARE(Qt::CheckState(model.index(1).data(Qt::CheckStateRole).toInt()), Qt::Checked);

        // setData() returns true because the request was passed on, yet the row stays unticked
        // until setItems() brings the item back with `selected` set.
        QVERIFY(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(asked, (QList<QPair<QUuid, bool>>{{inHome.id, true}}));
        QCOMPARE(Qt::CheckState(model.index(0).data(Qt::CheckStateRole).toInt()), Qt::Unchecked);

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        // Plays the owner's answer: the same item, now selected. Its id is unchanged, so the tick
        // must appear on the existing row without a reset.
        inHome.selected = true;
        model.setItems({inHome, outside});
        QCOMPARE(resets.size(), 0);
        QCOMPARE(Qt::CheckState(model.index(0).data(Qt::CheckStateRole).toInt()), Qt::Checked);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Leaving out the first item must come as one removal, after which row 0 carries the id of
        // the item that stayed.
        model.setItems({outside});
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.index(0).data(LeftoverRowsModel::IdRole).toUuid(), outside.id);

        // With false as the first argument the rows carry no badge. The handler may be empty
        // because nothing is ticked here.
        LeftoverRowsModel related(false, {});
        related.setItems({inHome});
        QCOMPARE(related.index(0).data(LeftoverRowsModel::BadgeRole).toString(), QString());
    }

    // Refreshes keep the rows a view knows on their applications, headers and leftovers,
    // and tell every change, flat and grouped by vendor.
    void rowsFollowEveryChange_data() {
        QTest::addColumn<bool>("byVendor");
        QTest::newRow("flat") << false;
        QTest::newRow("by vendor") << true;
    }
    void rowsFollowEveryChange() {
        QFETCH(bool, byVendor);
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);
        ListChanges<AppInfo> apps;
        apps.rows = {app("Writer", "com.example.Writer", 1000), app("Sheets", "com.example.Sheets", 500),
                     app("Paint", "org.other.Paint", 300), app("Toolbox", "Toolbox", 10)};
        // Writer and Sheets share the publisher Example, Toolbox is left without one, and Paint
        // gets its own on the next line. Grouped, that gives a section of two, a section of one
        // and the unnamed section.
        for (AppInfo& a : apps.rows) a.publisher = a.bundleID.startsWith(QLatin1String("com.example")) ? "Example" : "";
        apps.rows[2].publisher = QStringLiteral("Other");
        // Starting from a copy keeps each entry's path. Each of the four then differs in one
        // field: the size, the measured flag, the last use (200 days ago, past the limit of 180)
        // and the kind.
        apps.edited = apps.rows;
        apps.edited[0].kb = 2000;
        apps.edited[1].measured = false;
        apps.edited[2].lastUsed = now.addDays(-200);
        apps.edited[3].kind = AppKind::snap;
        // Mail has the publisher Example, so when grouped it belongs in a section that the
        // starting list already has.
        apps.others = {app("Mail", "com.example.Mail", 40)};
        apps.others[0].publisher = QStringLiteral("Example");
        runListChanges<AppRowsModel>([] { return std::make_unique<AppRowsModel>(); },
                                     [byVendor, now](AppRowsModel& m, const QList<AppInfo>& l) {
                                         // The first entry serves as the selected one, so the
                                         // highlight can change along with the list. An empty list
                                         // has no first entry to read, hence the test before
                                         // first().
                                         m.setApps(l, byVendor,
                                                   l.isEmpty() ? std::nullopt : std::optional(l.first().path), now);
                                     },
                                     apps, ListWatch::byRoles({AppRowsModel::KindRole, Qt::DisplayRole}));
        // Leftovers have no grouping, so the flat run covers them. A failed check inside
        // runListChanges() returns only from that function, so the test asks for the failure
        // itself before going on.
        if (QTest::currentTestFailed() || byVendor) return;

        ListChanges<Leftover> leftovers;
        for (const char* name : {"a", "b", "c", "d"}) {
            Leftover l;
            l.path = home() + QStringLiteral("/.cache/") + name;
            l.kb = 100;
            l.measured = true;
            leftovers.rows << l;
        }
        // The copies keep their ids, by which the rows are watched below; a tick and a new size
        // then change two of them in place.
        leftovers.edited = leftovers.rows;
        leftovers.edited[0].selected = true;
        leftovers.edited[2].kb = 200;
        leftovers.others = {Leftover{}};
        leftovers.others[0].path = QStringLiteral("/var/tmp/e");
        runListChanges<LeftoverRowsModel>([] { return std::make_unique<LeftoverRowsModel>(true, nullptr); },
                                          [](LeftoverRowsModel& m, const QList<Leftover>& l) { m.setItems(l); },
                                          leftovers, ListWatch::byRoles({LeftoverRowsModel::IdRole}));
    }
};

// Runs on a QCoreApplication without a display, which is enough while the tests touch only models
// and texts and no widgets.
QTEST_GUILESS_MAIN(AppFiguresTest)
#include "tst_appfigures.moc"

/*
 * Gathers the state of the models and of a few files into one ReportInput, then turns that input
 * into Markdown text. reportModels copies what the models hold and readReportFiles fills in the
 * volume's name, its folder and the history, so the two steps can run on different threads.
 * buildReport then hands the finished input to a Writer, whose section methods append to one
 * shared string in the order build() calls them. Outside texts pass through reportCell on their
 * way into that string.
 */
#include "history/Report.h"

#include "apps/AppsVM.h"
#include "core/Format.h"
#include "core/DiskName.h"
#include "core/Home.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "storage/VolumeProbes.h"
#include "engine/Texts.h"
#include "engine/VM.h"
#include "historystore/DiskHistory.h"
#include "platform/tasks/Clock.h"

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

// The report's sentence about unused applications says "6 months" in fixed words, so a change here
// needs that text changed as well.
constexpr qint64 unusedSecs = 15'552'000;  // 180 days
constexpr int maxFindings = 40;
constexpr int maxBigFiles = 20;
constexpr int maxUnusedApps = 15;

const QChar minusSign(0x2212);

// The magnitude of a change; the one value without a positive counterpart is held at the
// largest.
qint64 magnitude(qint64 v) {
    // Negating the smallest qint64 would overflow, which is undefined behaviour, so it is caught
    // before the negation.
    if (v == std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::max();
    return v < 0 ? -v : v;
}

class Writer {
public:
    explicit Writer(const ReportInput& in) : in_(in) {}

    // Converts to the report's zone before formatting, so the day can differ from the one stored:
    // 23:30 UTC is written as 06:30 of the next day in a zone seven hours ahead.
    QString date(const QDateTime& t) const {
        return t.toTimeZone(in_.zone).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }

    // The sections append to out_ and nothing clears it, so a Writer builds one report; a second
    // call would return the first text followed by another.
    QString build() {
        header();
        classification();
        bigFiles();
        applications();
        basket();
        out_ += Vantrel::tr(
            "\n---\nTạo bởi Vantrel. Mức AN TOÀN: xoá nội dung vĩnh viễn; CÂN NHẮC: chỉ chuyển vào Thùng rác; "
            "KHÔNG XOÁ: khoá.\n");
        return out_;
    }

private:
    void header() {
        out_ += Vantrel::tr("# Báo cáo Vantrel — %1\n\n").arg(date(in_.now));
        const QString name = in_.homeVolumeName.isEmpty() ? homeDiskName(QString(), QString()) : in_.homeVolumeName;
        // One substitution pass: a value that holds "%2" stays as it is.
        out_ +=
            Vantrel::tr("## Ổ đĩa\n\n- %1: %2 dùng / %3, trống %4\n")
                .arg(reportCell(name), bytes(in_.diskTotal - in_.diskFree), bytes(in_.diskTotal), bytes(in_.diskFree));
        out_ += Vantrel::tr("- Cập nhật dung lượng: %1\n")
                    .arg(in_.diskUpdatedAt ? date(*in_.diskUpdatedAt) : Vantrel::tr("Chưa đo"));
        out_ +=
            Vantrel::tr("- Các phần dưới được thu thập ở những thời điểm riêng, không phải một ảnh chụp đồng thời.\n");
        for (int days : {7, 30}) {
            // A window for which the history gives no change is left out of the report instead of
            // being shown as zero.
            const std::optional<qint64> c = DiskHistory::change(in_.history, days);
            if (!c) continue;
            // The sign is written apart from the size, which is why the size goes through
            // magnitude(): a change of -5 gives the minus sign and bytes(5). No change at all gets
            // a plus.
            const QString sign = *c < 0 ? QString(minusSign) : QStringLiteral("+");
            out_ += Vantrel::tr("- Thay đổi dung lượng trống %1 ngày: %2%3\n")
                        .arg(QString::number(days), sign, bytes(magnitude(*c)));
        }
        for (const Volume& v : in_.volumes) {
            if (v.path == in_.homeVolumePath) continue;  // the disk line covers it
            out_ += Vantrel::tr("- %1 (%2): trống %3 / %4\n")
                        .arg(reportCell(v.name), reportCell(v.path), bytes(v.free), bytes(v.total));
        }
    }

    void classification() {
        out_ += Vantrel::tr("\n## Phân loại theo quy tắc");
        if (!in_.lastScan)
            out_ += Vantrel::tr(" (chưa quét)");
        else
            out_ +=
                Vantrel::tr(" (quét %1, ngưỡng ≥ %2 MB)").arg(date(*in_.lastScan), QString::number(in_.lastScanMinMB));
        // This paragraph comes before the totals because it qualifies them; it gives the number of
        // folders, not their paths.
        if (!in_.incompleteScanPaths.isEmpty())
            out_ +=
                Vantrel::tr("\n\nQuét chưa đầy đủ: %n thư mục không đọc được đầy đủ. Các tổng dưới đây có thể thiếu.\n",
                            nullptr, int(in_.incompleteScanPaths.size()));
        out_ += Vantrel::tr("\n\n| Mức | Tổng |\n|---|---|\n");
        for (const ReportLevel& l : in_.levels) {
            // Before the first scan each total reads "not scanned", so that a zero is not taken
            // for a result.
            const QString total = in_.lastScan ? fmt(l.totalKB) : Vantrel::tr("Chưa quét");
            out_ += QStringLiteral("| ") + levelName(l.level) + QStringLiteral(" | ") + total + QStringLiteral(" |\n");
        }
        for (const ReportLevel& l : in_.levels) {
            // A level without findings keeps its row in the table of totals above but gets no
            // section of its own.
            if (l.items.isEmpty()) continue;
            out_ +=
                Vantrel::tr("\n### %1\n\n| Đường dẫn | Dung lượng | Lý do |\n|---|---|---|\n").arg(levelName(l.level));
            // The section stops after maxFindings rows while the table above gives the level's
            // whole total. With 55 findings, 40 are listed and their sizes need not add up to that
            // total.
            for (const Item& it : l.items.mid(0, maxFindings)) {
                out_ += QStringLiteral("| ") + reportCell(it.display());
                if (it.orphan) out_ += Vantrel::tr(" (còn sót?)");
                out_ += QStringLiteral(" | ") + fmt(it.kb) + QStringLiteral(" | ") + reportCell(it.why) +
                        QStringLiteral(" |\n");
            }
        }
    }

    void bigFiles() {
        out_ += Vantrel::tr("\n## Tệp lớn\n");
        if (in_.bigLoading) out_ += Vantrel::tr("Đang quét lại; phần dưới là kết quả trước đó nếu có.\n");
        // Without a finished scan there is nothing to list, so the section ends here; the failure
        // flag only decides whether it says "failed" or "not scanned". With an earlier result, the
        // same flag adds a warning and the files are still listed.
        if (!in_.bigScannedAt) {
            out_ +=
                in_.bigScanFailed ? Vantrel::tr("Quét thất bại, chưa có kết quả mới.\n") : Vantrel::tr("Chưa quét.\n");
            return;
        }
        out_ += Vantrel::tr("Quét: %1 · ngưỡng ≥ %2 MB · trong thư mục cá nhân, bỏ ~/Library.\n")
                    .arg(date(*in_.bigScannedAt), QString::number(in_.bigScanMinMB));
        if (in_.bigScanFailed) out_ += Vantrel::tr("Quét chưa đầy đủ; một số thư mục có thể thiếu quyền đọc.\n");
        if (in_.bigFiles.isEmpty()) {
            out_ += Vantrel::tr("Không tìm thấy tệp trong phạm vi quét này.\n");
            return;
        }
        out_ += Vantrel::tr(
            "Top 20 của kết quả quét, không áp dụng bộ lọc đang xem.\n\n| Tệp | Dung lượng | Mở cuối "
            "|\n|---|---|---|\n");
        // Takes the files from the front in the order the input holds them, without sorting. The
        // sentence above names 20 in fixed words and has to change together with maxBigFiles.
        for (const BigFile& f : in_.bigFiles.mid(0, maxBigFiles))
            out_ += QStringLiteral("| ") + reportCell(displayPath(f.path)) + QStringLiteral(" | ") + fmt(f.kb) +
                    QStringLiteral(" | ") + (f.opened ? date(*f.opened) : Vantrel::tr("Không rõ")) +
                    QStringLiteral(" |\n");
    }

    void applications() {
        out_ += Vantrel::tr("\n## Ứng dụng\n");
        const ReportApps& a = in_.apps;
        if (a.loading) out_ += Vantrel::tr("Đang đọc lại; phần dưới là kết quả trước đó nếu có.\n");
        if (!a.loadedAt) {
            out_ += Vantrel::tr("Chưa đọc danh sách.\n");
            return;
        }
        out_ += Vantrel::tr("Đọc danh sách: %1. Bao gồm kết quả trên mọi ổ đã đọc, không áp dụng bộ lọc giao diện.\n")
                    .arg(date(*a.loadedAt));
        qint64 sum = 0;
        for (const ReportApp& app : a.apps) sum = addSizes(sum, app.kb);
        out_ += Vantrel::tr("- %n app (không tính app Apple), tổng %1\n", nullptr, int(a.apps.size())).arg(fmt(sum));
        // One application without a full measurement is enough for the warning, since it makes the
        // sum above uncertain.
        if (std::any_of(a.apps.cbegin(), a.apps.cend(), [](const ReportApp& app) { return !app.measured; }))
            out_ += Vantrel::tr("- Một số dung lượng chưa đo đầy đủ; tổng có thể thiếu.\n");
        const QDateTime cutoff = in_.now.addSecs(-unusedSecs);
        QList<ReportApp> unused;
        // An application with no known last use is left out, which also lets the list below read
        // lastUsed without testing it. The comparison is strict: one last used exactly 180 days
        // ago is not counted.
        for (const ReportApp& app : a.apps)
            if (app.lastUsed && *app.lastUsed < cutoff) unused << app;
        // Largest first, so the cut to maxUnusedApps keeps the biggest ones; applications of equal
        // size stay in the order of the list. The count in the next line covers all of them: with
        // 20 unused, it says 20 and 15 are listed.
        std::stable_sort(unused.begin(), unused.end(),
                         [](const ReportApp& x, const ReportApp& y) { return x.kb > y.kb; });
        out_ += Vantrel::tr("- Chưa mở > 6 tháng: %n app. App không rõ ngày mở không được tính vào nhóm này.\n",
                            nullptr, int(unused.size()));
        for (const ReportApp& app : unused.mid(0, maxUnusedApps))
            out_ += QStringLiteral("  - ") + reportCell(app.name) + QStringLiteral(" — ") + fmt(app.kb) +
                    QStringLiteral(", ") + date(*app.lastUsed) + QLatin1Char('\n');
    }

    void basket() {
        if (in_.basket.isEmpty()) return;
        out_ += Vantrel::tr("\n## Giỏ chờ xoá (%1)\n\n").arg(fmt(in_.basketKB));
        for (const BasketItem& b : in_.basket)
            out_ += QStringLiteral("- ") + reportCell(displayPath(b.path)) + QStringLiteral(" — ") + fmt(b.kb) +
                    QLatin1Char('\n');
    }

    // A reference, not a copy: the input has to outlive the Writer. buildReport keeps to this by
    // creating and using the Writer within one expression.
    const ReportInput& in_;
    QString out_;
};

}  // namespace

QString reportCell(const QString& text) {
    QString s = text;
    // Backslashes go first, because the next step adds its own and those must not be doubled. The
    // text a|b\c becomes a|b\\c here and a\|b\\c after the loop.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    for (const QChar c : {u'|', u'`', u'*', u'_', u'[', u']'}) s.replace(c, QStringLiteral("\\") + c);
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QStringLiteral(" \u21B5 "));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return s;
}

QString buildReport(const ReportInput& input) { return Writer(input).build(); }

ReportApps reportApps(const AppsVM& apps) {
    ReportApps out;
    out.loading = apps.loading();
    out.loadedAt = apps.loadedAt();
    for (const AppInfo& a : apps.apps()) out.apps << ReportApp{a.name, a.kb, a.lastUsed, a.measured};
    return out;
}

// The input holds values of its own, so it can be handed to another thread once filled. The home
// volume's name and folder and the history stay empty until readReportFiles, and the zone keeps
// its default.
ReportInput reportModels(const VM& vm, const AppsVM& apps) {
    ReportInput in;
    in.now = platform::now();
    in.diskTotal = vm.disk().total();
    in.diskFree = vm.disk().free();
    in.diskUpdatedAt = vm.disk().updatedAt();
    in.volumes = vm.disk().volumes();
    in.lastScan = vm.results().lastScan();
    in.lastScanMinMB = vm.results().lastScanMinMB();
    in.incompleteScanPaths = vm.results().incompleteScanPaths();
    // The order given here is the order of the rows and of the sections in the report, as the
    // Writer does not sort levels.
    for (Level l : {Level::safe, Level::caution, Level::never}) in.levels << ReportLevel{l, vm.results().items(l), vm.results().total(l)};
    in.bigLoading = vm.big().loading();
    in.bigScannedAt = vm.big().scannedAt();
    in.bigScanFailed = vm.big().scanFailed();
    in.bigScanMinMB = vm.big().scanMinMB();
    in.bigFiles = vm.big().files();
    in.apps = reportApps(apps);
    in.basket = vm.records().basket();
    in.basketKB = vm.records().basketKB();
    return in;
}

void readReportFiles(ReportInput& in) {
    in.homeVolumeName = startupVolumeName();
    in.homeVolumePath = homeVolumePath();
    in.history = DiskHistory::load();
}

ReportInput reportInput(const VM& vm, const AppsVM& apps) {
    ReportInput in = reportModels(vm, apps);
    readReportFiles(in);
    return in;
}

}  // namespace vantrel

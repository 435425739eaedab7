/*
 * Supplies the choices, labels and state lines that the large-files page and its bottom bar show.
 * The functions keep nothing between calls except the constant threshold list. For the result
 * card, the page first reduces the search's flags to one state with bigListState(), then asks for
 * that state's text and margin.
 */
#include "engine/ui/LargeFilesTexts.h"

#include "core/Format.h"
#include "core/Tr.h"
#include "engine/Texts.h"

namespace vantrel {

// The list is static, so the reference stays valid; its order is also the item order of the
// threshold box.
const QList<int>& bigThresholdChoices() {
    static const QList<int> choices{100, 500, 1000, 5000};
    return choices;
}

QString bigThresholdLabel(int mb) {
    // A GB counts as 1000 MB here, so 5000 reads "> 5 GB". The division drops any remainder, so
    // choices from 1000 up should be whole thousands.
    if (mb < 1000) return Vantrel::tr("> %1 MB").arg(mb);
    return Vantrel::tr("> %1 GB").arg(mb / 1000);
}

QList<AgeChoice> bigAgeChoices() {
    return {{0, Vantrel::tr("Tất cả")},
            {90, Vantrel::tr("> 3 tháng")},
            {180, Vantrel::tr("> 6 tháng")},
            {365, Vantrel::tr("> 1 năm")}};
}

QString bigResultLine(int scanMinMB, const QDateTime& scannedAt) {
    return Vantrel::tr("Kết quả đang xem: ngưỡng > %1 MB · quét %2")
        .arg(QString::number(scanMinMB), relDate(scannedAt));
}

QString bigFilterNote() {
    return Vantrel::tr(
        "Ngưỡng chỉ áp dụng khi bấm Quét. Bộ lọc bên dưới áp dụng ngay trên kết quả đã có; lựa chọn của tệp còn tồn "
        "tại được giữ lại.");
}

QHash<FileKind, int> bigKindCounts(const QList<BigFile>& files) {
    QHash<FileKind, int> counts;
    // Starting each kind at 0 gives kinds without files an entry too.
    for (FileKind k : allFileKinds()) counts.insert(k, 0);
    for (const BigFile& f : files) ++counts[fileKindOf(f.path)];
    return counts;
}

QString bigKindLabel(FileKind kind, int count) {
    return fileKindTitle(kind) + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

BigListState bigListState(bool loading, bool scanFailed, bool noneVisible, bool scanStopped) {
    // The order sets the precedence: a failed or stopped search with no visible rows is reported
    // as partial, not as a filter without matches.
    if (loading) return BigListState::searching;
    if (scanFailed) return BigListState::incomplete;
    if (scanStopped) return BigListState::stopped;
    if (noneVisible) return BigListState::noMatch;
    return BigListState::none;
}

QString bigListStateText(BigListState state) {
    switch (state) {
    case BigListState::searching: return Vantrel::tr("Đang tìm tệp lớn…");
    case BigListState::incomplete:
        return Vantrel::tr("Quét chưa đầy đủ. Kiểm tra quyền truy cập; kết quả bên dưới có thể thiếu.");
    case BigListState::stopped:
        return Vantrel::tr("Đã dừng quét; kết quả bên dưới chỉ gồm các tệp tìm thấy trước khi dừng.");
    case BigListState::noMatch: return Vantrel::tr("Không có tệp nào khớp bộ lọc.");
    case BigListState::none: break;
    }
    return {};
}

int bigListStateMargin(BigListState state) {
    return state == BigListState::incomplete || state == BigListState::stopped ? 20 : 40;
}

QString bigSelectionTitle(qsizetype count, qint64 kb) {
    // tr() fills %n from the count and leaves %1 for the size.
    return Vantrel::tr("Đã chọn %n tệp · %1", nullptr, int(count)).arg(fmt(kb));
}

QString bigSelectionNote() { return Vantrel::tr("(chỉ tính tệp đang hiện theo bộ lọc)"); }

}  // namespace vantrel

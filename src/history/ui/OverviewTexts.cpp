/*
 * Turns the model's sizes, dates and counts into the figures and translated texts of the overview
 * page. Nothing is kept between calls, so the functions can run in any order. Sizes come in KB or
 * in bytes: the findings' KB are converted before they meet byte counts, and differences stop at
 * the limits of qint64 instead of wrapping. The segment list is built first and then measured into
 * bar widths in the same order.
 */
#include "history/ui/OverviewTexts.h"

#include "core/Format.h"
#include "core/Sizes.h"
#include "core/Tr.h"
#include "engine/CleanGroup.h"
#include "engine/Texts.h"

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

qint64 kbToBytes(qint64 kb) {
    qint64 b = 0;
    if (__builtin_mul_overflow(kb, qint64{1024}, &b)) return kb < 0 ? 0 : std::numeric_limits<qint64>::max();
    return b;
}

qint64 subtract(qint64 a, qint64 b) {
    qint64 d = 0;
    // A difference overflows only when the signs differ, so the sign of b tells which limit was
    // passed.
    if (__builtin_sub_overflow(a, b, &d))
        return b > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return d;
}

}  // namespace

QList<Segment> compositionSegments(qint64 diskTotal, qint64 diskFree, qint64 safeKB, qint64 cautionKB, qint64 neverKB,
                                   qint64 swapFileBytes) {
    QList<Segment> s{
        {SegmentKind::safe, Vantrel::tr("Rác an toàn xoá được"), kbToBytes(safeKB)},
        {SegmentKind::caution, Vantrel::tr("Cần cân nhắc"), kbToBytes(cautionKB)},
        {SegmentKind::never, Vantrel::tr("Không được xoá"), kbToBytes(neverKB)},
        {SegmentKind::swap, Vantrel::tr("Swap (hết khi restart)"), swapFileBytes},
    };
    qint64 rest = subtract(diskTotal, diskFree);
    // Runs before the rest is appended, so only the four known parts are taken off: 380 used less
    // 30, 20, 10 and 4 leaves 316. Parts that add up to more than the used space leave 0.
    for (const Segment& seg : s) rest = subtract(rest, seg.bytes);
    s.append({SegmentKind::rest, Vantrel::tr("Hệ thống & dữ liệu khác"), rest < 1 ? 0 : rest});
    return s;
}

QList<double> segmentWidths(const QList<Segment>& segments, qint64 diskTotal, double width) {
    QList<double> w;
    const double total = double(std::max<qint64>(diskTotal, 1));
    // With a total of 500 and a width of 400, 50 gives 40, while 1 gives 0.8 and is raised to 2;
    // an empty segment also gets 2.
    for (const Segment& s : segments) w << std::max(2.0, double(s.bytes) * width / total);
    return w;
}

int freePercent(qint64 diskFree, qint64 diskTotal) {
    return int(double(diskFree) * 100.0 / double(std::max<qint64>(diskTotal, 1)));
}

QString usedOfTotalText(qint64 diskTotal) { return Vantrel::tr("đã dùng / %1 tổng").arg(bytes(diskTotal)); }

QString freePillText(qint64 diskFree, qint64 diskTotal) {
    return Vantrel::tr("%1 khả dụng (%2%)").arg(bytes(diskFree), QString::number(freePercent(diskFree, diskTotal)));
}

QString lastScanText(const std::optional<QDateTime>& lastScan) {
    return Vantrel::tr("Lần quét cuối: ") + (lastScan ? relDate(lastScan) : Vantrel::tr("chưa quét"));
}

QString findingCountText(qsizetype count) { return Vantrel::tr("%n mục khớp quy tắc", nullptr, int(count)); }

std::optional<QString> safeSegmentTrashNote(qint64 trashKB) {
    if (trashKB <= 0) return std::nullopt;
    return Vantrel::tr("gồm %1 trong Thùng rác").arg(bytes(kbToBytes(trashKB)));
}

std::optional<QString> quickTotalTrashNote(qint64 trashKB) {
    if (trashKB <= 0) return std::nullopt;
    return Vantrel::tr("không tính %1 trong Thùng rác").arg(fmt(trashKB));
}

QList<Item> quickCandidates(const QList<Item>& safeItems) {
    QList<Item> out;
    // Nothing is sorted here: the largest come first only if safeItems is already in that order.
    // Skipped items do not count toward the three.
    for (const Item& it : safeItems) {
        if (out.size() == 3) break;
        if (it.noDelete || inTrashGroup(it.path)) continue;
        out << it;
    }
    return out;
}

QString volumeCountText(qsizetype count) { return Vantrel::tr("%n thiết bị", nullptr, int(count)); }

QString volumeUsageText(const Volume& v) {
    return Vantrel::tr("%1 dùng · %2 trống").arg(bytes(subtract(v.total, v.free)), bytes(v.free));
}

double volumeUsedFraction(const Volume& v) {
    // The divisor is at least 1, so a volume reporting 0 for both sizes gives 0.
    return double(subtract(v.total, v.free)) / double(std::max<qint64>(v.total, 1));
}

}  // namespace vantrel

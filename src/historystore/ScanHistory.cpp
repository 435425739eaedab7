/*
 * Keeps a list of scan sizes in one JSON file and compares two of its entries. record() gets the
 * list from listToRewrite(), changes it in memory and writes the whole file again, while load()
 * only reads it through listToRead(). Both pass in decode(), which gives the full list or nothing.
 * The order comes from appending at the end: record() and growth() take the last entry as the
 * newest and do not sort.
 */
#include "historystore/ScanHistory.h"

#include "core/Sizes.h"
#include "historystore/DiskHistory.h"
#include "historystore/HistoryFile.h"
#include "historystore/IsoDate.h"
#include "platform/tasks/Clock.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace vantrel {

namespace {

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 keepSecs = 15'552'000;        // 180 days
constexpr qint64 smallestChange = 49'999'999;  // bytes; a row needs more than this

}  // namespace

namespace ScanHistory {

const QStringList& regions() {
    static const QStringList r{QStringLiteral("Downloads"), QStringLiteral("Desktop"), QStringLiteral("Documents"),
                               QStringLiteral("Movies")};
    return r;
}

QString url() { return QFileInfo(DiskHistory::url()).path() + QStringLiteral("/scans.json"); }

std::optional<QList<ScanSnapshot>> decode(const QByteArray& json) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    QList<ScanSnapshot> out;
    const QJsonArray array = doc.array();
    for (const QJsonValue& v : array) {
        if (!v.isObject()) return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue t = o.value(QLatin1String("t"));
        const QJsonValue kb = o.value(QLatin1String("kb"));
        const auto when = t.isString() ? parseIsoDate(t.toString()) : std::nullopt;
        if (!when || !kb.isObject()) return std::nullopt;
        ScanSnapshot s;
        s.t = *when;
        const QJsonObject sizes = kb.toObject();
        for (auto it = sizes.begin(); it != sizes.end(); ++it) {
            // One bad size rejects the whole list, so record() sets the file aside instead of
            // rewriting it with that entry lost.
            const auto n = jsonSize(it.value());
            if (!n) return std::nullopt;
            s.kb.insert(it.key(), *n);
        }
        out << s;
    }
    return out;
}

QByteArray encode(const QList<ScanSnapshot>& snaps) {
    QJsonArray a;
    for (const ScanSnapshot& s : snaps) {
        QJsonObject kb;
        for (auto it = s.kb.begin(); it != s.kb.end(); ++it) kb.insert(it.key(), it.value());
        a.append(QJsonObject{{QStringLiteral("t"), isoDateText(s.t)}, {QStringLiteral("kb"), kb}});
    }
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

QList<ScanSnapshot> load() { return listToRead<ScanSnapshot>(url(), decode, platform::now()); }

// The hour counts from the last stored entry, which moves with each replacement: after scans at
// 10:00 and 10:40 only 10:40 remains, and one at 11:30 replaces that in turn.
void record(const QHash<QString, qint64>& kb) {
    if (kb.isEmpty()) return;
    const QDateTime now = platform::now();
    // A file that is there but cannot be read is left alone: nothing is written.
    const std::optional<QList<ScanSnapshot>> stored = listToRewrite<ScanSnapshot>(url(), decode, now);
    if (!stored) return;
    QList<ScanSnapshot> snaps = *stored;
    // A full scan within the hour replaces the previous snapshot.
    if (!snaps.isEmpty() && snaps.last().t.msecsTo(now) < hourMs) snaps.removeLast();
    snaps.append({now, kb});
    const QDateTime oldest = now.addSecs(-keepSecs);
    // A snapshot exactly 180 days old is still kept.
    snaps.removeIf([&](const ScanSnapshot& s) { return s.t < oldest; });
    writeAtomically(url(), encode(snaps));
}

std::optional<Growth> growth(const QList<ScanSnapshot>& snaps, int days) {
    // The cast comes before the multiplication because the seconds would overflow a 32-bit int
    // from 24,856 days on.
    const QDateTime start = platform::now().addSecs(-static_cast<qint64>(days) * 86'400);
    if (snaps.isEmpty()) return std::nullopt;
    const ScanSnapshot& latest = snaps.last();
    // The oldest snapshot inside the window.
    const auto base = std::find_if(snaps.cbegin(), snaps.cend(), [&](const ScanSnapshot& s) { return s.t >= start; });
    // With a single snapshot in the window, base and latest are the same entry; the strict
    // comparison turns that into no answer instead of an empty list of changes.
    if (base == snaps.cend() || !(base->t < latest.t)) return std::nullopt;

    Growth g;
    g.since = base->t;
    for (auto it = base->kb.cbegin(); it != base->kb.cend(); ++it) {
        const auto later = latest.kb.constFind(it.key());
        if (later == latest.kb.cend()) continue;  // measured at one end only
        // A difference too large for 64 bits can only come from a hand-edited file: skipped.
        qint64 diffKB = 0, delta = 0;
        if (__builtin_sub_overflow(later.value(), it.value(), &diffKB)) continue;
        if (__builtin_mul_overflow(diffKB, qint64{1024}, &delta)) continue;
        // Sizes are whole KB, so the limit falls between two of them: a change of 48,828 KB is
        // 49,999,872 bytes and is left out, 48,829 KB is 50,000,896 bytes and gets a row.
        if (delta > smallestChange || delta < -smallestChange) g.rows.append({it.key(), delta});
    }
    std::stable_sort(g.rows.begin(), g.rows.end(),
                     [](const GrowthRow& a, const GrowthRow& b) { return a.delta > b.delta; });
    return g;
}

}  // namespace ScanHistory

}  // namespace vantrel

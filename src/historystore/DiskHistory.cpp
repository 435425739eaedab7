#include "historystore/DiskHistory.h"

#include "core/Home.h"
#include "core/Sizes.h"
#include "historystore/HistoryFile.h"
#include "historystore/HistoryNotifier.h"
#include "historystore/IsoDate.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"
#include "platform/files/Rename.h"
#include "platform/files/StoredFolder.h"
#include "platform/files/SupportFolder.h"
#include "platform/system/VolumeCapacity.h"

#include <QMutex>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vantrel {

namespace {

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 keepSecs = 15'552'000;    // 180 days
constexpr qint64 toleranceMs = 7'200'000;  // two hours

// The time of the last sample written in this run, or of a recent one found in the file.
// Held by `recording`, which also keeps two records (from the pool's threads) from
// rewriting the file at once.
std::optional<QDateTime> lastRecorded;
QMutex recording;

bool entryPresent(const QString& path) { return platform::factsOf(path).has_value(); }

}  // namespace

namespace DiskHistory {

QString url() {
    const QString support = platform::supportFolder();
    if (!entryPresent(support)) {
        // Only a real folder is moved, the newest legacy one first, and never over anything
        // that is at the destination; a failed move leaves it where it is and a fresh
        // folder is started.
        for (const QString& legacy : platform::legacySupportFolders()) {
            const auto facts = platform::factsOf(legacy);
            if (!facts || !facts->isDirectory()) continue;
            if (platform::makeStoredFolder(QFileInfo(support).path())) break;
            if (!platform::renameNoReplace(legacy, support)) break;
        }
    }
    // When it cannot be made (the home is not there, as the start said), nothing is written.
    static_cast<void>(platform::makeStoredFolder(support));
    return support + QStringLiteral("/history.json");
}

std::optional<QList<DiskPoint>> decode(const QByteArray& json) {
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    QList<DiskPoint> out;
    const QJsonArray array = doc.array();
    for (const QJsonValue& v : array) {
        if (!v.isObject()) return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue t = o.value(QLatin1String("t"));
        const auto when = t.isString() ? parseIsoDate(t.toString()) : std::nullopt;
        const auto free = jsonSize(o.value(QLatin1String("free")));
        const auto total = jsonSize(o.value(QLatin1String("total")));
        if (!when || !free || !total) return std::nullopt;
        out.append({*when, *free, *total});
    }
    return out;
}

QByteArray encode(const QList<DiskPoint>& points) {
    QJsonArray a;
    for (const DiskPoint& p : points)
        a.append(QJsonObject{{QStringLiteral("t"), isoDateText(p.t)},
                             {QStringLiteral("free"), p.free},
                             {QStringLiteral("total"), p.total}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact);
}

QList<DiskPoint> load() { return listToRead<DiskPoint>(url(), decode, platform::now()); }

void record() {
    record([] {
        const auto capacity = platform::volumeCapacity(home());
        return capacity ? VolumeSpace{capacity->available, capacity->total} : VolumeSpace{};
    });
}

void record(const std::function<VolumeSpace()>& homeVolume) {
    const QMutexLocker locked(&recording);
    const QDateTime now = platform::now();
    // A time after now (the clock was set back) is no reason to wait.
    if (lastRecorded && *lastRecorded <= now && lastRecorded->msecsTo(now) < hourMs) return;

    // A file that is there but cannot be read is left alone: nothing is written.
    const std::optional<QList<DiskPoint>> stored = listToRewrite<DiskPoint>(url(), decode, now);
    if (!stored) return;
    QList<DiskPoint> points = *stored;
    if (!points.isEmpty() && points.last().t.msecsTo(now) < hourMs) {
        lastRecorded = points.last().t;
        return;
    }

    // A capacity that cannot be read writes nothing and leaves the gate open.
    const VolumeSpace space = homeVolume();
    if (space.total < 1) return;

    points.append({now, space.free, space.total});
    const QDateTime oldest = now.addSecs(-keepSecs);
    points.removeIf([&](const DiskPoint& p) { return p.t < oldest; });

    if (!writeAtomically(url(), encode(points))) return;
    lastRecorded = platform::now();
    Q_EMIT HistoryNotifier::shared().diskHistoryUpdated();
}

std::optional<qint64> change(const QList<DiskPoint>& points, int days) {
    const QDateTime target = platform::now().addSecs(-static_cast<qint64>(days) * 86'400);
    if (points.isEmpty()) return std::nullopt;
    const DiskPoint& latest = points.last();
    // Only the last sample at or before the target is considered; no earlier one is tried.
    const DiskPoint* base = nullptr;
    for (auto it = points.crbegin(); it != points.crend(); ++it) {
        if (it->t <= target) {
            base = &*it;
            break;
        }
    }
    if (!base) return std::nullopt;
    if (!(base->t < latest.t)) return std::nullopt;
    if (base->t.msecsTo(target) > toleranceMs) return std::nullopt;
    if (latest.t.msecsTo(platform::now()) > toleranceMs) return std::nullopt;
    if (base->total != latest.total) return std::nullopt;
    // Only a hand-edited file can hold values whose difference does not fit: no answer.
    qint64 diff = 0;
    if (__builtin_sub_overflow(latest.free, base->free, &diff)) return std::nullopt;
    return diff;
}

void resetForTesting() {
    const QMutexLocker locked(&recording);
    lastRecorded.reset();
}

}  // namespace DiskHistory

}  // namespace vantrel

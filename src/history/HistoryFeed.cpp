#include "history/HistoryFeed.h"

#include "historystore/DiskHistory.h"
#include "historystore/HistoryFile.h"
#include "historystore/ScanHistory.h"
#include "platform/tasks/Clock.h"
#include "platform/files/FileFacts.h"

namespace vantrel {

namespace {

// The file as the reader will find it (a link followed, as reading follows it).
HistoryFeed::FileKey keyOf(const QString& path) {
    const auto facts = platform::resolvedFactsOf(path);
    if (!facts) return {};
    return {true, facts->device, facts->inode, facts->size, facts->modifiedNs};
}

template <typename Entry>
struct Reading {
    HistoryFeed::FileKey key;
    std::optional<QList<Entry>> list;  // none: the file is as it was
};

// The key is taken before the content: a file replaced in between is read in its new
// form under the old key, and read once more at the next reload; never the reverse.
template <typename Entry, typename Decode>
Reading<Entry> readIfChanged(const QString& path, const std::optional<HistoryFeed::FileKey>& last, Decode decode) {
    Reading<Entry> r;
    r.key = keyOf(path);
    if (last && *last == r.key) return r;
    r.list = listToRead<Entry>(path, decode, platform::now());
    return r;
}

}  // namespace

HistoryFeed::HistoryFeed(platform::TaskPool& pool, QObject* parent)
    : QObject(parent),
      pointsSlot_(pool, this, QThread::LowPriority),
      snapsSlot_(pool, this, QThread::LowPriority),
      report_(pool) {}

HistoryFeed::~HistoryFeed() = default;

void HistoryFeed::reloadPoints() { startPoints(false); }

void HistoryFeed::recordAndReloadPoints() { startPoints(true); }

void HistoryFeed::startPoints(bool record) {
    pointsSlot_.start(
        [last = pointsKey_, record](std::stop_token) {
            if (record) DiskHistory::record();
            return readIfChanged<DiskPoint>(DiskHistory::url(), last, DiskHistory::decode);
        },
        [this](Reading<DiskPoint> r) {
            pointsKey_ = r.key;
            if (r.list) {
                points_ = std::move(*r.list);
                Q_EMIT pointsChanged();
            }
            Q_EMIT pointsChecked();
        });
}

void HistoryFeed::reloadSnaps() {
    snapsSlot_.start(
        [last = snapsKey_](std::stop_token) {
            return readIfChanged<ScanSnapshot>(ScanHistory::url(), last, ScanHistory::decode);
        },
        [this](Reading<ScanSnapshot> r) {
            snapsKey_ = r.key;
            if (r.list) {
                snaps_ = std::move(*r.list);
                Q_EMIT snapsChanged();
            }
            Q_EMIT snapsChecked();
        });
}

}  // namespace vantrel

/*
 * Answers come in two halves: the pool task looks up the paths not yet in onHome_ and measures the
 * swap files, and its completion stores both on the object and emits changed(). onHome() and
 * settled() only read what was stored.
 */
#include "history/HomeShareProbe.h"

#include "history/HomeVolumeShare.h"

#include <QSet>
#include <QStringList>
#include <utility>

namespace vantrel {

HomeShareProbe::HomeShareProbe(platform::TaskPool& pool, QObject* parent)
    : QObject(parent), slot_(pool, this, QThread::LowPriority) {}

void HomeShareProbe::probe(const QList<Item>& items) {
    QStringList unknown;
    for (const Item& it : items)
        if (!onHome_.contains(it.path)) unknown << it.path;
    slot_.start(
        [unknown](std::stop_token stop) {
            QSet<QString> on = pathsOnHomeVolume(unknown, stop);
            return std::pair{std::move(on), homeSwapFileBytes(stop)};
        },
        [this, unknown](std::pair<QSet<QString>, qint64> found) {
            // Each path asked about gets an entry, false included, so a finding off the home
            // volume counts as known too.
            for (const QString& p : unknown) onHome_.insert(p, found.first.contains(p));
            swapFileBytes_ = found.second;
            swapKnown_ = true;
            Q_EMIT changed();
        });
}

std::optional<bool> HomeShareProbe::onHome(const QString& path) const {
    const auto known = onHome_.constFind(path);
    if (known == onHome_.cend()) return std::nullopt;
    return known.value();
}

bool HomeShareProbe::settled(const QList<Item>& items) const {
    // swapKnown_ stays true after the first answer, so a later probe under way needs its own test.
    if (!swapKnown_ || probing()) return false;
    for (const Item& it : items)
        if (!onHome_.contains(it.path)) return false;
    return true;
}

}  // namespace vantrel

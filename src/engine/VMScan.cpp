/*
 * Runs a full scan and feeds results_ while it goes. Partial findings are applied as they come;
 * the final callback replaces the running state with the outcome, stores the time and refreshes
 * the disk figures. A call during a scan does nothing.
 */
#include "core/Settings.h"
#include "engine/FullScan.h"
#include "engine/VM.h"
#include "historystore/ScanHistory.h"
#include "platform/tasks/Clock.h"
#include "platform/files/Defaults.h"

namespace vantrel {

void VM::scan() {
    if (results_.scanning()) return;
    status_.clear();
    results_.begin();
    // Read once and carried to finish(), so the results are labelled with the threshold the scan
    // really used even if it is changed meanwhile.
    const int scanMinMB = results_.minMB();
    const qint64 minKB = minKBFor(scanMinMB);
    struct Partial {
        QList<Item> items;
        QSet<QString> measured;
    };
    scanning_.start(
        [minKB](std::stop_token stop, const std::function<void(Partial)>& report) {
            ScanOutcome out = runFullScan(
                minKB,
                [&report](const QList<Item>& items, const QSet<QString>& measured) {
                    report({items, measured});
                },
                stop);
            // The history keeps only complete scans.
            if (!stop.stop_requested()) ScanHistory::record(out.snapshot);
            return out;
        },
        [this](const Partial& p) { results_.applyPartial(p.items, p.measured); },
        [this, scanMinMB](const ScanOutcome& out) {
            const QDateTime now = platform::now();
            results_.finish(out.items, out.incompletePaths, scanMinMB, now);
            // Stored in UTC, so a later change of time zone does not shift it: 09:00 at UTC+7 is
            // written as 02:00 with a Z.
            platform::Defaults::shared().setValue(settings::lastFullScan.name, now.toUTC().toString(Qt::ISODate));
            disk_.refreshHomeDisk(true);
            disk_.refreshVolumes();
        });
}

}  // namespace vantrel

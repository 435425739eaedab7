#include "core/Settings.h"
#include "engine/FullScan.h"
#include "engine/VM.h"
#include "history/ScanHistory.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/MainThread.h"

namespace vantrel {

void VM::scan() {
    if (results_.scanning()) return;
    status_.clear();
    results_.begin();
    const int scanMinMB = results_.minMB();
    const qint64 minKB = minKBFor(scanMinMB);
    runInBackground([this, minKB, scanMinMB] {
        const ScanOutcome out = runFullScan(minKB, [this](const QList<Item>& partial, const QSet<QString>& measured) {
            platform::onMain(this, [this, partial, measured] { results_.applyPartial(partial, measured); });
        });
        ScanHistory::record(out.snapshot);
        platform::onMain(this, [this, out, scanMinMB] {
            const QDateTime now = platform::now();
            results_.finish(out.items, out.incompletePaths, scanMinMB, now);
            platform::Defaults::shared().setValue(settings::lastFullScan.name, now.toUTC().toString(Qt::ISODate));
            refreshHomeDisk(true);
            refreshVolumes();
        });
    });
}

}  // namespace vantrel

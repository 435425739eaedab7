/*
 * Turns running totals of CPU ticks into percentages by comparing each table with the reading kept
 * from the previous call. Every update replaces that reading whole, so ended processes drop out of
 * it.
 */
#include "platform/processes/ProcessCpu.h"

namespace vantrel::platform {

QList<double> ProcessCpu::update(const QList<ProcessEntry>& table, std::chrono::nanoseconds at) {
    QList<double> percent(table.size(), 0.0);
    const double seconds = lastAt_ && at > *lastAt_ ? std::chrono::duration<double>(at - *lastAt_).count() : 0.0;
    QHash<QPair<qint32, quint64>, quint64> now;
    now.reserve(table.size());
    const double ticksPerSecond = double(clockTicksPerSecond());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const ProcessEntry& p = table[i];
        const QPair<qint32, quint64> key(p.pid, p.startTime);
        now.insert(key, p.cpuTicks);
        if (seconds <= 0) continue;
        const auto before = last_.constFind(key);
        // A lower total is skipped because the unsigned subtraction below would wrap.
        if (before == last_.constEnd() || *before > p.cpuTicks) continue;
        // 150 more ticks over 2 seconds at 100 ticks per second: 1.5 / 2 * 100 = 75.
        percent[i] = double(p.cpuTicks - *before) / ticksPerSecond / seconds * 100.0;
    }
    last_ = std::move(now);
    lastAt_ = at;
    return percent;
}

void ProcessCpu::reset() {
    last_.clear();
    lastAt_.reset();
}

}  // namespace vantrel::platform

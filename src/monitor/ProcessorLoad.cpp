/*
 * Turns successive readings of cumulative ticks into percentages of the time between them. The
 * first reading after construction or a reset gives none.
 */
#include "monitor/ProcessorLoad.h"

#include <algorithm>

namespace vantrel {

std::optional<CpuShare> ProcessorLoad::next(const std::optional<platform::ProcessorTicks>& now) {
    if (!now) return std::nullopt;
    const std::optional<platform::ProcessorTicks> before = base_;
    // The reading becomes the base even if it is rejected below, so after a counter reset the next
    // one has a fresh start.
    base_ = now;
    if (!before) return std::nullopt;
    const auto rest = [](const platform::ProcessorTicks& t) { return t.total - t.user - t.system; };
    if (now->total < now->user + now->system) return std::nullopt;  // not a reading of these counters
    if (now->total <= before->total || now->user < before->user || now->system < before->system ||
        rest(*now) < rest(*before))
        return std::nullopt;
    const double elapsed = double(now->total - before->total);
    CpuShare share;
    share.user = std::clamp(double(now->user - before->user) * 100.0 / elapsed, 0.0, 100.0);
    // Ticks up by 200, user by 50 and system by 30 give 25 and 15. Capping system at what user
    // leaves keeps their sum within 100.
    share.system = std::clamp(double(now->system - before->system) * 100.0 / elapsed, 0.0, 100.0 - share.user);
    return share;
}

void ProcessorLoad::reset() { base_.reset(); }

}  // namespace vantrel

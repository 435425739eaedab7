/*
 * Grades free disk space and temperature against limits read from the settings at each call, so a
 * changed limit counts from the next call. Red is tested before yellow, because a value past the
 * red limit usually passes the yellow one too.
 */
#include "storage/DiskLevels.h"

#include "core/Format.h"
#include "core/Settings.h"
#include "core/Tr.h"
#include "platform/files/Defaults.h"

#include <limits>

namespace vantrel {

namespace {

long long setting(const settings::Key& key) { return platform::Defaults::shared().integer(key.name); }

// gigabytes × 1,000,000,000, held at the 64-bit limits for values no stepper allows.
qint64 gigabytes(long long gb) {
    qint64 out = 0;
    if (__builtin_mul_overflow(gb, qint64(1'000'000'000), &out))
        return gb < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    return out;
}

}  // namespace

int diskLevel(qint64 free, qint64 total) {
    // An unknown total raises no alert, and the division below needs it above zero.
    if (total <= 0) return 0;
    const double pct = static_cast<double>(free) * 100.0 / static_cast<double>(total);
    // With a red limit of 10, 50 GB free of 1000 GB is 5% and red; exactly 10% is left to the
    // gigabyte test.
    if (static_cast<double>(setting(settings::diskRedPct)) > pct) return 2;
    if (free < gigabytes(setting(settings::diskRedGB))) return 2;
    if (static_cast<double>(setting(settings::diskYellowPct)) > pct) return 1;
    return 0;
}

int tempLevel(double celsius) {
    if (celsius >= static_cast<double>(setting(settings::tempRed))) return 2;
    if (celsius >= static_cast<double>(setting(settings::tempYellow))) return 1;
    return 0;
}

std::optional<QString> purgeableNote(qint64 count) {
    if (count < 100'000'000) return std::nullopt;
    return Vantrel::tr("+%1 macOS có thể giải phóng").arg(bytes(count));
}

}  // namespace vantrel

/*
 * Turns text into a number only when all of it, blanks aside, is one within the caller's bounds,
 * both ends included. The integer functions share whole(), whose type follows from those bounds;
 * boundedReal() checks the characters before converting.
 */
#include "platform/system/KernelNumbers.h"

#include <QByteArray>
#include <charconv>
#include <cmath>

namespace vantrel::platform {

namespace {
template <typename T>
std::optional<T> whole(QByteArrayView text, T low, T high) {
    text = text.trimmed();
    if (text.isEmpty() || text.front() == '+') return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    // An overflow sets ec, and trailing text leaves ptr short of the end, so "12 kB" gives
    // nothing.
    if (r.ec != std::errc() || r.ptr != end || value < low || value > high) return std::nullopt;
    return value;
}
}  // namespace

std::optional<qint64> boundedInteger(QByteArrayView text, qint64 low, qint64 high) { return whole(text, low, high); }

std::optional<quint64> boundedCount(QByteArrayView text, quint64 high) { return whole(text, quint64(0), high); }

std::optional<double> boundedReal(QByteArrayView text, double low, double high) {
    text = text.trimmed();
    // Digits, one point and a leading minus only: no exponent, "inf" or "nan" to read.
    qsizetype digits = 0, points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') ++digits;
        else if (c == '.') ++points;
        else if (!(c == '-' && i == 0)) return std::nullopt;
    }
    if (digits == 0 || points > 1 || digits > 40) return std::nullopt;
    bool ok = false;
    // QByteArray converts by the C locale, so the point is the decimal sign whatever the user's
    // language.
    const double value = text.toByteArray().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace vantrel::platform

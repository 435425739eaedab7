#include "core/Format.h"

#include <charconv>

namespace vantrel {

namespace {
// "%.<p>f" as printf would write it in the C locale, whatever the process locale is
// (QApplication adopts the user's locale, which may use a decimal comma).
QString fixed(double value, int precision) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return QString::fromLatin1(buffer, r.ptr - buffer);
}
QString withUnit(double value, int precision, const char* unit) {
    return fixed(value, precision) + QLatin1Char(' ') + QLatin1String(unit);
}
}  // namespace

QString fmt(qint64 kb) {
    const double b = static_cast<double>(kb) * 1024.0;
    if (b < 1'000'000.0) return withUnit(b / 1'000.0, 0, "KB");
    if (b >= 1'000'000'000.0) return withUnit(b / 1'000'000'000.0, 2, "GB");
    return withUnit(b / 1'000'000.0, 0, "MB");
}

QString bytes(qint64 count) {
    const double b = static_cast<double>(count);
    if (count < 1'000'000) return withUnit(b / 1'000.0, 0, "KB");
    if (count < 1'000'000'000) return withUnit(b / 1'000'000.0, 0, "MB");
    if (count < 1'000'000'000'000) return withUnit(b / 1'000'000'000.0, 2, "GB");
    return withUnit(b / 1'000'000'000'000.0, 2, "TB");
}

}  // namespace vantrel

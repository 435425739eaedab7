/*
 * Turns dates into the fixed UTC text of the history files and back, checking the shape first and
 * the calendar afterwards.
 */
#include "historystore/IsoDate.h"

#include <QRegularExpression>

namespace vantrel {

QString isoDateText(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")); }

std::optional<QDateTime> parseIsoDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})Z$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto n = [&](int i) { return m.captured(i).toInt(); };
    const QDate date(n(1), n(2), n(3));
    const QTime time(n(4), n(5), n(6));
    // The pattern accepts any digits, so 2025-02-30 or an hour of 24 gets past it and is refused
    // here.
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace vantrel

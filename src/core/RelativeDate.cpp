/*
 * Turns a moment into a short phrase relative to now. relDate settles missing dates and those
 * under a minute away, then largestUnit measures the distance in whole calendar units, and the
 * sign of the millisecond difference picks pastPhrase or futurePhrase. That sign alone carries the
 * direction, since largestUnit orders its two moments and returns a count that is never negative.
 */
#include "core/RelativeDate.h"

#include "core/Tr.h"
#include "platform/tasks/Clock.h"

#include <cstdlib>

namespace vantrel {

namespace {

// The largest calendar unit between two moments, counted the way a calendar counts
// whole units (a month from 31 January is 28 February), truncated toward zero.
struct Span {
    enum Unit { year, month, week, day, hour, minute, second } unit;
    qint64 count;
};

Span largestUnit(const QDateTime& from, const QDateTime& to) {
    // Walk from the earlier moment toward the later one.
    const QDateTime a = from <= to ? from : to;
    const QDateTime b = from <= to ? to : from;
    int months = (b.date().year() - a.date().year()) * 12 + (b.date().month() - a.date().month());
    // The difference of month numbers ignores the day and time, so it can be one too high: 31
    // January to 1 March gives 2, but two months on is 31 March, past the end, so 1 is left.
    if (a.addMonths(months) > b) --months;
    if (months >= 12) return {Span::year, months / 12};
    if (months >= 1) return {Span::month, months};
    const qint64 secs = a.secsTo(b);
    qint64 days = a.daysTo(b);
    // daysTo counts changes of date, not full days: 23:00 to 01:00 the next day gives 1, which
    // steps back to 0 and lets the 7200 seconds be told as 2 hours.
    if (a.addDays(days) > b) --days;
    if (days >= 7) return {Span::week, days / 7};
    if (days >= 1) return {Span::day, days};
    if (secs >= 3600) return {Span::hour, secs / 3600};
    if (secs >= 60) return {Span::minute, secs / 60};
    return {Span::second, secs};
}

QString pastPhrase(Span s) {
    const int n = int(s.count);
    switch (s.unit) {
    case Span::year: return Vantrel::tr("%n năm trước", nullptr, n);
    case Span::month: return Vantrel::tr("%n tháng trước", nullptr, n);
    case Span::week: return Vantrel::tr("%n tuần trước", nullptr, n);
    case Span::day: return Vantrel::tr("%n ngày trước", nullptr, n);
    case Span::hour: return Vantrel::tr("%n giờ trước", nullptr, n);
    case Span::minute: return Vantrel::tr("%n phút trước", nullptr, n);
    case Span::second: return Vantrel::tr("%n giây trước", nullptr, n);
    }
    return {};
}

QString futurePhrase(Span s) {
    const int n = int(s.count);
    switch (s.unit) {
    case Span::year: return Vantrel::tr("sau %n năm nữa", nullptr, n);
    case Span::month: return Vantrel::tr("sau %n tháng nữa", nullptr, n);
    case Span::week: return Vantrel::tr("sau %n tuần nữa", nullptr, n);
    case Span::day: return Vantrel::tr("sau %n ngày nữa", nullptr, n);
    case Span::hour: return Vantrel::tr("sau %n giờ nữa", nullptr, n);
    case Span::minute: return Vantrel::tr("sau %n phút nữa", nullptr, n);
    case Span::second: return Vantrel::tr("sau %n giây nữa", nullptr, n);
    }
    return {};
}

}  // namespace

QString relDate(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) return QStringLiteral("—");
    const QDateTime now = platform::now();
    const qint64 ms = now.msecsTo(*date);
    // Compared in milliseconds, before any rounding to seconds: 59,999 ms either way still gets
    // this phrase, while 60,000 ms goes on to the units.
    if (std::llabs(ms) < 60'000) return Vantrel::tr("vừa xong");
    const Span span = largestUnit(now, *date);
    return ms < 0 ? pastPhrase(span) : futurePhrase(span);
}

}  // namespace vantrel

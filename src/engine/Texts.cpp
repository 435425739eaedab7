#include "engine/Texts.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "engine/TrashBinPaths.h"
#include "engine/Rule.h"
#include "platform/Clock.h"

#include <QDate>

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
    if (a.addMonths(months) > b) --months;
    if (months >= 12) return {Span::year, months / 12};
    if (months >= 1) return {Span::month, months};
    const qint64 secs = a.secsTo(b);
    qint64 days = a.daysTo(b);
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

// Path components as the file system writes them: trailing "/" ignored, and the last
// component of "/" is "/".
QString trimmedPath(const QString& path) {
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/'))) p.chop(1);
    return p;
}

QString lastComponent(const QString& path) {
    const QString p = trimmedPath(path);
    if (p == QLatin1String("/")) return p;
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString parentPath(const QString& path) {
    const QString p = trimmedPath(path);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || p == QLatin1String("/")) return QString();
    if (slash == 0) return QStringLiteral("/");
    return trimmedPath(p.left(slash));
}

}  // namespace

QString relDate(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) return QStringLiteral("—");
    const QDateTime now = platform::now();
    const qint64 ms = now.msecsTo(*date);
    if (std::llabs(ms) < 60'000) return Vantrel::tr("vừa xong");
    const Span span = largestUnit(now, *date);
    return ms < 0 ? pastPhrase(span) : futurePhrase(span);
}

QString levelName(Level level) {
    switch (level) {
    case Level::safe: return Vantrel::tr("AN TOÀN");
    case Level::caution: return Vantrel::tr("CÂN NHẮC");
    case Level::never: return Vantrel::tr("KHÔNG XOÁ");
    }
    return {};
}

QString serviceLevelName(Level level) {
    if (level == Level::never) return Vantrel::tr("KHÔNG TẮT");
    return levelName(level);
}

QString itemTitle(const QString& foundPath) {
    // A row's Linux place is titled as the row's own path.
    const QString path = tableFormOf(foundPath);
    static const struct {
        const char* relative;
        const char* title;
    } known[] = {
        {"Library/Developer/Xcode/DerivedData", QT_TRANSLATE_NOOP("Vantrel", "Cache build Xcode")},
        {"Library/Developer/Xcode/Archives", QT_TRANSLATE_NOOP("Vantrel", "Bản lưu trữ Xcode")},
        {"Library/Developer/CoreSimulator/Devices", QT_TRANSLATE_NOOP("Vantrel", "Dữ liệu máy ảo iOS")},
        {"Library/Logs", QT_TRANSLATE_NOOP("Vantrel", "Nhật ký ứng dụng")},
    };
    const QString prefix = home() + QLatin1Char('/');
    for (const auto& row : known)
        if (path == prefix + QString::fromUtf8(row.relative)) return Vantrel::tr(row.title);

    if (path == home() + QStringLiteral("/.Trash") || path.contains(QStringLiteral("/.Trashes/")) ||
        isTrashBinPath(path))
        return Vantrel::tr("Thùng rác");

    const QString name = lastComponent(path);
    const QString lower = name.toLower();
    if (lower == QLatin1String("cache") || lower == QLatin1String("caches"))
        return Vantrel::tr("Bộ nhớ đệm") + QStringLiteral(" · ") + lastComponent(parentPath(path));
    return name;
}

QString shownReason(const QString& reason) {
    QString shown = reason;
    shown.remove(QLatin1Char('`'));
    return shown;
}

}  // namespace vantrel

#include "core/InterfaceLocale.h"

#include <QDateTime>
#include <QRegularExpression>

namespace vantrel {

namespace {

QLocale& currentInterfaceLocale() {
    static QLocale locale = QLocale::system();
    return locale;
}

// The locale's long date pattern without its weekday and with the month's short name:
// the abbreviated style of that locale ("MMM d, yyyy", "d MMM, yyyy").
QString abbreviatedDatePattern(const QLocale& locale) {
    static const QRegularExpression weekday(QStringLiteral("d{4}[^A-Za-z']*"));
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return pattern.trimmed();
}

}  // namespace

QLocale interfaceLocale() { return currentInterfaceLocale(); }

QLocale localeForLanguage(const QString& language, const QLocale& system) {
    const QLocale wanted(language);
    // A code that names a script ("zh-Hant") or a region ("pt-PT") asks for that one too.
    const QString named = language.section(QLatin1Char('-'), 1, 1);
    bool same = system.language() == wanted.language();
    if (named.size() == 4) same = same && system.script() == wanted.script();
    if (named.size() == 2) same = same && system.territory() == wanted.territory();
    return same ? system : wanted;
}

void setInterfaceLanguage(const QString& language) {
    setInterfaceLocale(localeForLanguage(language, QLocale::system()));
}

void setInterfaceLocale(const QLocale& locale) { currentInterfaceLocale() = locale; }

QString abbreviatedDateTime(const QDateTime& t) {
    const QLocale locale = interfaceLocale();
    const QDateTime local = t.toLocalTime();
    return locale.toString(local.date(), abbreviatedDatePattern(locale)) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

}  // namespace vantrel

#pragma once
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vantrel {

// The locale of the interface language: dates and times the interface shows follow the
// language the program speaks, not the system's, so a Vietnamese interface on an English
// system writes Vietnamese month names. The system locale is kept when it speaks the same
// language (its regional formats win); otherwise the language's own default locale.
QLocale interfaceLocale();

// The locale for an interface language ("vi", "en", "zh-Hant", "pt-PT") on a system whose
// locale is `system`: the system's when it speaks that language (in the script or region the
// code names, if it names one), else the language's own default locale.
QLocale localeForLanguage(const QString& language, const QLocale& system);

// Sets the interface language (a code of the language table); called once at start when the texts are
// loaded. Until then the system locale stands.
void setInterfaceLanguage(const QString& language);
void setInterfaceLocale(const QLocale& locale);

// `t` in the local time zone as the interface shows a moment: the locale's abbreviated
// date (month as a short name, no weekday) and its short time, "Dec 7, 2026 3:05 PM" in
// English, "7 thg 12, 2026 15:05" in Vietnamese.
QString abbreviatedDateTime(const QDateTime& t);

}  // namespace vantrel

#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

// The languages offered in the program, in the order they are listed, as
// translations/languages.txt lists them. The native names are shown as they stand, never
// translated.
struct AppLanguage {
    QString code;
    QString nativeName;
};
const QList<AppLanguage>& appLanguages();

// The offered language that a language code names, as its code in the table, or an empty
// text when none does. It takes the table's own codes and the forms the system gives
// ("de", "de-DE", "de_DE.UTF-8", "zh-Hant-TW", "zh_CN", "pt_BR"): Chinese goes by its
// script, or by its region when no script is named (Taiwan, Hong Kong and Macau write
// Traditional Chinese); Portuguese by its region, Brazil's being the default.
QString offeredLanguage(const QString& code);

// The first of the given codes that names an offered language, or an empty text.
QString firstOfferedLanguage(const QStringList& codes);

}  // namespace vantrel

/*
 * Reduces a language code to one the program offers. The code is cut into language, script and
 * region; Chinese and Portuguese are settled by rules of their own, other languages by looking up
 * the bare language in the table, which is converted on first use and then shared.
 */
#include "core/Languages.h"

#include "platform/entry/LanguageTable.h"

namespace vantrel {

const QList<AppLanguage>& appLanguages() {
    // The table the build writes from translations/languages.txt.
    static const QList<AppLanguage> table = [] {
        // The length is passed along because a string_view need not end in a null character.
        const auto fromUtf8 = [](std::string_view text) {
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
        };
        QList<AppLanguage> languages;
        for (const platform::plain::LanguageRow& row : platform::plain::languageTable())
            languages.append({fromUtf8(row.code), fromUtf8(row.nativeName)});
        return languages;
    }();
    return table;
}

QString offeredLanguage(const QString& code) {
    // "de_DE.UTF-8@euro" → the parts "de", "DE".
    QString name = code.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = name.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return {};
    const QString language = parts.first().toLower();
    QString script;
    QString region;
    // A four-character part is a script only ahead of any region; once a region is set, later
    // parts are ignored. "zh-Hant-TW" gives "hant" and "TW".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.size() == 4 && script.isEmpty() && region.isEmpty())
            script = part.toLower();
        else if (region.isEmpty())
            region = part.toUpper();
    }
    if (language == QLatin1String("zh")) {
        // A named script outranks the region, so "zh-Hans-TW" stays Simplified, as does a bare
        // "zh".
        const bool traditional = script.isEmpty()
            ? (region == QLatin1String("TW") || region == QLatin1String("HK") || region == QLatin1String("MO"))
            : script == QLatin1String("hant");
        return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    // Any named region other than BR takes the second form: "pt-AO" gives "pt-PT".
    if (language == QLatin1String("pt"))
        return region.isEmpty() || region == QLatin1String("BR") ? QStringLiteral("pt-BR") : QStringLiteral("pt-PT");
    // Script and region play no part here: "de-AT" matches a row coded "de".
    for (const AppLanguage& l : appLanguages())
        if (l.code == language) return l.code;
    return {};
}

QString firstOfferedLanguage(const QStringList& codes) {
    for (const QString& code : codes) {
        const QString offered = offeredLanguage(code);
        if (!offered.isEmpty()) return offered;
    }
    return {};
}

}  // namespace vantrel

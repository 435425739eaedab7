/*
 * Finds the Qt translation file for an interface language and installs it in the application,
 * reporting a missing file by the return value alone.
 */
#include "shell/QtTranslations.h"

#include "platform/entry/LanguageTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantrel {

QString qtTranslationName(const QString& language) {
    // The language table names it (translations/languages.txt).
    if (const platform::plain::LanguageRow* row = platform::plain::languageRow(language.toStdString()))
        return QString::fromUtf8(row->qtName.data(), qsizetype(row->qtName.size()));
    QString name = language;
    // A code without a table row is only respelled, as "xx-YY" to "xx_YY".
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool installQtTranslator(QCoreApplication& app, const QString& language, const QString& folder) {
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_") + qtTranslationName(language), from) &&
        QCoreApplication::installTranslator(translator))
        return true;
    // The application owns the translator, so without this a failed one would stay until exit.
    delete translator;
    return false;
}

}  // namespace vantrel

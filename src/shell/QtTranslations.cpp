#include "shell/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantrel {

QString qtTranslationName(const QString& language) {
    if (language == QLatin1String("zh-Hans")) return QStringLiteral("zh_CN");
    if (language == QLatin1String("zh-Hant")) return QStringLiteral("zh_TW");
    if (language == QLatin1String("pt-PT")) return QStringLiteral("pt");
    QString name = language;
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool installQtTranslator(QCoreApplication& app, const QString& language, const QString& folder) {
    const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_") + qtTranslationName(language), from) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace vantrel

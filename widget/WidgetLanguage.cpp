#include "WidgetLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantrel::widget {

QString widgetLanguage(const QStringList& systemLanguages) {
    for (const QString& code : systemLanguages) {
        // "en", "en-GB", "en_US.UTF-8" → "en".
        const QString lang = code.section(QLatin1Char('.'), 0, 0)
                                 .section(QLatin1Char('-'), 0, 0)
                                 .section(QLatin1Char('_'), 0, 0)
                                 .toLower();
        if (lang == QLatin1String("en") || lang == QLatin1String("vi")) return lang;
    }
    return QStringLiteral("vi");
}

QString installWidgetTranslator(QCoreApplication& app) {
    const QString language = widgetLanguage(QLocale::system().uiLanguages());
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/widget-i18n/vantrel_%1.qm").arg(language)) &&
        QCoreApplication::installTranslator(translator))
        return language;
    delete translator;
    return QStringLiteral("vi");
}

}  // namespace vantrel::widget

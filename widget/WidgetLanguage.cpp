/*
 * Picks a language from the system's list and loads its texts from the program's resources.
 */
#include "WidgetLanguage.h"

#include "core/Languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantrel::widget {

QString widgetLanguage(const QStringList& systemLanguages) {
    const QString offered = firstOfferedLanguage(systemLanguages);
    return offered.isEmpty() ? QStringLiteral("vi") : offered;
}

QString installWidgetTranslator(QCoreApplication& app) {
    const QString language = widgetLanguage(QLocale::system().uiLanguages());
    // Owned by the application, since Qt keeps only a pointer to an installed translator.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral(":/widget-i18n/vantrel_%1.qm").arg(language)) &&
        QCoreApplication::installTranslator(translator))
        return language;
    // A missing or refused file leaves the source texts showing, so the return value names their
    // language.
    delete translator;
    return QStringLiteral("vi");
}

}  // namespace vantrel::widget

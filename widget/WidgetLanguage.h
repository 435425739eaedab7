#pragma once
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace vantrel::widget {

// The widget follows the system's languages (it shares no settings with the application):
// "en" when English comes before Vietnamese among them, else "vi", the source language.
QString widgetLanguage(const QStringList& systemLanguages);

// Installs the English texts when the system asks for English, else the Linux wording of the
// Vietnamese ones. Returns the language installed.
QString installWidgetTranslator(QCoreApplication& app);

}  // namespace vantrel::widget

#pragma once
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace vantrel::widget {

// The widget follows the system's languages (it shares no settings with the application):
// the first of them that the program offers, else "vi", the source language.
QString widgetLanguage(const QStringList& systemLanguages);

// Installs the texts of that language (for Vietnamese, the Linux wording of the source
// texts). Returns the language installed.
QString installWidgetTranslator(QCoreApplication& app);

}  // namespace vantrel::widget

#pragma once
#include "core/Languages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace vantrel {

// The interface language chosen inside the program: the first entry of "AppleLanguages"
// in the program's own settings, or nothing (follow the system) when the key is absent
// or holds no entry.
std::optional<QString> chosenLanguage();

// Stores the chosen language as the one entry of "AppleLanguages", or removes the key
// (follow the system) for none, and records it as the desired language of the shared
// language state. The settings write it soon after, on the pool. The choice applies at
// the next start.
void setLanguage(const std::optional<QString>& code);

// The language the interface is shown in, as its code in the table of offered languages:
// the chosen language when the table has it, else the first of the system's languages that
// the table has; Vietnamese (the source language) when none of them is offered.
QString interfaceLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages);

// Loads the texts of the interface language into `app`: that language's translation, or
// for Vietnamese the Linux wording of the source texts that name the other platform. Called
// once at start; a change of language applies at the next start. Returns the language in
// force.
QString installTranslator(QCoreApplication& app);

}  // namespace vantrel

#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

// The interface language chosen inside the program: the first entry of "AppleLanguages"
// in the program's own settings, or nothing (follow the system) when the key is absent
// or holds no entry.
std::optional<QString> chosenLanguage();

// The language the interface is shown in, "en" or "vi" (the source language): the chosen
// language when there is one, else the first of the system's languages that the program
// has; the source language when none of them is English.
QString interfaceLanguage(const std::optional<QString>& chosen, const QStringList& systemLanguages);

// Loads the English texts into `app` when the interface language is English. Called once
// at start; a change of language applies at the next start. Returns the language in force.
QString installTranslator(QCoreApplication& app);

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform::plain {

// The interface language, chosen in plain C++ as the model code chooses it (chosenLanguage,
// interfaceLanguage, offeredLanguage), for the program's entry.

// The offered language that a language code names ("de_DE.UTF-8", "zh-Hant-TW", "pt"), as
// its code in the table of offered languages, or an empty text.
std::string offeredLanguageOf(std::string_view code);

// The user's languages from the environment, most wanted first, as the system's language
// list names them ("de-DE", "pt-UTF" for "pt.UTF-8", a three-letter code in its two-letter
// form): LANGUAGE's entries when it is set, else the message locale (LC_ALL, LC_MESSAGES,
// LANG). Names that name no language ("C", "POSIX") are left out.
std::vector<std::string> systemLanguages();

// The first entry of "AppleLanguages" in the settings file's INI text, or nothing (follow the
// system) when the key is absent, holds no entry or the text does not decode.
std::optional<std::string> chosenLanguageIn(std::string_view iniText);

// The chosen language when offered, else the first offered system language, else "vi".
std::string interfaceLanguageFor(const std::optional<std::string>& chosen, const std::vector<std::string>& system);

// The program's settings file: "Vantrel/Vantrel.ini" in XDG_CONFIG_HOME when it names an
// absolute path, else in standardHome()'s ".config".
std::string settingsFile();

// The interface language now: the settings file's choice and the environment.
std::string currentInterfaceLanguage();

// The interface language from the environment alone, for vantrel-widget, which shares no
// settings with the program.
std::string systemInterfaceLanguage();

}  // namespace vantrel::platform::plain

#pragma once
#include <span>
#include <string_view>

namespace vantrel::platform::plain {

// The interface languages the program offers, as translations/languages.txt lists them; the
// build writes the table from that list (LanguageTable.cpp.in). UTF-8.
struct LanguageRow {
    std::string_view code;        // "zh-Hans": the settings' and the translation file's name
    std::string_view nativeName;  // as the language menu shows it, never translated
    std::string_view qtName;      // Qt's own translation files for it: qtbase_<qtName>.qm
};

// The offered languages, in the order of the language menu, Vietnamese first.
std::span<const LanguageRow> languageTable();

// The row of a code of the table, or none.
const LanguageRow* languageRow(std::string_view code);

// The two-letter code of an offered language's three-letter code ("deu", "ger": "de"), or an
// empty text.
std::string_view twoLetterCodeOf(std::string_view threeLetterCode);

}  // namespace vantrel::platform::plain

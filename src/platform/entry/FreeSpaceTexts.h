#pragma once
#include <string_view>

namespace vantrel::platform::plain {

// The free-space answer's texts in one interface language, taken from the translation files
// when the program is built (UTF-8).
struct FreeSpaceTexts {
    std::string_view language;       // its code in the table of offered languages
    std::string_view unreadable;     // the error text, %1 the home folder
    std::string_view answer;         // "%1 còn %2 trống / %3."
    std::string_view homeDisk;       // the home's disk when no mount was found for it
    std::string_view homeDiskAt;     // "Ổ chính (%1)": the home's disk without a label
};

// The texts of a language; the source texts for a code the table does not hold.
const FreeSpaceTexts& freeSpaceTexts(std::string_view language);

}  // namespace vantrel::platform::plain

#pragma once
#include <string_view>

namespace vantrel::platform::plain {

// The command line's usage in one interface language, taken from the translation files when
// the program is built (UTF-8).
struct UsageTexts {
    std::string_view language;       // its code in the table of offered languages
    std::string_view usage;          // "Cách dùng:", above the forms of the command
    std::string_view noOption;       // what the program does without an option
    std::string_view scan;           // --scan
    std::string_view freeSpace;      // --free-space
    std::string_view notify;         // --notify
    std::string_view link;           // vantrel://<page>, %1 the pages' names
    std::string_view help;           // --help
    std::string_view version;        // --version
    std::string_view unknownOption;  // "Không có tuỳ chọn %1."
    std::string_view onlyWith;       // "Tuỳ chọn %1 chỉ dùng cùng với %2."
};

// The texts of a language; the source texts for a code the table does not hold.
const UsageTexts& usageTexts(std::string_view language);

}  // namespace vantrel::platform::plain

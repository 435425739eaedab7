#pragma once
#include <string_view>

namespace vantrel::platform::plain {

// The command line's usage and refusals, and the lines the programs say before a window
// opens, in one interface language, taken from the translation files when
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
    std::string_view strayArgument;  // "Không nhận đối số %1."
    std::string_view noDisplay;      // no display for a window
    std::string_view missingHome;    // "Thư mục nhà %1 không có…"
    std::string_view widgetFamily;   // vantrel-widget's --family
    std::string_view takesOneOf;     // "Tuỳ chọn %1 nhận một trong các giá trị: %2."
};

// The texts of a language; the source texts for a code the table does not hold.
const UsageTexts& usageTexts(std::string_view language);

}  // namespace vantrel::platform::plain

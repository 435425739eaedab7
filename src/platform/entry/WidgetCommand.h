#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vantrel::platform::plain {

// vantrel-widget's command line, read and answered in plain C++ as `vantrel`'s is: the
// usage, the version and a refusal need no display, and their texts come from the same
// translation files.
//   vantrel-widget [--family small|medium] | --help | --version

enum class WidgetRequest {
    window,   // the widget, in the size asked for (or the one last chosen)
    help,     // --help or -h: the usage on standard output
    version,  // --version or -v: the name and version on standard output
    refused,  // an unknown option, a stray argument, or --family without a size it knows
};

struct WidgetCommand {
    WidgetRequest request = WidgetRequest::window;
    std::string family;   // the size given with --family (the last one); empty when none
    std::string refusal;  // why it was refused, in `language`
};

// Reads the command line; `families` are the sizes --family accepts. Qt's own options are
// passed over with their values. A refusal wins over everything else (the first one
// written), then --help, then --version.
WidgetCommand widgetCommand(int argc, char** argv, std::span<const std::string_view> families,
                            const std::string& language);

// The usage in `language` (UTF-8, each line ending in a line feed).
std::string widgetUsageIn(const std::string& language, std::span<const std::string_view> families);

// Prints what a command other than `window` asks for and returns the program's status: the
// usage or the version on standard output and 0; a refusal on standard error, followed by
// the usage, and 2.
int answerWidgetCommand(const WidgetCommand& command, std::span<const std::string_view> families,
                        const std::string& language);

}  // namespace vantrel::platform::plain

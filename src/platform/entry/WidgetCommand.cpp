/*
 * Turns the widget's arguments into one WidgetCommand, then prints the answer to a request that
 * opens no window. Parsing goes once from left to right and returns at the first argument it
 * refuses, while help and version are only remembered until the end. A refusal's text is built
 * during parsing and carried in the command; the answering step prints it with the usage below.
 */
#include "platform/entry/WidgetCommand.h"

#include "platform/entry/EntryArguments.h"
#include "platform/entry/PlainText.h"
#include "platform/entry/PlainUsage.h"
#include "platform/entry/UsageTexts.h"

#include <algorithm>

namespace vantrel::platform::plain {

namespace {

constexpr std::string_view program = "vantrel-widget";
constexpr std::string_view familyOption = "--family";

std::string joined(std::span<const std::string_view> names, std::string_view separator) {
    std::string out;
    for (std::string_view n : names) {
        // No separator before the first name: "small" and "medium" with "|" give "small|medium",
        // and no names give an empty string.
        if (!out.empty()) out += separator;
        out += n;
    }
    return out;
}

}  // namespace

WidgetCommand widgetCommand(int argc, char** argv, std::span<const std::string_view> families,
                            const std::string& language) {
    const UsageTexts& t = usageTexts(language);
    const auto refused = [](std::string why) { return WidgetCommand{WidgetRequest::refused, {}, std::move(why)}; };
    const auto known = [families](std::string_view name) {
        return std::find(families.begin(), families.end(), name) != families.end();
    };
    bool help = false, version = false;
    std::string family;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version" || a == "-v") {
            version = true;
        } else if (a == familyOption || (a.starts_with(familyOption) && a[familyOption.size()] == '=')) {
            // The value follows, as a word of its own or after "=", whatever it looks like.
            const std::string_view value = a.size() > familyOption.size() ? a.substr(familyOption.size() + 1)
                                           : i + 1 < argc                 ? std::string_view(argv[++i])
                                                                          : std::string_view();
            // A missing value arrives here as an empty view, so it is refused like an unknown
            // size. "--family=small" is cut at 9, past the option's eight characters and the "=",
            // which leaves "small".
            if (!known(value))
                return refused(withArguments(t.takesOneOf, {std::string(familyOption), joined(families, ", ")}));
            family = value;
        } else if (!a.starts_with('-')) {
            // An empty argument has no dash either, so it is refused here too.
            return refused(withArguments(t.strayArgument, {std::string(a)}));
        } else if (const int taken = qtOptionArguments(argc, argv, i); taken > 0) {
            // The count includes the option itself, and the loop's own step passes one: a count of
            // 2 adds 1 here.
            i += taken - 1;  // its value
        } else {
            return refused(withArguments(t.unknownOption, {std::string(a)}));
        }
    }
    if (help) return {WidgetRequest::help, {}, {}};
    if (version) return {WidgetRequest::version, {}, {}};
    return {WidgetRequest::window, family, {}};
}

// The forms and option names are written out here, so an option added to the parser must be added
// here as well.
std::string widgetUsageIn(const std::string& language, std::span<const std::string_view> families) {
    const UsageTexts& t = usageTexts(language);
    std::string text(t.usage);
    text += "\n  vantrel-widget [--family " + joined(families, "|") + "]\n  vantrel-widget --help | --version\n\n";
    text += usageOptionLine("--family <family>", t.widgetFamily);
    text += usageOptionLine("--help", t.help);
    text += usageOptionLine("--version", t.version);
    return text;
}

int answerWidgetCommand(const WidgetCommand& command, std::span<const std::string_view> families,
                        const std::string& language) {
    switch (command.request) {
    case WidgetRequest::version:
        printNow(stdout, std::string(program) + ' ' + VANTREL_VERSION + '\n');
        return 0;
    case WidgetRequest::refused:
        // The refusal is already in the language given to widgetCommand; pass the same one here,
        // or the two halves differ.
        printNow(stderr, std::string(program) + ": " + command.refusal + '\n' + widgetUsageIn(language, families));
        return 2;
    // A window request would also land here and print the usage with status 0, so the caller must
    // handle it first.
    default:
        printNow(stdout, widgetUsageIn(language, families));
        return 0;
    }
}

}  // namespace vantrel::platform::plain

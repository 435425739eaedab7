/*
 * Sorts the command line into a single request before the application object exists.
 * entryCommand() walks the arguments once, returning at once on one it must refuse and otherwise
 * only noting what it saw; the combinations are judged after the loop. Options it does not handle
 * itself go to qtOptionArguments(), whose count tells the loop how far to skip.
 */
#include "platform/entry/EntryArguments.h"

#include <string_view>

namespace vantrel::platform {

namespace {
// Qt's options that the application object reads, named with one dash or two; those in the
// first list take the next argument (or "=value") as their value.
constexpr std::string_view qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",       "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "session", "style", "stylesheet", "display", "name", "title", "geometry", "qmljsdebugger",
};
constexpr std::string_view qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes and without "=value"; whether it had a value.
std::string_view optionName(std::string_view argument, bool& hasValue) {
    // The caller has already checked for a leading dash. "--style=fusion" becomes "style=fusion"
    // here, and the cut at "=" leaves "style" with hasValue true.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    hasValue = equals != std::string_view::npos;
    return hasValue ? argument.substr(0, equals) : argument;
}

template <std::size_t N>
bool listed(const std::string_view (&names)[N], std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}
}  // namespace

int qtOptionArguments(int argc, char** argv, int i) {
    const std::string_view a = argv[i];
    if (!a.starts_with('-') || a.size() < 2 || a == "--") return 0;
    bool hasValue = false;
    const std::string_view name = optionName(a, hasValue);
    // A flag takes no value, so "-sync=1" counts as 0 and entryCommand() refuses it as unknown.
    if (listed(qtFlags, name)) return hasValue ? 0 : 1;
    if (!listed(qtOptionsWithValue, name)) return 0;
    // The following argument is counted without being looked at: in "-style --help" the "--help"
    // is the style's value and asks for no help.
    return hasValue || i + 1 >= argc ? 1 : 2;
}

EntryCommand entryCommand(int argc, char** argv) {
    bool help = false, version = false, freeSpace = false, notice = false;
    std::string_view link;  // the first one
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-") return {EntryRequest::unknownOption, std::string(a)};
        if (!a.starts_with('-')) {
            if (!a.starts_with("vantrel:")) return {EntryRequest::strayArgument, std::string(a)};
            if (link.empty()) link = a;
            continue;
        }
        if (a == "--help" || a == "-h") {
            help = true;
        } else if (a == "--version") {
            version = true;
        } else if (a == "--free-space") {
            freeSpace = true;
        } else if (a == "--notify") {
            notice = true;
        } else if (a == "--scan") {
            // Accepted but not recorded, so the request stays `interface` unless another argument
            // changes it.
            continue;
        } else {
            const int taken = qtOptionArguments(argc, argv, i);
            if (taken == 0) return {EntryRequest::unknownOption, std::string(a)};
            // The loop's own ++i steps past the option, so a count of 2 adds one here and a count
            // of 1 adds nothing.
            i += taken - 1;  // its value
        }
    }
    // Checked only after the loop because the order is free: "--notify --free-space" is as valid
    // as the reverse.
    if (notice && !freeSpace) return {EntryRequest::notifyAlone, "--notify"};
    if (freeSpace && !link.empty()) return {EntryRequest::strayArgument, std::string(link)};
    if (help) return {EntryRequest::help, {}};
    if (version) return {EntryRequest::version, {}};
    if (freeSpace) return {notice ? EntryRequest::freeSpaceNotice : EntryRequest::freeSpace, {}};
    return {};
}

}  // namespace vantrel::platform

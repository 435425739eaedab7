/*
 * Answers the commands that need only text on a terminal: usage, version, refusals and the missing
 * display. The request picks the stream and the exit status, the interface language picks the
 * table of texts, and the pieces are joined into one string before it is printed. Option lines are
 * laid out by one shared function, so that the descriptions line up.
 */
#include "platform/entry/PlainUsage.h"

#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainText.h"
#include "platform/entry/UsageTexts.h"

#include <cstdio>
#include <string_view>

namespace vantrel::platform::plain {

std::string usageOptionLine(std::string_view option, std::string_view description) {
    constexpr std::size_t column = 22;
    std::string line = "  ";
    line += option;
    // Descriptions start at column 22: "  --scan" is 8 characters long and gets 14 spaces. An
    // option that reaches the column still gets one space, so the two never run together.
    line.append(line.size() < column ? column - line.size() : 1, ' ');
    line += description;
    line += '\n';
    return line;
}

void printNow(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
    // Without the flush, text for a pipe or a file could wait in the stdio buffer and appear after
    // output written by other means.
    std::fflush(out);
}

std::string usageTextIn(const std::string& language) {
    const UsageTexts& t = usageTexts(language);
    std::string text(t.usage);
    text += "\n  vantrel [--scan | vantrel://<page>]\n  vantrel --free-space [--notify]\n  vantrel --help | --version\n\n";
    text += t.noOption;
    text += "\n\n";
    text += usageOptionLine("--scan", t.scan);
    text += usageOptionLine("--free-space", t.freeSpace);
    text += usageOptionLine("--notify", t.notify);
    // The page names are put in from the shared constant, so a translation holds a marker instead
    // of its own copy of the list.
    text += usageOptionLine("vantrel://<page>", withArguments(t.link, {linkPageNames}));
    text += usageOptionLine("--help", t.help);
    text += usageOptionLine("--version", t.version);
    return text;
}

std::string versionText() { return std::string("Vantrel ") + VANTREL_VERSION + '\n'; }

int answerUsageCommand(const EntryCommand& command) {
    switch (command.request) {
    case EntryRequest::version:
        // The version is the same in every language, so this case does not read the settings file.
        printNow(stdout, versionText());
        return 0;
    case EntryRequest::unknownOption:
    case EntryRequest::notifyAlone:
    case EntryRequest::strayArgument: {
        const std::string language = currentInterfaceLanguage();
        const UsageTexts& t = usageTexts(language);
        // The patterns take their arguments by marker rank: in the last case the lowest-numbered
        // marker gets the option given and the next one "--free-space", so a translation may put
        // them in either order.
        const std::string refusal =
            command.request == EntryRequest::unknownOption   ? withArguments(t.unknownOption, {command.option})
            : command.request == EntryRequest::strayArgument ? withArguments(t.strayArgument, {command.option})
                                                             : withArguments(t.onlyWith, {command.option, "--free-space"});
        // The refusal comes first and goes out with the usage in one call, both in the language
        // looked up once above.
        printNow(stderr, "vantrel: " + refusal + "\n" + usageTextIn(language));
        return 2;
    }
    // Any request not named above gets the usage as a normal answer with status 0, so a new
    // request that needs something else must have its own case.
    default:
        printNow(stdout, usageTextIn(currentInterfaceLanguage()));
        return 0;
    }
}

int answerNoDisplay(const std::string& program, const std::string& language) {
    printNow(stderr, program + ": " + std::string(usageTexts(language).noDisplay) + '\n');
    return 1;
}

}  // namespace vantrel::platform::plain

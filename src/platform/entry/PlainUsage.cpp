#include "platform/entry/PlainUsage.h"

#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainText.h"
#include "platform/entry/UsageTexts.h"

#include <cstdio>
#include <string_view>

namespace vantrel::platform::plain {

namespace {

// An option's line: the option in a column of its own, then what it does.
std::string optionLine(std::string_view option, std::string_view description) {
    constexpr std::size_t column = 22;
    std::string line = "  ";
    line += option;
    line.append(line.size() < column ? column - line.size() : 1, ' ');
    line += description;
    line += '\n';
    return line;
}

void print(std::FILE* out, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fflush(out);
}

}  // namespace

std::string usageTextIn(const std::string& language) {
    const UsageTexts& t = usageTexts(language);
    std::string text(t.usage);
    text += "\n  vantrel [--scan | vantrel://<page>]\n  vantrel --free-space [--notify]\n  vantrel --help | --version\n\n";
    text += t.noOption;
    text += "\n\n";
    text += optionLine("--scan", t.scan);
    text += optionLine("--free-space", t.freeSpace);
    text += optionLine("--notify", t.notify);
    text += optionLine("vantrel://<page>", withArguments(t.link, {linkPageNames}));
    text += optionLine("--help", t.help);
    text += optionLine("--version", t.version);
    return text;
}

std::string versionText() { return std::string("Vantrel ") + VANTREL_VERSION + '\n'; }

int answerUsageCommand(const EntryCommand& command) {
    switch (command.request) {
    case EntryRequest::version:
        print(stdout, versionText());
        return 0;
    case EntryRequest::unknownOption:
    case EntryRequest::notifyAlone: {
        const std::string language = currentInterfaceLanguage();
        const UsageTexts& t = usageTexts(language);
        const std::string refusal = command.request == EntryRequest::unknownOption
                                        ? withArguments(t.unknownOption, {command.option})
                                        : withArguments(t.onlyWith, {command.option, "--free-space"});
        print(stderr, "vantrel: " + refusal + "\n" + usageTextIn(language));
        return 2;
    }
    default:
        print(stdout, usageTextIn(currentInterfaceLanguage()));
        return 0;
    }
}

}  // namespace vantrel::platform::plain

#include "platform/entry/PlainLanguage.h"

#include "platform/entry/LanguageTable.h"
#include "platform/entry/PlainHome.h"
#include "platform/entry/PlainPaths.h"
#include "platform/entry/PlainText.h"

#include <algorithm>

namespace vantrel::platform::plain {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string uppered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

std::string trimmedText(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    std::size_t b = 0, e = text.size();
    while (b < e && space(text[b])) ++b;
    while (e > b && space(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

// An INI value's items: split at commas outside quotes, quotes removed, escapes decoded,
// unquoted parts trimmed.
std::vector<std::string> iniItems(std::string_view value) {
    std::vector<std::string> items;
    std::string current;
    std::string pendingSpace;  // unquoted white space, kept only when more text follows
    bool quoted = false, started = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            current += pendingSpace;
            pendingSpace.clear();
            started = true;
        } else if (c == '\\' && i + 1 < value.size()) {
            const char e = value[++i];
            current += pendingSpace;
            pendingSpace.clear();
            started = true;
            switch (e) {
                case 'n': current += '\n'; break;
                case 't': current += '\t'; break;
                case 'r': current += '\r'; break;
                default: current += e;
            }
        } else if (c == ',' && !quoted) {
            items.push_back(current);
            current.clear();
            pendingSpace.clear();
            started = false;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (started) pendingSpace += c;
        } else {
            current += pendingSpace;
            pendingSpace.clear();
            current += c;
            started = true;
        }
    }
    items.push_back(current);
    return items;
}

}  // namespace

std::string offeredLanguageOf(std::string_view code) {
    // "de_DE.UTF-8@euro" → the parts "de", "DE".
    std::string name(code.substr(0, code.find('.')));
    name = name.substr(0, name.find('@'));
    std::replace(name.begin(), name.end(), '_', '-');
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('-', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (parts.empty()) return {};
    const std::string language = lowered(parts.front());
    std::string script, region;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && script.empty() && region.empty())
            script = lowered(parts[i]);
        else if (region.empty())
            region = uppered(parts[i]);
    }
    if (language == "zh") {
        const bool traditional = script.empty() ? (region == "TW" || region == "HK" || region == "MO") : script == "hant";
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    if (language == "pt") return region.empty() || region == "BR" ? "pt-BR" : "pt-PT";
    return languageRow(language) ? language : std::string();
}

namespace {

bool asciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A script subtag: four letters, a capital and three small ones ("Hant", "Latn").
bool scriptTag(std::string_view tag) {
    if (tag.size() != 4 || tag[0] < 'A' || tag[0] > 'Z') return false;
    for (std::size_t i = 1; i < 4; ++i)
        if (tag[i] < 'a' || tag[i] > 'z') return false;
    return true;
}

// The two-letter code of an offered language's three-letter code (both ISO 639-2 forms), to
// which the system's language list widens it; any other code as it is.
std::string twoLetterLanguage(const std::string& language) {
    const std::string_view two = twoLetterCodeOf(language);
    return two.empty() ? language : std::string(two);
}

// One entry of the user's language list in the form the system's language list gives it:
// "language[-Script][-REGION]" from a name such as "de_DE.UTF-8", read up to the first part
// that is not letters and digits; nothing when it names no language of two or three letters.
std::optional<std::string> languageEntry(std::string_view name) {
    std::string language, script, region;
    enum { languagePart, scriptPart, regionPart, done } state = languagePart;
    while (!name.empty() && state != done) {
        const std::size_t end = name.find_first_of("-_.@");
        const std::string_view tag = name.substr(0, end);
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), asciiAlnum)) break;
        const bool more = end != std::string_view::npos;
        name = more ? name.substr(end + 1) : std::string_view();
        if (state == languagePart) {
            if (tag.size() != 2 && tag.size() != 3) return std::nullopt;
            language = tag;
            state = more ? scriptPart : done;
        } else if (state == scriptPart && scriptTag(tag)) {
            script = tag;
            state = more ? regionPart : done;
        } else {
            region = tag;
            state = done;
        }
    }
    if (state == languagePart) return std::nullopt;
    std::string entry = twoLetterLanguage(language);
    if (!script.empty()) entry += '-' + script;
    if (!region.empty()) entry += '-' + region;
    return entry;
}

}  // namespace

std::vector<std::string> systemLanguages() {
    // LANGUAGE's entries when it is set, else the message locale.
    std::vector<std::string> names;
    const std::string languages = environment("LANGUAGE");
    if (!languages.empty()) {
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = languages.find(':', start);
            names.push_back(languages.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    } else {
        std::string messages = environment("LC_ALL");
        if (messages.empty()) messages = environment("LC_MESSAGES");
        if (messages.empty()) messages = environment("LANG");
        names.push_back(messages);
    }
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (const std::optional<std::string> entry = languageEntry(name)) out.push_back(*entry);
    return out;
}

std::optional<std::string> chosenLanguageIn(std::string_view iniText) {
    std::optional<std::string> value;
    std::string section;
    std::size_t start = 0;
    while (start < iniText.size()) {
        std::size_t end = iniText.find('\n', start);
        if (end == std::string_view::npos) end = iniText.size();
        std::string line = trimmedText(iniText.substr(start, end - start));
        start = end + 1;
        // A line that ends in a backslash goes on in the next one.
        while (!line.empty() && line.back() == '\\' && start < iniText.size()) {
            line.pop_back();
            std::size_t next = iniText.find('\n', start);
            if (next == std::string_view::npos) next = iniText.size();
            line += trimmedText(iniText.substr(start, next - start));
            start = next + 1;
        }
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string::npos) return std::nullopt;  // does not decode
            section = line.substr(1, close - 1);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (section != "General" && section != "%General" && !section.empty()) continue;
        if (trimmedText(std::string_view(line).substr(0, equals)) != "AppleLanguages") continue;
        value = line.substr(equals + 1);
    }
    if (!value) return std::nullopt;
    const std::vector<std::string> items = iniItems(*value);
    std::string first = items.front();
    // "@@" stands for a text that starts with "@"; any other "@" form is no text.
    if (!first.empty() && first.front() == '@') {
        if (first.compare(0, 2, "@@") != 0) return std::nullopt;
        first.erase(0, 1);
    }
    if (first.empty()) return std::nullopt;
    return first;
}

std::string interfaceLanguageFor(const std::optional<std::string>& chosen, const std::vector<std::string>& system) {
    const std::vector<std::string> codes = chosen ? std::vector<std::string>{*chosen} : system;
    for (const std::string& code : codes) {
        std::string offered = offeredLanguageOf(code);
        if (!offered.empty()) return offered;
    }
    return "vi";
}

std::string settingsFile() {
    // As Qt places it: the base-directory rules ignore a relative XDG_CONFIG_HOME.
    std::string folder = environment("XDG_CONFIG_HOME");
    if (folder.empty() || folder.front() != '/') folder = standardHome() + "/.config";
    return folder + "/Vantrel/Vantrel.ini";
}

std::string systemInterfaceLanguage() { return interfaceLanguageFor(std::nullopt, systemLanguages()); }

std::string currentInterfaceLanguage() {
    std::string text;
    std::optional<std::string> chosen;
    // The same bound as every stored file the program reads.
    if (readSmallFile(settingsFile(), std::size_t{256} << 20, text)) chosen = chosenLanguageIn(text);
    return interfaceLanguageFor(chosen, systemLanguages());
}

}  // namespace vantrel::platform::plain

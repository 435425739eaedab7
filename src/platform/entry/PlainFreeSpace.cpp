#include "platform/entry/PlainFreeSpace.h"

#include "platform/entry/FreeSpaceTexts.h"
#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainPaths.h"
#include "platform/entry/PlainVolume.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace vantrel::platform::plain {

namespace {

std::string withSizeUnit(double value, int precision, const char* unit) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return std::string(buffer, r.ptr) + ' ' + unit;
}

// "%1", "%2"... replaced in one pass, as QString::arg with several arguments does: the
// lowest-numbered markers take the arguments in order; text put in is never read again.
std::string withArguments(std::string_view pattern, const std::vector<std::string>& arguments) {
    struct Marker {
        std::size_t at, length;
        int number;
    };
    std::vector<Marker> markers;
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%' || pattern[i + 1] < '0' || pattern[i + 1] > '9') continue;
        int number = pattern[i + 1] - '0';
        std::size_t length = 2;
        if (i + 2 < pattern.size() && pattern[i + 2] >= '0' && pattern[i + 2] <= '9') {
            number = number * 10 + (pattern[i + 2] - '0');
            length = 3;
        }
        markers.push_back({i, length, number});
        i += length - 1;
    }
    std::vector<int> numbers;
    for (const Marker& m : markers)
        if (std::find(numbers.begin(), numbers.end(), m.number) == numbers.end()) numbers.push_back(m.number);
    std::sort(numbers.begin(), numbers.end());
    std::string out;
    std::size_t from = 0;
    for (const Marker& m : markers) {
        const auto index = std::size_t(std::find(numbers.begin(), numbers.end(), m.number) - numbers.begin());
        if (index >= arguments.size()) continue;
        out.append(pattern.substr(from, m.at - from));
        out += arguments[index];
        from = m.at + m.length;
    }
    out.append(pattern.substr(from));
    return out;
}

}  // namespace

std::string sizeText(std::int64_t count) {
    const double b = static_cast<double>(count);
    if (count < 1'000'000) return withSizeUnit(b / 1'000.0, 0, "KB");
    if (count < 1'000'000'000) return withSizeUnit(b / 1'000'000.0, 0, "MB");
    if (count < 1'000'000'000'000) return withSizeUnit(b / 1'000'000'000.0, 2, "GB");
    return withSizeUnit(b / 1'000'000'000'000.0, 2, "TB");
}

PlainAnswer freeSpaceAnswerIn(const std::string& language, std::int64_t available, std::int64_t total,
                              const std::string& volumeName) {
    const FreeSpaceTexts& texts = freeSpaceTexts(language);
    if (total <= 0) return {false, std::string(texts.unreadable)};
    const std::string name = volumeName.empty() ? std::string(texts.homeDisk) : volumeName;
    return {true, withArguments(texts.answer, {name, sizeText(available), sizeText(total)})};
}

PlainAnswer freeSpaceAnswerNow() {
    const std::string language = currentInterfaceLanguage();
    const std::string home = userHome();
    const std::optional<PlainCapacity> capacity = capacityOf(home);
    if (!capacity || capacity->total <= 0) return freeSpaceAnswerIn(language, 0, 0, {});
    // Named as the application names the home's disk: its label, else "Ổ chính" with its
    // mount folder, else (no mount found) "Ổ chính" alone.
    std::string name;
    if (const std::optional<PlainVolumeName> volume = volumeNameHolding(home))
        name = !volume->label.empty() ? volume->label : withArguments(freeSpaceTexts(language).homeDiskAt, {volume->point});
    return freeSpaceAnswerIn(language, capacity->available, capacity->total, name);
}

int answerFreeSpaceCommand() {
    const PlainAnswer answer = freeSpaceAnswerNow();
    const std::string line = answer.text + '\n';
    std::FILE* out = answer.ok ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
    return answer.ok ? 0 : 1;
}

}  // namespace vantrel::platform::plain

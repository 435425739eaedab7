/*
 * Builds and prints the home volume's free-space answer without Qt. freeSpaceAnswerNow() gathers
 * the language, home folder, capacity and volume name, and freeSpaceAnswerIn() turns such figures
 * into text, so the wording depends on its parameters and the language's texts alone. The `ok`
 * flag of the result then picks both the output stream and the exit status.
 */
#include "platform/entry/PlainFreeSpace.h"

#include "platform/entry/FreeSpaceTexts.h"
#include "platform/entry/PlainLanguage.h"
#include "platform/entry/PlainPaths.h"
#include "platform/entry/PlainText.h"
#include "platform/entry/PlainVolume.h"

#include <charconv>
#include <cstdio>

namespace vantrel::platform::plain {

namespace {

// std::to_chars ignores the locale, so the decimal separator is always a point. It writes no
// terminating zero, hence the string is built up to r.ptr.
std::string withSizeUnit(double value, int precision, const char* unit) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return std::string(buffer, r.ptr) + ' ' + unit;
}

}  // namespace

// The unit is chosen from the exact count before rounding, so 999'999 is shown as "1000 KB" and
// not "1 MB", while 1'500'000'000 becomes "1.50 GB".
std::string sizeText(std::int64_t count) {
    const double b = static_cast<double>(count);
    if (count < 1'000'000) return withSizeUnit(b / 1'000.0, 0, "KB");
    if (count < 1'000'000'000) return withSizeUnit(b / 1'000'000.0, 0, "MB");
    if (count < 1'000'000'000'000) return withSizeUnit(b / 1'000'000'000.0, 2, "GB");
    return withSizeUnit(b / 1'000'000'000'000.0, 2, "TB");
}

PlainAnswer freeSpaceAnswerIn(const std::string& language, std::int64_t available, std::int64_t total,
                              const std::string& volumeName, const std::string& home) {
    const FreeSpaceTexts& texts = freeSpaceTexts(language);
    if (total <= 0) return {false, withArguments(texts.unreadable, {home})};
    const std::string name = volumeName.empty() ? std::string(texts.homeDisk) : volumeName;
    return {true, withArguments(texts.answer, {name, sizeText(available), sizeText(total)})};
}

PlainAnswer freeSpaceAnswerNow() {
    const std::string language = currentInterfaceLanguage();
    const std::string home = userHome();
    const std::optional<PlainCapacity> capacity = capacityOf(home);
    // The zero total sends this into the error branch of freeSpaceAnswerIn(), which keeps the
    // unreadable text in one place.
    if (!capacity || capacity->total <= 0) return freeSpaceAnswerIn(language, 0, 0, {}, home);
    // Named as the application names the home's disk: its label, else "Ổ chính" with its
    // mount folder, else (no mount found) "Ổ chính" alone.
    std::string name;
    if (const std::optional<PlainVolumeName> volume = volumeNameHolding(home))
        name = !volume->label.empty() ? volume->label : withArguments(freeSpaceTexts(language).homeDiskAt, {volume->point});
    // `name` is still empty when no volume was found, and freeSpaceAnswerIn() then fills in the
    // bare home disk text.
    return freeSpaceAnswerIn(language, capacity->available, capacity->total, name, home);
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

/*
 * Reads bounded files, repairs UTF-8 and fills numbered markers in message patterns. The three
 * functions share no state and can be called in any order. Each builds its result in full before
 * the caller sees success, and bad input gives a false result or replacement characters, not an
 * exception of its own.
 */
#include "platform/entry/PlainText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vantrel::platform::plain {

bool readSmallFile(const std::string& path, std::size_t limit, std::string& data) {
    // Not blocking: a named pipe at the path must not hang the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The size check refuses a large file before any of it is read; the loop below counts again,
    // as the size may change or be reported as 0.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<unsigned long long>(st.st_size) <= limit;
    data.clear();
    char buffer[16 * 1024];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal may interrupt a read before any data arrives; the read is then simply
            // repeated.
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (n == 0) break;
        // A file that grows while it is read is still held to the limit.
        if (data.size() + static_cast<std::size_t>(n) > limit) ok = false;
        else data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Part of a file is never handed out: a failure after opening leaves the data empty.
    if (!ok) data.clear();
    return ok;
}

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = byte(i);
        // A length of 0 marks a byte that cannot start a sequence: a stray continuation byte,
        // 0xC0, 0xC1 or anything above 0xF4.
        std::size_t length = 0;
        unsigned minimum = 0, code = 0;
        if (c < 0x80) length = 1, code = c;
        else if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F, minimum = 0x80;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F, minimum = 0x800;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07, minimum = 0x10000;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and then
            // 0x20AC, the euro sign.
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // The minimum rejects overlong forms, such as E0 80 80 for 0; surrogates and codes above
        // 0x10FFFF are no characters either.
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so that a valid character right after a broken sequence
            // is kept. A cut-off E2 82 gives two replacement characters.
            ++i;
        }
    }
    return out;
}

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
        // A second digit belongs to the marker, so "%10" is marker 10, while "%100" is marker 10
        // followed by "0".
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
    // An argument goes by a marker's rank among the distinct numbers, not by the number itself: in
    // "%5 %3 %5" the first argument fills "%3" and the second both "%5".
    std::sort(numbers.begin(), numbers.end());
    std::string out;
    std::size_t from = 0;
    for (const Marker& m : markers) {
        const auto index = std::size_t(std::find(numbers.begin(), numbers.end(), m.number) - numbers.begin());
        // A marker without an argument stays in the text: "from" does not move, so the next append
        // copies the marker along.
        if (index >= arguments.size()) continue;
        out.append(pattern.substr(from, m.at - from));
        out += arguments[index];
        from = m.at + m.length;
    }
    out.append(pattern.substr(from));
    return out;
}

}  // namespace vantrel::platform::plain

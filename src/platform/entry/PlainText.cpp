#include "platform/entry/PlainText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vantrel::platform::plain {

bool readSmallFile(const std::string& path, std::size_t limit, std::string& data) {
    // Not blocking: a named pipe at the path must not hang the reader.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
              static_cast<unsigned long long>(st.st_size) <= limit;
    data.clear();
    char buffer[16 * 1024];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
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
    if (!ok) data.clear();
    return ok;
}

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = byte(i);
        std::size_t length = 0;
        unsigned minimum = 0, code = 0;
        if (c < 0x80) length = 1, code = c;
        else if (c >= 0xC2 && c <= 0xDF) length = 2, code = c & 0x1F, minimum = 0x80;
        else if (c >= 0xE0 && c <= 0xEF) length = 3, code = c & 0x0F, minimum = 0x800;
        else if (c >= 0xF0 && c <= 0xF4) length = 4, code = c & 0x07, minimum = 0x10000;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        valid = valid && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

}  // namespace vantrel::platform::plain

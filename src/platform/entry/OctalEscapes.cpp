/*
 * Restores path fields from the kernel's tables in one pass, copying whatever is not a complete
 * escape byte by byte.
 */
#include "platform/entry/OctalEscapes.h"

namespace vantrel::platform::plain {

std::string unescapeOctal(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            int code = 0;
            bool octal = true;
            for (std::size_t k = 1; k <= 3; ++k) {
                const char c = field[i + k];
                octal = octal && c >= '0' && c <= '7';
                code = code * 8 + (c - '0');
            }
            // "\040" gives 4 * 8 + 0 = 32, a space; skipping 3 digits plus the loop's ++i passes
            // all four characters.
            if (octal && code > 0 && code <= 0377) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

}  // namespace vantrel::platform::plain

#pragma once
#include <string>
#include <string_view>

namespace vantrel::platform::plain {

// The kernel's tables of paths (mountinfo, /proc/swaps) write a space, tab, line feed or
// backslash of a name as a backslash and three octal digits ("\040"). The field with each
// such escape of a byte from \001 to \377 undone; any other backslash, "\000" (no path
// holds a zero byte, and one would cut the path short where it is passed to the system)
// and an escape past \377 are kept as written.
std::string unescapeOctal(std::string_view field);

}  // namespace vantrel::platform::plain

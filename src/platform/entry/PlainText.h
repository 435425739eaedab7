#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform::plain {

// Reads a whole regular file of at most `limit` bytes into `data`. It never waits (a named
// pipe or a device at the path is refused, checked on the open descriptor) and never reads
// past the limit. False when the file is missing, not a regular file, too large or unreadable.
bool readSmallFile(const std::string& path, std::size_t limit, std::string& data);

// The text with every byte that does not start a valid UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(const std::string& text);

// "%1", "%2"... replaced in one pass, as QString::arg with several arguments does: the
// lowest-numbered markers take the arguments in order; text put in is never read again.
std::string withArguments(std::string_view pattern, const std::vector<std::string>& arguments);

}  // namespace vantrel::platform::plain

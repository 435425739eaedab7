#pragma once
#include <cstddef>
#include <string>

namespace vantrel::platform::plain {

// Reads a whole regular file of at most `limit` bytes into `data`. It never waits (a named
// pipe or a device at the path is refused, checked on the open descriptor) and never reads
// past the limit. False when the file is missing, not a regular file, too large or unreadable.
bool readSmallFile(const std::string& path, std::size_t limit, std::string& data);

// The text with every byte that does not start a valid UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(const std::string& text);

}  // namespace vantrel::platform::plain

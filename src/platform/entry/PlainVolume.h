#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::platform::plain {

// The free-space answer's facts about the volume that holds a path, in plain C++, found as
// the model code finds them (volumeHolding, volumeCapacity).

// statvfs of the path: bytes an unprivileged user may still write, and the total; nothing
// when the system refuses.
struct PlainCapacity {
    std::int64_t available = 0;
    std::int64_t total = 0;
};
std::optional<PlainCapacity> capacityOf(const std::string& path);

// The label of the mounted file system that holds the path ("" when it has none) and its
// mount folder as the system names it. Nothing when no mount holds it. UTF-8, with bytes
// that do not decode replaced.
struct PlainVolumeName {
    std::string label;
    std::string point;
};
std::optional<PlainVolumeName> volumeNameHolding(const std::string& path);

}  // namespace vantrel::platform::plain

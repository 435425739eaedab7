#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::platform::plain {

// Path and environment helpers of the program's entry, in plain C++ (no Qt is loaded for the
// free-space answer). Each one gives what its counterpart in the model code gives.

// An environment variable's value, empty when it is not set.
std::string environment(const char* name);

// The path written without "." parts, doubled slashes, a trailing slash or ".." parts that
// can be removed, as QDir::cleanPath writes it.
std::string cleanPath(std::string_view path);

// The path with every link resolved, or nothing when a part of it cannot be reached.
bool resolvedPath(const std::string& path, std::string& resolved);

// A user's name and home folder in the password database; nothing when it has no entry.
struct PlainAccount {
    std::string name;
    std::string home;
};
std::optional<PlainAccount> accountOf(unsigned userId);

// The user's home folder without a trailing "/": VANTREL_HOME when set, else HOME when it
// names an absolute path, else the password database's entry for the real user id, else
// the root folder. The same folder as the application's platform::userHome().
std::string userHome();

// VANTREL_ROOT without trailing slashes: the folder that stands for the system's root in tests.
std::string systemRoot();

}  // namespace vantrel::platform::plain

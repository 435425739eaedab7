/*
 * Reads the environment, the password database and the file system with plain C and POSIX calls,
 * and hands the results back as strings of its own. Most helpers report failure by an empty or
 * missing value, so a caller can fall through to its next source. The home lookup is such a chain:
 * it asks the environment, then the account record, and ends at the root folder.
 */
#include "platform/entry/PlainPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace vantrel::platform::plain {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Works on the text alone, so links are not followed. "/a/./b//../c/" collects a and b, drops b at
// "..", adds c and gives "/a/c".
std::string cleanPath(std::string_view path) {
    if (path.empty()) return {};
    const bool absolute = path.front() == '/';
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            // A ".." removes the part before it. With nothing to remove it is dropped in an
            // absolute path, since "/.." is "/", but kept in a relative one, so "../../x" stays
            // whole.
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '/';
        out += parts[i];
    }
    // A relative path whose parts cancel out, such as "a/..", becomes "."; an empty path has
    // already returned empty.
    return out.empty() ? std::string(".") : out;
}

bool resolvedPath(const std::string& path, std::string& resolved) {
    char* r = ::realpath(path.c_str(), nullptr);
    if (!r) return false;
    // realpath allocates the result here, so it is copied and then freed. On failure the caller's
    // string is left untouched.
    resolved = r;
    std::free(r);
    return true;
}

std::optional<PlainAccount> accountOf(unsigned userId) {
    // The record's strings live in the caller's buffer; a buffer too small is grown.
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
    constexpr std::size_t largest = 1 << 20;
    for (;;) {
        passwd record{};
        passwd* found = nullptr;
        const int rc = ::getpwuid_r(static_cast<uid_t>(userId), &record, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small. It doubles until it has reached 1 MiB; after that
        // the error ends the lookup.
        if (rc == ERANGE && buffer.size() < largest) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // A return code of 0 with no record found means that the user has no entry.
        if (rc != 0 || !found) return std::nullopt;
        PlainAccount account;
        if (found->pw_name) account.name = found->pw_name;
        if (found->pw_dir) account.home = found->pw_dir;
        return account;
    }
}

std::string userHome() {
    std::string h = environment("VANTREL_HOME");
    if (h.empty()) {
        const std::string env = environment("HOME");
        if (!env.empty() && env.front() == '/') h = cleanPath(env);
    }
    if (h.empty())
        if (const auto account = accountOf(static_cast<unsigned>(::getuid()))) h = account->home;
    if (h.empty()) h = "/";
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    return h;
}

std::string systemRoot() {
    std::string r = environment("VANTREL_ROOT");
    while (!r.empty() && r.back() == '/') r.pop_back();
    return r;
}

}  // namespace vantrel::platform::plain

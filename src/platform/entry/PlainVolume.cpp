/*
 * Finds how much room a path's file system has and which volume to name for it. The capacity comes
 * straight from statvfs. The name takes more steps: the mount table is read and stripped of hidden
 * mounts, the mount that holds the path is chosen by device number and folder depth, and its
 * source device is matched with udev's label links. Mount table, device nodes and label links are
 * all looked up below the same system root, which is empty unless the environment sets it.
 */
#include "platform/entry/PlainVolume.h"

#include "platform/entry/OctalEscapes.h"
#include "platform/entry/PlainPaths.h"
#include "platform/entry/PlainText.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <map>
#include <set>
#include <vector>

namespace vantrel::platform::plain {

namespace {

// One line of mountinfo, as the model code's mount reader keeps it.
struct PlainMount {
    // The device numbers are compared with those stat gives for a path.
    unsigned major = 0, minor = 0;
    // The root is the folder inside the file system that appears at the mount point: "/" for a
    // whole file system, something deeper for a bind mount or a subvolume.
    std::string root, point, source;
};

bool parseUnsigned(std::string_view text, unsigned& value) {
    // Nine digits are at most 999999999, which fits a 32-bit unsigned, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + unsigned(c - '0');
    }
    return true;
}

// The pieces are views into the text, which must outlive them. Without skipEmpty, an empty text
// gives one empty piece and "8:" gives two.
std::vector<std::string_view> splitOn(std::string_view text, char separator, bool skipEmpty) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!skipEmpty || !piece.empty()) out.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Every mount, minus those hidden by a later mount on the same folder.
std::vector<PlainMount> readPlainMounts(const std::string& root) {
    std::string all;
    // An unreadable table gives no mounts, which in the end means no volume name.
    if (!readSmallFile(root + "/proc/self/mountinfo", std::size_t{64} << 20, all)) return {};
    std::vector<PlainMount> mounts;
    for (const std::string_view line : splitOn(all, '\n', false)) {
        const std::vector<std::string_view> fields = splitOn(line, ' ', true);
        // id, parent, major:minor, root, mount point, options, optional fields..., "-", type, source
        std::size_t sep = 6;
        while (sep < fields.size() && fields[sep] != "-") ++sep;
        // The number of optional fields varies, so the source is found from the "-". In "40 1 8:2
        // / /home rw shared:5 - ext4 /dev/sda2 rw" the dash is field 7 and the source field 9.
        if (fields.size() < 6 || sep >= fields.size() || sep + 2 >= fields.size()) continue;
        const std::vector<std::string_view> dev = splitOn(fields[2], ':', false);
        if (dev.size() != 2) continue;
        PlainMount m;
        if (!parseUnsigned(dev[0], m.major) || !parseUnsigned(dev[1], m.minor)) continue;
        // Decoded only after the split: mountinfo writes a space in a path as an octal escape, and
        // decoding it earlier would cut the path in two.
        m.root = unescapeOctal(fields[3]);
        m.point = unescapeOctal(fields[4]);
        m.source = unescapeOctal(fields[sep + 2]);
        if (m.point.empty() || m.point.front() != '/') continue;
        mounts.push_back(std::move(m));
    }
    std::vector<PlainMount> visible;
    std::set<std::string> seen;
    // Walks from the last mount to the first, so the first one met for a folder is the one on top.
    // Inserting at the front restores the table's order, on which the choice between equal mounts
    // depends.
    for (std::size_t i = mounts.size(); i-- > 0;) {
        if (!seen.insert(mounts[i].point).second) continue;
        visible.insert(visible.begin(), mounts[i]);
    }
    return visible;
}

std::string hostPathOf(const std::string& root, const std::string& point) {
    if (root.empty()) return point;
    // The mount at "/" maps to the root folder itself, without a trailing slash: with the root
    // "/t", "/" gives "/t" and "/home" gives "/t/home".
    return point == "/" ? root : root + point;
}

bool atOrInside(const std::string& path, const std::string& folder) {
    if (path == folder) return true;
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
    // The prefix must end at a slash, so "/home2/a" is not inside "/home". A folder that ends in a
    // slash, such as "/", already has that boundary.
    return (!folder.empty() && folder.back() == '/') || path[folder.size()] == '/';
}

// A device node as one comparable path: links resolved.
std::string deviceKeyOf(const std::string& path) {
    std::string resolved;
    if (!path.empty() && resolvedPath(path, resolved)) return resolved;
    // A node that cannot be resolved is compared by its cleaned text.
    return cleanPath(path);
}

std::string sourceKeyOf(const std::string& root, const PlainMount& m) {
    // Sources such as "tmpfs" are no device nodes; their empty key tells the caller to skip the
    // label search.
    if (m.source.compare(0, 5, "/dev/") != 0) return {};
    return deviceKeyOf(root + m.source);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// udev writes characters outside its safe set in link names as "\x" and two hex digits.
std::string decodeUdevLinkName(const std::string& raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Both digits must be there: "My\x20Disk" gives 2 * 16 + 0 = 32, a space. Anything
        // incomplete or not hexadecimal is copied as it stands.
        if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
            const int high = hexDigit(raw[i + 2]), low = hexDigit(raw[i + 3]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 3;
                continue;
            }
        }
        out += raw[i];
    }
    // The check comes after decoding, as one character may be spread over several escapes.
    return validUtf8(out);
}

// The label of the device with this key, from the links udev keeps in /dev/disk/by-label;
// of two links to one device, the last in name order.
std::string labelOf(const std::string& root, const std::string& key) {
    const std::string folder = root + "/dev/disk/by-label";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return {};
    std::map<std::string, std::string> links;  // name → target, in name order
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        char target[4096];
        // readlinkat adds no terminating zero, so the returned length sets the end of the text. It
        // fails on an entry that is not a link, which is then skipped.
        const ssize_t n = ::readlinkat(::dirfd(dir), name.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        std::string to(target, std::size_t(n));
        // Link targets are usually relative to the folder of the link: "../../sda2" in
        // "/dev/disk/by-label" becomes "/dev/sda2".
        if (to.front() != '/') to = folder + '/' + to;
        links[name] = cleanPath(to);
    }
    ::closedir(dir);
    std::string label;
    for (const auto& [name, target] : links)
        if (deviceKeyOf(target) == key) label = decodeUdevLinkName(name);
    return label;
}

// Of two mounts of one device, the one to show: "/", else the whole file system, else the first.
bool preferredMount(const PlainMount& a, const PlainMount& b) {
    // Asked whether a should replace b, the current choice. A tie answers false, which keeps the
    // earlier mount.
    if (b.point == "/") return false;
    if (a.point == "/") return true;
    return a.root == "/" && b.root != "/";
}

}  // namespace

std::optional<PlainCapacity> capacityOf(const std::string& path) {
    struct statvfs s {};
    if (path.empty() || ::statvfs(path.c_str(), &s) != 0) return std::nullopt;
    // Block counts are in units of f_frsize; f_bsize stands in when that is 0. Both factors are
    // widened to 64 bits before they are multiplied.
    const auto unit = static_cast<std::int64_t>(s.f_frsize ? s.f_frsize : s.f_bsize);
    // f_bavail counts the blocks open to ordinary users, leaving out those reserved for root. With
    // 4096-byte units, 1000 blocks give 4096000 bytes.
    return PlainCapacity{static_cast<std::int64_t>(s.f_bavail) * unit, static_cast<std::int64_t>(s.f_blocks) * unit};
}

std::optional<PlainVolumeName> volumeNameHolding(const std::string& path) {
    const std::string root = systemRoot();
    const std::vector<PlainMount> mounts = readPlainMounts(root);
    // Points into the mounts above, which must stay unchanged while these pointers are in use.
    std::vector<const PlainMount*> sameDevice;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        for (const PlainMount& m : mounts)
            if (m.major == major(st.st_dev) && m.minor == minor(st.st_dev)) sameDevice.push_back(&m);
    }
    std::string canonical;
    // Links are resolved first, because a path through a link may lie on another mount than its
    // text suggests. A path that cannot be resolved is compared by its cleaned text.
    if (!resolvedPath(path, canonical)) canonical = cleanPath(path);
    // The deepest mount folder on the path, among the mounts of the path's device when known.
    std::vector<const PlainMount*> pool = sameDevice;
    // No mount matches when stat fails, or when the file system reports device numbers of its own,
    // as btrfs subvolumes do; folder depth alone then decides among all mounts.
    if (pool.empty())
        for (const PlainMount& m : mounts) pool.push_back(&m);
    const PlainMount* best = nullptr;
    for (const PlainMount* m : pool) {
        const std::string folder = hostPathOf(root, m->point);
        // The longest folder wins: for "/home/u/x", "/home" beats "/".
        if (atOrInside(canonical, folder) && (!best || folder.size() > hostPathOf(root, best->point).size())) best = m;
    }
    // The path's device may be mounted only at folders that do not contain the path; one of its
    // mounts then still names the volume. Without a device match there is no answer.
    if (!best) {
        for (const PlainMount* m : sameDevice)
            if (!best || preferredMount(*m, *best)) best = m;
    }
    if (!best) return std::nullopt;
    const std::string key = sourceKeyOf(root, *best);
    // The label may be empty, but the mount point is still given, so the caller has something to
    // show.
    return PlainVolumeName{key.empty() ? std::string() : labelOf(root, key), validUtf8(best->point)};
}

}  // namespace vantrel::platform::plain

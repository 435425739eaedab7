/*
 * Builds the process table by walking the numeric folders under the proc root, one entry per
 * process whose folder and stat line can be read. Each folder is opened once, and its owner, stat
 * line, program name and cgroup are read through that handle, so the parts of an entry belong
 * together. A process that ends during the walk is left out, and a root that cannot be opened
 * gives an empty table.
 */
#include "platform/processes/ProcessTable.h"

#include "platform/files/FolderReader.h"
#include "platform/processes/ProcessName.h"
#include "platform/system/KernelFile.h"
#include "platform/system/SystemPaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

namespace vantrel::platform {

namespace {

qint64 pageSizeKB() {
    static const qint64 kb = [] {
        const long size = ::sysconf(_SC_PAGESIZE);
        return size > 0 ? qint64(size) / 1024 : 4;
    }();
    return kb;
}

// The whole text must be digits that fit 64 bits: "12a", "-1" and an empty text are refused.
// readProcessTable relies on this to pass over names such as "self".
bool toNumber(std::string_view text, quint64& into) {
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), into);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// "pid (name) state ppid …": the name may hold spaces and parentheses, so it runs to the
// last ")"; the fields after it are counted from the state, which is field 3.
bool parseStat(const QByteArray& stat, ProcessEntry& entry) {
    const qsizetype open = stat.indexOf('(');
    const qsizetype close = stat.lastIndexOf(')');
    if (open < 0 || close < open) return false;
    entry.name = QString::fromUtf8(stat.mid(open + 1, close - open - 1));
    // The fields after the name, numbered as the kernel numbers them (the state is 3),
    // parted by white space; read in place, as this runs for every process.
    constexpr int lastField = 24;
    // Indexed by the kernel's field number, so places 0 to 2 stay empty. The views point into the
    // bytes of `stat` and hold only as long as it does.
    std::array<std::string_view, lastField + 1> fields{};
    const char* p = stat.constData() + close + 1;
    const char* const end = stat.constData() + stat.size();
    const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    for (int number = 3; number <= lastField; ++number) {
        while (p < end && space(*p)) ++p;
        const char* const from = p;
        while (p < end && !space(*p)) ++p;
        // A short line leaves the remaining fields empty, and toNumber then refuses them.
        if (from == p) break;
        fields[size_t(number)] = std::string_view(from, size_t(p - from));
    }
    auto field = [&fields](int number) { return fields[size_t(number)]; };
    quint64 utime = 0, stime = 0, start = 0, rssPages = 0;
    if (!toNumber(field(14), utime) || !toNumber(field(15), stime) || !toNumber(field(22), start) ||
        !toNumber(field(24), rssPages))
        return false;
    // Figures no kernel gives (more resident memory than 16 PiB, more ticks than 2^60) would
    // overflow below: such a line is no reading.
    constexpr quint64 maxTicks = quint64(1) << 60;
    // With 4 KB pages the bound is 2^44 / 4 = 2^42 pages. Two tick counts of at most 2^60 add up
    // to 2^61, which still fits.
    if (utime > maxTicks || stime > maxTicks || rssPages > (quint64(1) << 44) / quint64(pageSizeKB())) return false;
    entry.cpuTicks = utime + stime;
    entry.startTime = start;
    entry.rssKB = qint64(rssPages) * pageSizeKB();
    return true;
}

}  // namespace

// The unified "0::" line wins wherever it stands; the first name=systemd line serves only when
// there is none. A path ending in "/app.slice/app-x.scope/sub" gives "app-x.scope", the part right
// after app.slice, and a path without such a part gives an empty text.
QString appUnitOfCgroup(const QByteArray& cgroup) {
    QByteArray path;
    for (const QByteArray& line : cgroup.split('\n')) {
        if (line.startsWith("0::")) {
            path = line.mid(3);
            break;
        }
        const qsizetype named = line.indexOf(":name=systemd:");
        if (named >= 0 && path.isEmpty()) path = line.mid(named + 14);
    }
    const QList<QByteArray> parts = path.split('/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "app.slice" && !parts[i + 1].isEmpty()) return QString::fromUtf8(parts[i + 1]);
    return {};
}

QList<ProcessEntry> readProcessTable() {
    QList<ProcessEntry> table;
    const QByteArray root = QFile::encodeName(procRoot());
    const FolderHandle rootFolder(::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!rootFolder.isOpen()) return table;
    FolderReader reader(rootFolder.fd());
    while (const char* name = reader.next()) {
        quint64 pid = 0;
        if (!toNumber(std::string_view(name), pid) || pid == 0 || pid > quint64(std::numeric_limits<qint32>::max()))
            continue;
        const FolderHandle process = openChildFolder(rootFolder.fd(), name, FolderUse::list, Mounts::cross);
        if (!process.isOpen()) continue;
        ProcessEntry entry;
        entry.pid = qint32(pid);
        struct stat st {};
        const auto stat = readKernelFileAt(process.fd(), "stat", 64 * 1024);
        if (::fstat(process.fd(), &st) == 0 && stat && parseStat(*stat, entry)) {
            entry.uid = st.st_uid;
            // Must follow parseStat, which has put the kernel's name in entry.name: that name is
            // the fallback here.
            entry.name = readProgramName(process.fd(), entry.name);
            if (const auto cgroup = readKernelFileAt(process.fd(), "cgroup", 256 * 1024))
                entry.appUnit = appUnitOfCgroup(*cgroup);
            table << entry;
        }
    }
    return table;
}

qint64 clockTicksPerSecond() {
    // Asked of the system once. The fallback of 100 also keeps the result above zero, which
    // ProcessCpu needs as it divides by it.
    static const qint64 ticks = [] {
        const long t = ::sysconf(_SC_CLK_TCK);
        return t > 0 ? qint64(t) : 100;
    }();
    return ticks;
}

}  // namespace vantrel::platform

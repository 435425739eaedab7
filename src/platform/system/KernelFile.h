#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace vantrel::platform {

// The whole content of a small file the kernel writes on demand (under /proc and /sys), or
// of a small system file (/etc/os-release), read with plain system calls: the kernel's
// files report a size of 0 or 4096 whatever they hold, so they are read until the end.
// Opening and reading never wait. Nothing when the file cannot be opened or read, is not a
// regular file (a named pipe, a device), or holds more than `limit` bytes.
std::optional<QByteArray> readKernelFile(const QString& path, qsizetype limit = 1 << 20);

// The same for a file in an open folder (a /proc/<pid> folder): no path is built twice.
std::optional<QByteArray> readKernelFileAt(int folder, const char* name, qsizetype limit = 1 << 20);

// The same, but a file longer than `limit` gives its first `limit` bytes (a command line,
// an environment, of which only the start is needed).
std::optional<QByteArray> readKernelFileStartAt(int folder, const char* name, qsizetype limit);

}  // namespace vantrel::platform

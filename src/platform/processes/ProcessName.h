#pragma once
#include <QByteArray>
#include <QString>

namespace vantrel::platform {

// The name a person knows a process by. The kernel's own name (/proc/<pid>/comm and the
// stat line) is cut at 15 bytes ("gnome-terminal-"), so, in this order: the file name of
// the program it runs (the target of /proc/<pid>/exe, " (deleted)" dropped), else the file
// name of the first word of its command line, else the kernel's name. A candidate that is
// empty, not valid UTF-8 or holds control characters is passed over.
QString programName(const QByteArray& exeTarget, const QByteArray& cmdline, const QString& kernelName);

// programName from the files of an open /proc/<pid> folder: the exe link where it can be
// read (another user's process hides it) and at most the first `cmdlineBound` bytes of
// the command line.
QString readProgramName(int processFolder, const QString& kernelName);
// The same for the /proc/<pid> folder at `path`; the kernel's name when it cannot be opened.
QString readProgramName(const QString& processFolder, const QString& kernelName);

inline constexpr qsizetype cmdlineBound = 4096;

}  // namespace vantrel::platform

#include "platform/processes/ProcessName.h"

#include "platform/system/KernelFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QStringDecoder>

namespace vantrel::platform {

namespace {

// The last component of a path given as bytes, decoded; empty when it does not decode or
// holds a control character.
QString fileNameOf(QByteArray path) {
    while (path.endsWith('/')) path.chop(1);
    const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(name);
    if (decode.hasError()) return {};
    for (const QChar ch : text)
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) return {};
    return text;
}

QString fromExe(QByteArray target) {
    static const QByteArray deleted = " (deleted)";
    if (target.endsWith(deleted)) target.chop(deleted.size());
    return target.startsWith('/') ? fileNameOf(target) : QString();
}

QString fromCmdline(const QByteArray& cmdline) {
    const qsizetype end = cmdline.indexOf('\0');
    // A first word that runs past what was read is cut: no name at all beats a wrong one.
    if (end < 0 && cmdline.size() >= cmdlineBound) return {};
    QByteArray first = cmdline.left(end < 0 ? cmdline.size() : end);
    // A program that rewrote its command line as one text ("sshd: alice [priv]") keeps its
    // words in the first argument: take the first of them.
    const bool rewritten = end < 0 || cmdline.mid(end).count('\0') == cmdline.size() - end;
    if (rewritten && first.contains(' ')) first = first.left(first.indexOf(' '));
    if (first.endsWith(':')) first.chop(1);
    return fileNameOf(first);
}

}  // namespace

QString programName(const QByteArray& exeTarget, const QByteArray& cmdline, const QString& kernelName) {
    if (QString name = fromExe(exeTarget); !name.isEmpty()) return name;
    if (QString name = fromCmdline(cmdline); !name.isEmpty()) return name;
    return kernelName;
}

QString readProgramName(int processFolder, const QString& kernelName) {
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlinkat(processFolder, "exe", target.data(), size_t(target.size()));
    target.resize(length > 0 && length < target.size() ? length : 0);
    // The executable's name wins when there is one: the command line, which the kernel
    // reads out of the process's memory, is read only when it is needed.
    if (QString name = fromExe(target); !name.isEmpty()) return name;

    const QByteArray cmdline = readKernelFileStartAt(processFolder, "cmdline", cmdlineBound).value_or(QByteArray());
    return programName(target, cmdline, kernelName);
}

QString readProgramName(const QString& processFolder, const QString& kernelName) {
    const int fd = ::open(QFile::encodeName(processFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return kernelName;
    QString name = readProgramName(fd, kernelName);
    ::close(fd);
    return name;
}

}  // namespace vantrel::platform

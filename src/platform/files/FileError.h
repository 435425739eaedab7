#pragma once
#include <QString>

namespace vantrel::platform {

// What a file operation reported: the path it names, the system error number (0 when
// the failure has none) and a readable description.
struct FileError {
    QString path;
    int posixCode = 0;
    QString description;

    static FileError fromErrno(const QString& path, int code);
};

}  // namespace vantrel::platform

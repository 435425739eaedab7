/*
 * Turns an errno value into a FileError, with strerror's text decoded from the local encoding.
 */
#include "platform/files/FileError.h"

#include <cstring>

namespace vantrel::platform {

FileError FileError::fromErrno(const QString& path, int code) {
    return {path, code, QString::fromLocal8Bit(std::strerror(code))};
}

}  // namespace vantrel::platform

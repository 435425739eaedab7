#include "platform/system/MountWatcher.h"

#include <fcntl.h>
#include <unistd.h>
#include <QSocketNotifier>

namespace vantrel::platform {

MountWatcher::MountWatcher(QObject* parent) : QObject(parent) {
    // The mount table reports a change as an exceptional condition on its open file,
    // once per change: nothing has to be read to receive the next one.
    fd_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Exception, this);
    connect(notifier_, &QSocketNotifier::activated, this, &MountWatcher::changed);
}

MountWatcher::~MountWatcher() {
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace vantrel::platform

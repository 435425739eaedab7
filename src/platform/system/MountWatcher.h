#pragma once
#include <QObject>

class QSocketNotifier;

namespace vantrel::platform {

// Reports every change of the mount table (a volume mounted or unmounted) while it
// exists. The kernel raises the event on its own table, so this watches the live table
// even when the program reads a fixture system; a fixture cannot raise it.
class MountWatcher : public QObject {
    Q_OBJECT
public:
    explicit MountWatcher(QObject* parent = nullptr);
    ~MountWatcher() override;

Q_SIGNALS:
    void changed();

private:
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vantrel::platform

#pragma once
#include <QObject>

namespace vantrel {

// The application uninstaller's model. It starts no work when created.
class AppsVM : public QObject {
    Q_OBJECT
public:
    explicit AppsVM(QObject* parent = nullptr) : QObject(parent) {}
    // True while an application or its leftover data is being moved to the Trash.
    bool processing() const { return processing_; }

Q_SIGNALS:
    void changed();

protected:
    bool processing_ = false;
};

}  // namespace vantrel

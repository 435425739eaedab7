#pragma once
#include <QObject>

namespace vantrel {

// The duplicate finder's model. It starts no work when created.
class DupVM : public QObject {
    Q_OBJECT
public:
    explicit DupVM(QObject* parent = nullptr) : QObject(parent) {}
    // True from a confirmed request to trash copies until the trashing has finished.
    bool processing() const { return processing_; }

Q_SIGNALS:
    void changed();

protected:
    bool processing_ = false;
};

}  // namespace vantrel

#pragma once
#include <QObject>

namespace vantrel {

// The startup-items and process optimizer's model. It starts no work when created.
class OptimizeVM : public QObject {
    Q_OBJECT
public:
    explicit OptimizeVM(QObject* parent = nullptr) : QObject(parent) {}

Q_SIGNALS:
    void changed();
};

}  // namespace vantrel

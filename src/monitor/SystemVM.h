#pragma once
#include <QObject>

namespace vantrel {

// The system monitor's model. Sampling starts only when a view watches it.
class SystemVM : public QObject {
    Q_OBJECT
public:
    explicit SystemVM(QObject* parent = nullptr) : QObject(parent) {}

Q_SIGNALS:
    void changed();
};

}  // namespace vantrel

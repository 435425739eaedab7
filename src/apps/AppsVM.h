#pragma once
#include <QObject>

namespace vantrel {

// The application uninstaller's model. It starts no work when created; its moves to the
// Trash will take the program's file-work lock (FileWork).
class AppsVM : public QObject {
    Q_OBJECT
public:
    explicit AppsVM(QObject* parent = nullptr) : QObject(parent) {}

Q_SIGNALS:
    void changed();
};

}  // namespace vantrel

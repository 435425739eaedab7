#pragma once
#include "monitor/Device.h"
#include "processes/Consumer.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace vantrel {

class SystemVM;
class VM;

// The tray panel's actions that change the system, each after the user's confirmation
// through the question port, asked by the models. The panel closes when a question opens,
// so the answers come back to the models (which live on), never to the panel.
class PanelActions : public QObject {
    Q_OBJECT
public:
    PanelActions(VM& vm, SystemVM& sys, QObject* parent = nullptr);

    // The system monitor asks, as on the system page, then asks the application to quit:
    // its windows are asked to close (so it may ask to save its documents), SIGTERM only
    // when none can be reached; never a forced end. Only the process the row's list
    // identified (its pid and start time as that list was read), never whatever holds the
    // pid at the click.
    void quitConsumer(const Consumer& consumer);
    // Asks, stating what the trash folders hold as it asks (measured then), then empties
    // exactly that.
    void emptyTrash();
    // The system monitor asks, as on the system page, then ejects the device.
    void eject(const Device& device);

    // The emptying question's message: the folders, the home folder's shown as "~/…".
    static QString emptyTrashMessage(const QStringList& paths);

private:
    VM& vm_;
    SystemVM& sys_;
};

}  // namespace vantrel

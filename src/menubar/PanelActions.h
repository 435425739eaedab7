#pragma once
#include "monitor/Device.h"
#include "optimizer/Consumer.h"
#include "platform/tasks/Tasks.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel {

class SystemVM;
class VM;

// The tray panel's actions that change the system, each after the user's confirmation
// through the question port. The panel closes when a question opens, so the answers come
// back here (this object lives with the models), never to the panel.
class PanelActions : public QObject {
    Q_OBJECT
public:
    PanelActions(platform::TaskPool& pool, VM& vm, SystemVM& sys, QObject* parent = nullptr);

    // Asks, then asks the application to quit: its windows are asked to close (so it may
    // ask to save its documents), a polite stop signal only when none can be reached;
    // never a forced end. Only the process that had the pid when the user clicked.
    void quitConsumer(const Consumer& consumer);
    // Asks, then empties the trash folders that exist now (the same list shown).
    void emptyTrash();
    // Asks, then ejects the device.
    void eject(const Device& device);

    // The emptying question's message: the folders, the home folder's shown as "~/…".
    static QString emptyTrashMessage(const QStringList& paths);

    // The process identity the last quit acted on (tests).
    std::optional<int> lastQuitPid() const { return lastQuitPid_; }

private:
    platform::TaskPool& pool_;
    VM& vm_;
    SystemVM& sys_;
    std::optional<int> lastQuitPid_;
};

}  // namespace vantrel

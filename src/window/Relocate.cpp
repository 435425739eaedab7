/*
 * Supplies the relocation's dialogs and posts the two operations that use them to the event loop.
 */
#include "window/Relocate.h"

#include "engine/VM.h"
#include "kit/ChooseFolder.h"
#include "kit/ConfirmAlert.h"

#include <QMetaObject>

namespace vantrel {

RelocationDialogs relocationDialogs() {
    return {[](const RelocationQuestion& q) { return confirmAlert(q.title, q.message, q.button, q.destructive); },
            [](const QString& startFolder, const QString& prompt) { return chooseFolder(startFolder, prompt); }};
}

void relocateToExternalLater(VM& vm, const QString& path, qint64 kb) {
    // The path and size are copied because the call runs after this function returns. With vm as
    // the context object, Qt drops the queued call if vm is destroyed first.
    QMetaObject::invokeMethod(
        &vm, [&vm, path, kb] { vm.relocateToExternal(path, kb, relocationDialogs()); }, Qt::QueuedConnection);
}

void trashRelocationBackupLater(VM& vm, const RelocationBackup& record) {
    QMetaObject::invokeMethod(
        &vm, [&vm, record] { vm.trashRelocationBackup(record, relocationDialogs()); }, Qt::QueuedConnection);
}

}  // namespace vantrel

#include "menubar/PanelActions.h"

#include "core/Home.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"

namespace vantrel {

PanelActions::PanelActions(VM& vm, SystemVM& sys, QObject* parent) : QObject(parent), vm_(vm), sys_(sys) {}

void PanelActions::quitConsumer(const Consumer& consumer) {
    // The system monitor asks the question the system page asks, and answers to itself:
    // the panel has closed by then.
    sys_.askToQuit(consumer);
}

QString PanelActions::emptyTrashMessage(const QStringList& paths) {
    QStringList shown;
    for (const QString& p : paths) shown << displayPath(p);
    return Vantrel::tr("Xoá VĨNH VIỄN nội dung:\n") + shown.join(QLatin1Char('\n')) +
           Vantrel::tr("\nKhông lấy lại được.");
}

void PanelActions::emptyTrash() {
    // The model measures the Trash as it asks, and empties only what the question counted.
    vm_.confirmEmptyTrash([](const TrashSnapshot& held) {
        Confirmation c = emptyTrashConfirmation(held);
        c.message = emptyTrashMessage(held.paths());
        return c;
    });
}

void PanelActions::eject(const Device& device) { sys_.askToEject(device); }

}  // namespace vantrel

#include "menubar/PanelActions.h"

#include "core/Home.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"

namespace vantrel {

PanelActions::PanelActions(VM& vm, SystemVM& sys, QObject* parent) : QObject(parent), vm_(vm), sys_(sys) {}

void PanelActions::quitConsumer(const Consumer& consumer) {
    if (!consumer.pid) return;
    const ConfirmQuestion question{
        .title = Vantrel::tr("Thoát %1?").arg(consumer.name),
        .message = Vantrel::tr("App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)."),
        .confirmText = Vantrel::tr("Thoát"),
        .destructive = true,
    };
    // The row carries the process as its list identified it: a pid handed to another
    // process since (while the panel was open, or the question) never receives the request.
    Questions::confirm(this, question, [this, consumer](bool yes) {
        if (yes) sys_.quit(consumer);
    });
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

void PanelActions::eject(const Device& device) {
    const ConfirmQuestion question{
        .title = Vantrel::tr("Tháo %1?").arg(device.name),
        .message = Vantrel::tr("Đóng các tệp đang mở trên ổ trước."),
        .confirmText = QStringLiteral("Eject"),
        .destructive = false,
    };
    Questions::confirm(this, question, [this, device](bool yes) {
        if (yes) sys_.eject(device);
    });
}

}  // namespace vantrel

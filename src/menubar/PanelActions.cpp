#include "menubar/PanelActions.h"

#include "core/Format.h"
#include "core/Home.h"
#include "core/Questions.h"
#include "core/Tr.h"
#include "storage/TrashBinPaths.h"
#include "engine/VM.h"
#include "monitor/SystemVM.h"
#include "platform/processes/ProcessIdentity.h"
#include "platform/processes/WindowClose.h"

#include <csignal>

namespace vantrel {

PanelActions::PanelActions(platform::TaskPool& pool, VM& vm, SystemVM& sys, QObject* parent)
    : QObject(parent), pool_(pool), vm_(vm), sys_(sys) {}

void PanelActions::quitConsumer(const Consumer& consumer) {
    if (!consumer.pid) return;
    // The process is pinned by its start time at the click: a pid handed to another
    // process while the question is open never receives the request.
    const auto identity = platform::processIdentity(*consumer.pid);
    if (!identity) return;
    const ConfirmQuestion question{
        .title = Vantrel::tr("Thoát %1?").arg(consumer.name),
        .message = Vantrel::tr("App sẽ được yêu cầu thoát (có thể hỏi lưu tài liệu)."),
        .confirmText = Vantrel::tr("Thoát"),
        .destructive = true,
    };
    const platform::ProcessIdentity id = *identity;
    Questions::confirm(this, question, [this, id](bool yes) {
        if (!yes) return;
        lastQuitPid_ = id.pid;
        pool_.start(std::stop_source(), [id](std::stop_token) {
            if (!platform::isAlive(id)) return;
            if (platform::askWindowsToClose({id.pid})) return;
            platform::signalProcess(id, SIGTERM);
        });
    });
}

QString PanelActions::emptyTrashMessage(const QStringList& paths) {
    QStringList shown;
    const QString prefix = home() + QLatin1Char('/');
    for (const QString& p : paths) shown << (p.startsWith(prefix) ? QStringLiteral("~/") + p.mid(prefix.size()) : p);
    return Vantrel::tr("Xoá VĨNH VIỄN nội dung:\n") + shown.join(QLatin1Char('\n')) +
           Vantrel::tr("\nKhông lấy lại được.");
}

void PanelActions::emptyTrash() {
    const QStringList paths = trashBinPaths();
    const ConfirmQuestion question{
        .title = Vantrel::tr("Dọn sạch Thùng rác (~%1)?").arg(fmt(vm_.trash().measuredKB().value_or(0))),
        .message = emptyTrashMessage(paths),
        .confirmText = Vantrel::tr("Xoá vĩnh viễn"),
        .destructive = true,
    };
    Questions::confirm(this, question, [this, paths](bool yes) {
        if (yes) vm_.emptyTrash(paths);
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

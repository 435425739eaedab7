#include "shell/LanguageState.h"

#include "core/Questions.h"
#include "core/Tr.h"
#include "platform/files/Defaults.h"
#include "shell/AppModel.h"
#include "shell/Translations.h"

namespace vantrel {

LanguageState& LanguageState::shared() {
    static LanguageState* state = new LanguageState();  // lives for the process
    return *state;
}

LanguageState::LanguageState(QObject* parent) : QObject(parent), running_(chosenLanguage()), desired_(running_) {}

void LanguageState::setDesiredChoice(const std::optional<QString>& code) {
    if (desired_ == code) return;
    desired_ = code;
    Q_EMIT changed();
}

namespace {

void informRelaunchWaits(QObject* context) {
    Questions::informAlert(
        context, {Vantrel::tr("Ngôn ngữ sẽ áp dụng khi mở lại app"),
                  Vantrel::tr("Đang xử lý dữ liệu. Hãy đợi tác vụ hoàn tất trước khi khởi động lại Vantrel.")});
}

}  // namespace

void LanguageState::offerRelaunch() {
    if (languageRelaunchBusy()) {
        informRelaunchWaits(this);
        return;
    }
    const ConfirmQuestion question{Vantrel::tr("Khởi động lại Vantrel để đổi ngôn ngữ?"), QString(),
                                   Vantrel::tr("Khởi động lại"), false};
    Questions::confirm(this, question, [this](bool yes) {
        if (!yes) return;
        // Work that changes files may have started while the question was open.
        if (languageRelaunchBusy()) {
            informRelaunchWaits(this);
            return;
        }
        relaunchWhenWritten();
    });
}

void relaunchWhenWritten() {
    // The new process reads the settings from disk as it starts, so the last change (the
    // language itself) is written first, on the pool: the window's thread never waits on
    // the disk, and this process may go on running should the start fail.
    static_cast<void>(AppModel::shared().tasks.start(std::stop_source(), [](std::stop_token) {
        const bool written = !platform::Defaults::shared().sync().has_value();
        // The shared state lives for the process: the call always has somewhere to go.
        QMetaObject::invokeMethod(
            &LanguageState::shared(),
            [written] {
                if (!written) return;
                if (languageRelaunchBusy()) return informRelaunchWaits(&LanguageState::shared());
                relaunchApp();
            },
            Qt::QueuedConnection);
    }));
}

bool languageRelaunchBusy() { return AppModel::shared().files.changingFiles(); }

bool relaunchApp() {
    if (languageRelaunchBusy()) return false;
    const LanguageState::Relauncher& r = LanguageState::shared().relauncher();
    if (!r.startInstance) return false;
    // Give up the instance name first: otherwise the new process would find this one
    // still registered and hand its start over to a process that is about to quit.
    if (r.releaseInstance) r.releaseInstance();
    if (!r.startInstance()) {
        if (r.reclaimInstance) r.reclaimInstance();
        return false;
    }
    // Nothing has run since the busy test above, so the quit guard lets this through.
    if (r.terminate) r.terminate();
    return true;
}

}  // namespace vantrel

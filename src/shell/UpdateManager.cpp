#include "shell/UpdateManager.h"

#include "platform/Defaults.h"

namespace vantrel {

const QString UpdateManager::feedAddressKey = QStringLiteral("UpdateFeedURL");
const QString UpdateManager::publicKeyKey = QStringLiteral("UpdatePublicKey");
const QString UpdateManager::autoCheckKey = QStringLiteral("updateAutoCheck");

UpdateManager& UpdateManager::shared() {
    static UpdateManager* manager = new UpdateManager();  // lives for the process
    return *manager;
}

UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent), autoCheck_(platform::Defaults::shared().boolean(autoCheckKey)) {}

QVariantMap UpdateManager::buildInformation() { return {}; }

void UpdateManager::start(const QVariantMap& information) {
    if (!information.contains(feedAddressKey) || !information.contains(publicKeyKey)) return;
    configured_ = true;
    automaticDownloads_ = false;
    Q_EMIT changed();
}

void UpdateManager::setAutoCheck(bool on) {
    autoCheck_ = on;
    platform::Defaults::shared().setValue(autoCheckKey, on);
    Q_EMIT changed();
}

void UpdateManager::checkNow() {
    if (configured_) Q_EMIT checkRequested();
}

}  // namespace vantrel

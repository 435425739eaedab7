/*
 * Gates update checks behind a configuration step: a request becomes a signal only after start()
 * has been given both keys, while the automatic-check choice is loaded at construction and written
 * through to the settings store when it is set.
 */
#include "shell/UpdateManager.h"

#include "core/Settings.h"
#include "platform/files/Defaults.h"

namespace vantrel {

const QString UpdateManager::feedAddressKey = QStringLiteral("UpdateFeedURL");
const QString UpdateManager::publicKeyKey = QStringLiteral("UpdatePublicKey");

UpdateManager& UpdateManager::shared() {
    static UpdateManager* manager = new UpdateManager();  // lives for the process
    return *manager;
}

UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent), autoCheck_(settings::boolean(settings::updateAutoCheck)) {}

QVariantMap UpdateManager::buildInformation() { return {}; }

void UpdateManager::start(const QVariantMap& information) {
    // A map with just one of the keys leaves the object untouched and emits nothing.
    if (!information.contains(feedAddressKey) || !information.contains(publicKeyKey)) return;
    configured_ = true;
    automaticDownloads_ = false;
    Q_EMIT changed();
}

void UpdateManager::setAutoCheck(bool on) {
    autoCheck_ = on;
    platform::Defaults::shared().setValue(settings::updateAutoCheck.name, on);
    Q_EMIT changed();
}

void UpdateManager::checkNow() {
    if (configured_) Q_EMIT checkRequested();
}

}  // namespace vantrel

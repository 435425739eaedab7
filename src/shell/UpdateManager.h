#pragma once
#include <QObject>
#include <QVariantMap>

namespace vantrel {

// The program's updater. It is switched on only when the build carries both an update
// feed address and the key that signs the updates; this build carries neither, so no
// check for updates ever runs and nothing is downloaded. The automatic-check switch is
// kept all the same, as settings::updateAutoCheck.
class UpdateManager : public QObject {
    Q_OBJECT
public:
    static const QString feedAddressKey;  // "UpdateFeedURL"
    static const QString publicKeyKey;    // "UpdatePublicKey"

    // Created on first use (at launch) and kept for the process.
    static UpdateManager& shared();
    explicit UpdateManager(QObject* parent = nullptr);

    // The build's information about updates: empty here.
    static QVariantMap buildInformation();

    // Switches the updater on when `information` holds both keys (presence is enough),
    // with automatic downloads off.
    void start(const QVariantMap& information = buildInformation());

    bool configured() const { return configured_; }
    bool automaticDownloads() const { return automaticDownloads_; }

    bool autoCheck() const { return autoCheck_; }
    void setAutoCheck(bool on);

    // Checks for updates now, only when configured.
    void checkNow();

Q_SIGNALS:
    void changed();
    // The updater was asked to check; nothing on this platform answers it.
    void checkRequested();

private:
    bool configured_ = false;
    bool automaticDownloads_ = false;
    bool autoCheck_ = false;
};

}  // namespace vantrel

/*
 * Claims a name on the session bus for one object and passes a later start's arguments to
 * whichever process holds that name. A start calls claim() first; on `taken` it can use
 * handOver(), whose bus call arrives in the owner's Activate() and leaves there as the activated()
 * signal. Claiming, serving and calling all go over the one connection opened in the constructor,
 * and holds_ records whether that connection owns the name.
 */
#include "platform/desktop/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

namespace vantrel::platform {

namespace {
const QString kPath = QStringLiteral("/org/vantrel/Vantrel");
const QString kInterface = QStringLiteral("org.vantrel.Vantrel");

// Each instance object talks over a connection of its own: a bus name belongs to a
// connection, and tests hold two instances in one process.
QString nextConnectionName() {
    static int counter = 0;
    return QStringLiteral("vantrel-instance-%1").arg(++counter);
}
}  // namespace

const QString SingleInstance::defaultServiceName = QStringLiteral("org.vantrel.Vantrel");

SingleInstance::SingleInstance(const QString& serviceName, QObject* parent)
    : QObject(parent),
      service_(serviceName),
      connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, nextConnectionName())) {}

SingleInstance::~SingleInstance() {
    release();
    QDBusConnection::disconnectFromBus(connection_.name());
}

SingleInstance::Claim SingleInstance::claim() {
    if (holds_) return Claim::primary;
    if (!connection_.isConnected() || !connection_.interface()) return Claim::noBus;
    // The object goes on the bus before the name is requested, so a start that finds the name
    // taken can already reach Activate(). A second claim() after `taken` finds the path registered
    // and skips this.
    if (!connection_.objectRegisteredAt(kPath) &&
        !connection_.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots))
        return Claim::noBus;
    const auto reply = connection_.interface()->registerService(service_, QDBusConnectionInterface::DontQueueService,
                                                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) return Claim::noBus;
    // A refusal because of another owner is still a valid reply and ends as `taken`; only a failed
    // call gives `noBus`.
    holds_ = reply.value() == QDBusConnectionInterface::ServiceRegistered;
    return holds_ ? Claim::primary : Claim::taken;
}

void SingleInstance::release() {
    // Lets the destructor run safely after an explicit release().
    if (!holds_) return;
    holds_ = false;
    if (connection_.isConnected()) connection_.unregisterService(service_);
}

bool SingleInstance::handOver(const QStringList& arguments, int timeoutMs) {
    if (!connection_.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(service_, kPath, kInterface, QStringLiteral("Activate"));
    call << arguments;
    QDBusPendingCallWatcher watcher(connection_.asyncCall(call, timeoutMs));
    if (!watcher.isFinished()) {
        QEventLoop loop;
        connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        // The bus ends the call at the timeout; this is only a guard against a lost reply.
        QTimer::singleShot(timeoutMs + 1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // When the guard timer ended the loop the watcher is still unfinished, which counts as failure
    // just like an error reply.
    return watcher.isFinished() && !watcher.isError();
}

void SingleInstance::Activate(const QStringList& arguments) { Q_EMIT activated(arguments); }

}  // namespace vantrel::platform

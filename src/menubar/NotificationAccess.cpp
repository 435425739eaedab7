/*
 * Learns from D-Bus replies whether notifications can be shown. GetServerInformation alone decides
 * the status, in refresh(); request() sends GetCapabilities, keeps its error text and then always
 * calls refresh(). Replies arrive through watchers owned by this object, so nothing blocks while
 * the service is slow.
 */
#include "menubar/NotificationAccess.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace vantrel {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusPendingCall ask(const QString& method, int timeoutMs) {
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, method);
    return QDBusConnection::sessionBus().asyncCall(call, timeoutMs);
}

// Nobody owns the service's name: the desktop has no notifications, which is a denial,
// not a failure of the request.
bool isAbsence(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}
}  // namespace

NotificationAccess& NotificationAccess::shared() {
    static NotificationAccess* instance = new NotificationAccess();  // lives for the process
    return *instance;
}

NotificationAccess::NotificationAccess(QObject* parent) : QObject(parent) {}

void NotificationAccess::refresh() {
    auto* watcher = new QDBusPendingCallWatcher(ask(QStringLiteral("GetServerInformation"), timeoutMs_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        // Every error counts as denied, a timeout included.
        publish(w->isError() ? Status::denied : Status::authorized);
    });
}

// The new status is stored before anyone is told, so listeners already read it. The handler runs
// on the change to authorized only, not on repeated successful refreshes.
void NotificationAccess::publish(Status status) {
    const Status old = status_;
    status_ = status;
    if (old != status) Q_EMIT changed();
    if (old != Status::authorized && status == Status::authorized && becameAuthorized_) becameAuthorized_();
}

void NotificationAccess::request() {
    if (busy_) return;
    busy_ = true;
    errorMessage_.clear();
    // Announces the busy state and the cleared error, not a new status.
    Q_EMIT changed();
    auto* watcher = new QDBusPendingCallWatcher(ask(QStringLiteral("GetCapabilities"), timeoutMs_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        busy_ = false;
        const QDBusError error = w->error();
        // A missing service leaves the text empty; the refresh below then reports it as denied.
        errorMessage_ = w->isError() && !isAbsence(error) ? error.message() : QString();
        Q_EMIT changed();
        refresh();
    });
}

}  // namespace vantrel

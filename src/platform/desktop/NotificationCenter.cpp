#include "platform/desktop/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>

namespace vantrel::platform {

namespace {
const QString kNoticeService = QStringLiteral("org.freedesktop.Notifications");
const QString kNoticePath = QStringLiteral("/org/freedesktop/Notifications");
}  // namespace

const QString NotificationCenter::defaultActionIdentifier = QStringLiteral("default");

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter* instance = new NotificationCenter();  // lives for the process
    return *instance;
}

std::optional<NotificationCategory> NotificationCenter::category(const QString& identifier) const {
    for (const NotificationCategory& c : categories_)
        if (c.identifier == identifier) return c;
    return std::nullopt;
}

void NotificationCenter::respond(const QString& actionIdentifier, const QVariantMap& userInfo) {
    if (handler_) handler_(actionIdentifier, userInfo);
}

void NotificationCenter::post(const NotificationRequest& request) {
    listen();
    queue_ << request;
    if (!sending_) sendNext();
}

void NotificationCenter::listen() {
    if (listening_) return;
    listening_ = true;
    QDBusConnection bus = this->bus();
    bus.connect(kNoticeService, kNoticePath, kNoticeService, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(kNoticeService, kNoticePath, kNoticeService, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

void NotificationCenter::sendNext() {
    if (queue_.isEmpty()) {
        sending_ = false;
        return;
    }
    sending_ = true;
    const NotificationRequest request = queue_.takeFirst();
    // Asked at each notice: the service may have changed since the last one.
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(kNoticeService, kNoticePath, kNoticeService, QStringLiteral("GetCapabilities"));
    send(ask, [this, request](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            Q_EMIT delivered(request.identifier, false);
            sendNext();
            return;
        }
        deliver(request, reply.value().contains(QStringLiteral("actions")));
    });
}

void NotificationCenter::deliver(const NotificationRequest& request, bool withActions) {
    QStringList actions;
    if (withActions) {
        actions << defaultActionIdentifier << QString();
        if (const auto c = category(request.categoryIdentifier))
            for (const NotificationAction& a : c->actions) actions << a.identifier << a.title;
    }
    const uint replaces = shown_.value(request.identifier, 0);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kNoticeService, kNoticePath, kNoticeService, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("vantrel"));
    call << QStringLiteral("Vantrel") << replaces << QStringLiteral("vantrel") << request.title << request.body
         << actions << hints << qint32(-1);
    send(call, [this, request, replaces](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError()) {
            const uint id = reply.value();
            if (replaces != 0 && replaces != id) userInfos_.remove(replaces);
            shown_.insert(request.identifier, id);
            userInfos_.insert(id, request.userInfo);
        }
        Q_EMIT delivered(request.identifier, !reply.isError());
        sendNext();
    });
}

QDBusConnection NotificationCenter::bus() const { return bus_ ? *bus_ : QDBusConnection::sessionBus(); }

void NotificationCenter::send(const QDBusMessage& call, std::function<void(QDBusPendingCallWatcher*)> answered) {
    const QDBusConnection connection = bus();
    const QDBusPendingCall pending =
        connection.isConnected()
            ? connection.asyncCall(call, timeoutMs_)
            : QDBusPendingCall::fromError(QDBusError(QDBusError::Disconnected, QStringLiteral("no session bus")));
    auto* watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answered = std::move(answered)](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                answered(w);
            });
}

void NotificationCenter::onActionInvoked(uint id, const QString& actionKey) {
    const auto it = userInfos_.constFind(id);
    if (it == userInfos_.constEnd()) return;  // not one of ours
    respond(actionKey, it.value());
}

void NotificationCenter::onNotificationClosed(uint id, uint) {
    userInfos_.remove(id);
    for (auto it = shown_.begin(); it != shown_.end();) it = it.value() == id ? shown_.erase(it) : std::next(it);
}

}  // namespace vantrel::platform

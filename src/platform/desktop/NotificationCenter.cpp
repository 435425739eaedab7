/*
 * Sends notices to the desktop's notification service over D-Bus without blocking, and routes the
 * user's answers back to the handler. A posted notice waits in a queue; sendNext asks for the
 * service's capabilities, deliver sends the notice, and finish reports the outcome and starts the
 * next one. Two maps tie our identifiers to the service's numbers and those numbers to the
 * caller's data; the service's closing signal clears both. Nothing here takes a lock and replies
 * arrive through the event loop, so the object belongs to one thread with a running loop.
 */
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

void NotificationCenter::post(const NotificationRequest& request, ShownHandler shown) {
    // Subscribed before anything is sent, so that an answer to the very first notice is not
    // missed.
    listen();
    queue_ << Pending{request, std::move(shown)};
    // While a notice is under way, its finish picks up the queue; starting here as well would let
    // two run at once.
    if (!sending_) sendNext();
}

void NotificationCenter::listen() {
    if (listening_) return;
    // The subscription is made once, on the bus in use at the first post, so a test has to set its
    // bus before posting to receive the signals.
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
    // Taken off the queue now and copied into the callbacks, which run after this function has
    // returned.
    const Pending pending = queue_.takeFirst();
    // Asked at each notice: the service may have changed since the last one.
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(kNoticeService, kNoticePath, kNoticeService, QStringLiteral("GetCapabilities"));
    send(ask, [this, pending](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            finish(pending, false);
            return;
        }
        deliver(pending, reply.value().contains(QStringLiteral("actions")));
    });
}

// `sending_` is still true while the callback and the signal run, so a notice posted from either
// is only queued, and the sendNext at the end takes it up. Calling sendNext first would put the
// next notice under way before this one is reported.
void NotificationCenter::finish(const Pending& pending, bool shown) {
    if (pending.shown) pending.shown(shown);
    Q_EMIT delivered(pending.request.identifier, shown);
    sendNext();
}

void NotificationCenter::deliver(const Pending& pending, bool withActions) {
    const NotificationRequest& request = pending.request;
    QStringList actions;
    if (withActions) {
        // The service expects a flat list of key and label pairs: a category with one action
        // "open" titled "Open" gives "default", "", "open", "Open". An unknown category leaves
        // just the default pair.
        actions << defaultActionIdentifier << QString();
        if (const auto c = category(request.categoryIdentifier))
            for (const NotificationAction& a : c->actions) actions << a.identifier << a.title;
    }
    // Read at sending time, when the previous notice's number is already stored. The service takes
    // 0 to mean a new notice.
    const uint replaces = shown_.value(request.identifier, 0);
    QDBusMessage call =
        QDBusMessage::createMethodCall(kNoticeService, kNoticePath, kNoticeService, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("vantrel"));
    // The last argument, -1, leaves the display time to the service.
    call << QStringLiteral("Vantrel") << replaces << QStringLiteral("vantrel") << request.title << request.body
         << actions << hints << qint32(-1);
    send(call, [this, pending, replaces](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError()) {
            const uint id = reply.value();
            // The service may answer with a new number: if 7 was to be replaced and 9 comes back,
            // the data under 7 is dropped and the identifier now leads to 9. With the same number,
            // the insert below overwrites the old data.
            if (replaces != 0 && replaces != id) userInfos_.remove(replaces);
            shown_.insert(pending.request.identifier, id);
            userInfos_.insert(id, pending.request.userInfo);
        }
        finish(pending, !reply.isError());
    });
}

void NotificationCenter::settle(int timeoutMs) const {
    const QDBusConnection connection = bus();
    if (!connection.isConnected()) return;
    // The bus answers in order: its answer to a ping comes after everything it sent before.
    connection.call(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
        QDBus::Block, timeoutMs);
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
                // Deletion waits for the event loop, so the watcher is still valid while
                // `answered` reads the reply from it.
                w->deleteLater();
                answered(w);
            });
}

void NotificationCenter::onActionInvoked(uint id, const QString& actionKey) {
    const auto it = userInfos_.constFind(id);
    if (it == userInfos_.constEnd()) return;  // not one of ours
    respond(actionKey, it.value());
}

// Once the number is forgotten, a later post under the same identifier goes out as a new notice.
// The map is keyed by identifier, so finding the number takes a walk through it.
void NotificationCenter::onNotificationClosed(uint id, uint) {
    userInfos_.remove(id);
    for (auto it = shown_.begin(); it != shown_.end();) it = it.value() == id ? shown_.erase(it) : std::next(it);
}

}  // namespace vantrel::platform

#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

namespace vantrel::platform {

struct NotificationAction {
    QString identifier;
    QString title;
    bool foreground = false;  // choosing it brings the program forward
};

// A kind of notice with the actions it offers, in the order shown.
struct NotificationCategory {
    QString identifier;
    QList<NotificationAction> actions;
};

// One notice to show. A notice with the identifier of one still shown takes its place.
struct NotificationRequest {
    QString identifier;
    QString title;
    QString body;
    QString categoryIdentifier;  // empty: no actions
    QVariantMap userInfo;        // handed back with the user's response
};

// The program's side of desktop notifications: the categories whose actions a notice
// offers, posting notices to the desktop's notification service
// (org.freedesktop.Notifications on the session bus), and the one handler that hears
// which action the user chose for a notice.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    // What a click on the notice itself reports (the desktop's default action).
    static const QString defaultActionIdentifier;

    static NotificationCenter& shared();
    explicit NotificationCenter(QObject* parent = nullptr) : QObject(parent) {}

    void setCategories(const QList<NotificationCategory>& categories) { categories_ = categories; }
    const QList<NotificationCategory>& categories() const { return categories_; }
    std::optional<NotificationCategory> category(const QString& identifier) const;

    using ResponseHandler = std::function<void(const QString& actionIdentifier, const QVariantMap& userInfo)>;
    void setResponseHandler(ResponseHandler handler) { handler_ = std::move(handler); }

    // The user answered a notice of ours: with one of its category's actions, or with the
    // default action. `userInfo` is what the notice was posted with.
    void respond(const QString& actionIdentifier, const QVariantMap& userInfo);

    // Shows the notice, replacing the one shown under the same identifier. Notices go to
    // the service one after another, each once the previous one has its number, so that
    // two posted at once under one identifier still give one notice. Actions are offered
    // only when the service lists "actions" among its capabilities. Failures (no service)
    // are dropped, as a notice the user does not allow would be; `shown`, when given, is
    // told once, on this thread, whether the service took the notice (as `delivered` is).
    using ShownHandler = std::function<void(bool shown)>;
    void post(const NotificationRequest& request, ShownHandler shown = {});

    // Returns once the bus has answered a call sent after everything before it (or after
    // `timeoutMs`), so that the answers and signals already on their way have been handled.
    // A program that ends right after a notice calls it last: left to the bus's own thread,
    // they would be handled while the process ends, after Qt's registry of types is gone
    // (which prints warnings).
    void settle(int timeoutMs) const;

    // How long an unanswered call may take before it counts as no answer.
    void setCallTimeoutForTesting(int ms) { timeoutMs_ = ms; }
    // The bus the notices go to in place of the session bus (a test's, or one not
    // connected); empty for the session bus again.
    void setBusForTesting(std::optional<QDBusConnection> bus) { bus_ = std::move(bus); }

Q_SIGNALS:
    // A posted notice has been handed to the service (`shown`) or could not be.
    void delivered(const QString& identifier, bool shown);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void listen();
    struct Pending {
        NotificationRequest request;
        ShownHandler shown;
    };
    void sendNext();
    void deliver(const Pending& pending, bool withActions);
    void finish(const Pending& pending, bool shown);
    QDBusConnection bus() const;
    // Sends `call`, and hands its reply to `answered`. Without a connected bus no reply would
    // ever come: the call then fails on the next turn of the event loop, as a refused call does.
    void send(const QDBusMessage& call, std::function<void(QDBusPendingCallWatcher*)> answered);

    QList<NotificationCategory> categories_;
    ResponseHandler handler_;
    QList<Pending> queue_;
    bool sending_ = false;
    bool listening_ = false;
    QHash<QString, uint> shown_;          // identifier -> the service's number of the notice
    QHash<uint, QVariantMap> userInfos_;  // the service's number -> what the notice carries
    int timeoutMs_ = 10'000;
    std::optional<QDBusConnection> bus_;
};

}  // namespace vantrel::platform

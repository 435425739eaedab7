#pragma once
#include <QObject>
#include <QString>
#include <functional>

namespace vantrel {

// Whether the program may show desktop notifications: "authorized" while the desktop's
// notification service (org.freedesktop.Notifications on the session bus) answers,
// "denied" when nothing answers. The bus is only ever asked asynchronously; answers are
// handled on the main thread.
class NotificationAccess : public QObject {
    Q_OBJECT
public:
    enum class Status { notDetermined, denied, authorized, provisional, ephemeral };

    static NotificationAccess& shared();
    explicit NotificationAccess(QObject* parent = nullptr);

    Status status() const { return status_; }
    bool busy() const { return busy_; }
    QString errorMessage() const { return errorMessage_; }

    // Asks the service again and publishes the status. When it turns to authorized from
    // any other status, the became-authorized handler runs once.
    void refresh();

    // Asks for permission (does nothing while a request is pending); when the answer
    // comes, clears busy, keeps the error's description (empty without an error) and
    // refreshes the status.
    void request();

    // Run when the status has just turned to authorized (the alert monitor resets what
    // it has told so far and checks again).
    void setBecameAuthorizedHandler(std::function<void()> handler) { becameAuthorized_ = std::move(handler); }

    // How long an unanswered call may take before it counts as no answer.
    void setCallTimeoutForTesting(int ms) { timeoutMs_ = ms; }

Q_SIGNALS:
    void changed();

private:
    void publish(Status status);

    Status status_ = Status::notDetermined;
    bool busy_ = false;
    QString errorMessage_;
    std::function<void()> becameAuthorized_;
    int timeoutMs_ = 10'000;
};

}  // namespace vantrel

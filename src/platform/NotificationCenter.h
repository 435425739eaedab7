#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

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

// The program's side of desktop notifications: the categories whose actions a notice
// offers, and the one handler that hears which action the user chose for a notice.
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

private:
    QList<NotificationCategory> categories_;
    ResponseHandler handler_;
};

}  // namespace vantrel::platform

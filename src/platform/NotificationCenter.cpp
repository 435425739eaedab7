/*
 * Looks up notification categories and passes the user's answers to the one registered handler.
 */
#include "platform/NotificationCenter.h"

namespace vantrel::platform {

const QString NotificationCenter::defaultActionIdentifier = QStringLiteral("default");

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter* instance = new NotificationCenter();  // lives for the process
    return *instance;
}

std::optional<NotificationCategory> NotificationCenter::category(const QString& identifier) const {
    // The first match wins when identifiers repeat. The result is a copy, so a later setCategories
    // does not alter it.
    for (const NotificationCategory& c : categories_)
        if (c.identifier == identifier) return c;
    return std::nullopt;
}

void NotificationCenter::respond(const QString& actionIdentifier, const QVariantMap& userInfo) {
    // Without a handler the answer is dropped.
    if (handler_) handler_(actionIdentifier, userInfo);
}

}  // namespace vantrel::platform

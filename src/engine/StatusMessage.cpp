#include "engine/StatusMessage.h"

#include "core/Assign.h"

namespace vantrel {

StatusMessage::StatusMessage(QObject* parent) : QObject(parent) {
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, [this] { put(QString(), false, false, false); });
}

void StatusMessage::set(const QString& text, bool hasIssues) { put(text, hasIssues, !hasIssues, true); }

void StatusMessage::setProgress(const QString& text) { put(text, false, false, true); }

void StatusMessage::setEverywhere(const QString& text, bool hasIssues) { put(text, hasIssues, !hasIssues, false); }

void StatusMessage::showPage(Page page) {
    if (page_ == page) return;
    page_ = page;
    if (boundPage_ && *boundPage_ != page) put(QString(), false, false, false);
}

void StatusMessage::put(const QString& text, bool hasIssues, bool expires, bool bound) {
    expiry_.stop();
    boundPage_ = bound && !text.isEmpty() ? page_ : std::nullopt;
    if (expires && !text.isEmpty()) expiry_.start(lifetime_);
    const bool a = assign(text_, text);
    const bool b = assign(hasIssues_, hasIssues);
    if (a || b) Q_EMIT changed();
}

}  // namespace vantrel

/*
 * Holds one message and a single-shot timer; set, setProgress and the timer's expiry all go
 * through put, so text, warning state and remaining lifetime change together.
 */
#include "core/MessageLine.h"

#include "core/Assign.h"

namespace vantrel {

MessageLine::MessageLine(QObject* parent) : QObject(parent) {
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, [this] { put(QString(), false, false); });
}

void MessageLine::set(const QString& text, bool hasIssues) { put(text, hasIssues, !hasIssues); }

void MessageLine::setProgress(const QString& text) { put(text, false, false); }

void MessageLine::put(const QString& text, bool hasIssues, bool expires) {
    // Stopped first, so that a timer left running by an earlier outcome cannot empty the line
    // under the message replacing it.
    expiry_.stop();
    if (expires && !text.isEmpty()) expiry_.start(lifetime_);
    const bool a = assign(text_, text);
    const bool b = assign(hasIssues_, hasIssues);
    said(text_);
    if (a || b) Q_EMIT changed();
}

}  // namespace vantrel

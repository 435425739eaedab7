/*
 * Binds a message to the page on show and clears it when another page comes up.
 */
#include "engine/StatusMessage.h"

namespace vantrel {

StatusMessage::StatusMessage(QObject* parent) : MessageLine(parent) {}

void StatusMessage::setEverywhere(const QString& text, bool hasIssues) {
    set(text, hasIssues);
    // Has to follow set(): a said() call would bind the message again.
    boundPage_.reset();
}

void StatusMessage::showPage(Page page) {
    if (page_ == page) return;
    page_ = page;
    if (boundPage_ && *boundPage_ != page) clear();
}

void StatusMessage::said(const QString& text) { boundPage_ = text.isEmpty() ? std::nullopt : page_; }

}  // namespace vantrel

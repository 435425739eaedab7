#pragma once
#include "core/MessageLine.h"
#include "engine/Page.h"

#include <QString>
#include <optional>

namespace vantrel {

// The one outcome line under the pages: a message line (see MessageLine for which message
// wins and how long each kind lives) whose messages belong to the page they were said on:
// - a message said on one page goes when the user turns to another page (showPage);
// - a notice said before any page was shown (setEverywhere) is not bound to a page.
class StatusMessage : public MessageLine {
    Q_OBJECT
public:
    explicit StatusMessage(QObject* parent = nullptr);

    // An outcome bound to no page: it lives as any outcome does, whichever page is shown.
    void setEverywhere(const QString& text, bool hasIssues);

    // The page on show; a message bound to another page goes.
    void showPage(Page page);

protected:
    void said(const QString& text) override;

private:
    std::optional<Page> page_;       // the page on show, once one was shown
    std::optional<Page> boundPage_;  // the page the message belongs to
};

}  // namespace vantrel

#pragma once
#include "engine/Page.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>

namespace vantrel {

// The one outcome line under the pages: the newest message, and whether it reports
// problems (shown as a warning). A new message always replaces the one shown, so a page
// never shows two outcomes at once. How long a message lives:
// - an outcome without problems goes after infoLifetime();
// - a warning stays until a newer message replaces it;
// - a message about work under way (setProgress) stays until its outcome replaces it;
// - a message said on one page goes when the user turns to another page (showPage);
//   a notice said before any page was shown (setEverywhere) is not bound to a page.
class StatusMessage : public QObject {
    Q_OBJECT
public:
    explicit StatusMessage(QObject* parent = nullptr);

    const QString& text() const { return text_; }
    bool hasIssues() const { return hasIssues_; }
    void set(const QString& text, bool hasIssues);
    void setProgress(const QString& text);
    void setEverywhere(const QString& text, bool hasIssues);
    void clear() { set(QString(), false); }

    // The page on show; a message bound to another page goes.
    void showPage(Page page);

    static constexpr std::chrono::milliseconds defaultInfoLifetime{30'000};
    std::chrono::milliseconds infoLifetime() const { return lifetime_; }
    void setInfoLifetimeForTesting(std::chrono::milliseconds lifetime) { lifetime_ = lifetime; }

Q_SIGNALS:
    void changed();

private:
    void put(const QString& text, bool hasIssues, bool expires, bool bound);

    QString text_;
    bool hasIssues_ = false;
    std::optional<Page> page_;       // the page on show, once one was shown
    std::optional<Page> boundPage_;  // the page the message belongs to
    std::chrono::milliseconds lifetime_ = defaultInfoLifetime;
    QTimer expiry_;
};

}  // namespace vantrel

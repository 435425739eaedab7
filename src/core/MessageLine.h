#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace vantrel {

// A message line: the newest message of a model, and whether it reports problems (shown
// as a warning). A new message always replaces the one held, so a line never shows two
// outcomes at once. How long a message lives:
// - an outcome without problems (set(text, false)) goes after infoLifetime();
// - a warning (set(text, true)) stays until a newer message replaces it;
// - a message about work under way (setProgress) stays until its outcome replaces it.
// A newer message starts its own lifetime. changed() tells every change of the text or
// of the warning state, an outcome going included; setting what is held changes nothing.
class MessageLine : public QObject {
    Q_OBJECT
public:
    explicit MessageLine(QObject* parent = nullptr);

    const QString& text() const { return text_; }
    bool hasIssues() const { return hasIssues_; }
    // An outcome; an empty text empties the line.
    void set(const QString& text, bool hasIssues);
    // Work under way, never a warning.
    void setProgress(const QString& text);
    void clear() { set(QString(), false); }

    static constexpr std::chrono::milliseconds defaultInfoLifetime{30'000};
    std::chrono::milliseconds infoLifetime() const { return lifetime_; }
    void setInfoLifetimeForTesting(std::chrono::milliseconds lifetime) { lifetime_ = lifetime; }

Q_SIGNALS:
    void changed();

protected:
    // Called with every message put on the line, before changed(): also with an empty one
    // when the line is emptied or an outcome goes. A line tied to a context (the page it
    // was said on) notes it here.
    virtual void said(const QString& text) { Q_UNUSED(text); }

private:
    void put(const QString& text, bool hasIssues, bool expires);

    QString text_;
    bool hasIssues_ = false;
    std::chrono::milliseconds lifetime_ = defaultInfoLifetime;
    QTimer expiry_;
};

}  // namespace vantrel

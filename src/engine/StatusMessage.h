#pragma once
#include <QObject>
#include <QString>

namespace vantrel {

// The outcome line under the pages: the last action's summary, and whether it reports
// problems (shown as a warning).
class StatusMessage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString& text() const { return text_; }
    bool hasIssues() const { return hasIssues_; }
    void set(const QString& text, bool hasIssues);
    void clear() { set(QString(), false); }

Q_SIGNALS:
    void changed();

private:
    QString text_;
    bool hasIssues_ = false;
};

}  // namespace vantrel

#pragma once
#include "kit/TextStyle.h"

#include <QWidget>

namespace vantrel {

class TextLabel;

// Shows a model's message line: the text after the information symbol in the information
// colour, or, when the message reports problems, after the warning symbol in the warning
// colour; hidden while there is nothing to say. The text wraps and can be selected and
// copied (a path, a command to run). Its accessible name is the text, and a warning is
// described as one. On a card of its own (a page's banner) or bare (a line inside a card or
// under the page). It knows no model: the page passes the line's text and warning state
// to setMessage() whenever the line changes.
class MessageBanner : public QWidget {
    Q_OBJECT
public:
    enum class Frame { card, bare };
    MessageBanner(Frame frame, TextStyle style, QWidget* parent = nullptr);

    void setMessage(const QString& text, bool hasIssues);
    QString text() const;
    bool hasIssues() const { return hasIssues_; }
    TextLabel* label() const { return label_; }

private:
    TextLabel* label_;
    bool hasIssues_ = false;
};

}  // namespace vantrel

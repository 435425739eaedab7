/*
 * Builds a column with one label, directly or inside a card, and shows the widget only while its
 * message has text. setMessage() changes text, symbol, colour, accessible strings and visibility
 * together, so they stay in step.
 */
#include "kit/MessageBanner.h"

#include "core/Tr.h"
#include "kit/Card.h"
#include "kit/TextLabel.h"

#include <QVBoxLayout>

namespace vantrel {

namespace {
const QString infoSymbol = QStringLiteral("info.circle");
const QString warningSymbol = QStringLiteral("exclamationmark.triangle.fill");
}  // namespace

MessageBanner::MessageBanner(Frame frame, TextStyle style, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // `holder` and `column` both move into the card below, so the label code after the branch
    // serves either frame.
    QWidget* holder = this;
    if (frame == Frame::card) {
        auto* card = new Card(12, Card::fillingBox(), this);
        column->addWidget(card);
        holder = card->content();
        auto* inside = new QVBoxLayout(holder);
        inside->setContentsMargins(0, 0, 0, 0);
        column = inside;
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    label_ = new TextLabel(QString(), textFont(style), Theme::lightBlue, infoSymbol, holder);
    label_->setSelectable(true);
    column->addWidget(label_);
    // The label is still empty here; the first setMessage() with text brings the banner up.
    setVisible(false);
}

void MessageBanner::setMessage(const QString& text, bool hasIssues) {
    hasIssues_ = hasIssues;
    label_->setText(text);
    label_->setSymbol(hasIssues ? warningSymbol : infoSymbol);
    label_->setColor(hasIssues ? Theme::yellow : Theme::lightBlue);
    setAccessibleName(text);
    // The empty description removes a warning left by an earlier message.
    setAccessibleDescription(hasIssues ? Vantrel::tr("Cảnh báo") : QString());
    setVisible(!text.isEmpty());
}

QString MessageBanner::text() const { return label_->text(); }

}  // namespace vantrel

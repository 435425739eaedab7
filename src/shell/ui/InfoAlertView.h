#pragma once
#include <QString>
#include <functional>

namespace vantrel {

// A modal message with a title, an explanation and one OK button.
void informAlert(const QString& title, const QString& text);

// Tests see the message instead of the dialog; an empty handler brings the dialog back.
void setInformHandlerForTesting(std::function<void(const QString& title, const QString& text)> handler);

}  // namespace vantrel

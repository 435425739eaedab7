#pragma once
#include <QString>
#include <functional>

class QObject;

namespace vantrel {

// Shows `path` in the desktop's file manager. When no file manager answers, calls `tell`
// (while `context` exists) with the message-line text that says so, so a click on a
// reveal button never does nothing silently.
void revealItem(const QString& path, const QObject* context, std::function<void(const QString& message)> tell);

// That text: no file manager could show the item, named in "~/" form.
QString revealFailedText(const QString& path);

}  // namespace vantrel

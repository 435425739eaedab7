#pragma once
#include <QString>

namespace vantrel {

// What the message line says when no file manager could show `path` (named in "~/" form).
QString revealFailedText(const QString& path);

}  // namespace vantrel

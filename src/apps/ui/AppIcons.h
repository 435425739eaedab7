#pragma once
#include <QIcon>
#include <QString>

namespace vantrel {

// The icon a launcher entry names: a file when the name is an absolute path, else the
// name looked up in the desktop's icon theme. A null icon when neither gives one; callers
// draw the "app" symbol then. Looked up once per name.
QIcon appIcon(const QString& iconName);

}  // namespace vantrel

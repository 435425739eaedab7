#pragma once
#include "kit/RowColumns.h"

#include <QIcon>
#include <QString>

namespace vantrel {

// The icon a launcher entry names: a file when the name is an absolute path, else the
// name looked up in the desktop's icon theme. A null icon when neither gives one (a file
// that is missing or holds no picture, a name the theme does not know); callers draw a
// symbol of ours then. Looked up once per name.
QIcon appIcon(const QString& iconName);

// A row cell's look for an application: its icon, filling the cell (dimmed on a disabled
// row), else our `fallback` symbol, `side` across and centred, in `color`.
RowLook appIconLook(const QString& iconName, const QString& fallback, int side, RowColor color);

}  // namespace vantrel

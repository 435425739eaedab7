#pragma once
#include "kit/RowColumns.h"

#include <QSize>
#include <QString>
#include <functional>

class QPainter;

namespace vantrel {

// A switch drawn in a row: a capsule filled in green when on, faint ink when off, its knob
// at that end; dimmed when it cannot act (or the row is disabled). A press held on it fades
// it, and with the keyboard on it, it shows the kit's focus ring.
inline constexpr QSize rowSwitchSize{34, 20};
void paintRowSwitch(QPainter& painter, const QRect& rect, bool on, bool switchable, const RowPaint& rp);

// The look of a row's switch, `on` or off: it acts on a click when `switchable` (and a click
// on it does nothing else when it does not), and a screen reader calls it `label`.
RowLook rowSwitchLook(bool on, bool switchable, const QString& label);

// A cell of a switch's size whose look, on each row, `look` gives (a switch's, or another
// where a row has none); a click on the switch calls `toggle` with the row.
RowCell rowSwitchCell(int gap, std::function<RowLook(const QModelIndex&)> look,
                      std::function<void(const QModelIndex&)> toggle);

}  // namespace vantrel

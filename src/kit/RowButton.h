#pragma once
#include "kit/RowColumns.h"
#include "kit/Theme.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

namespace vantrel {

// A button drawn in a row, as the kit's button widgets are drawn: the light one (title and
// symbol in the row's ink on faint ink) or the filled one (white semibold on its colour).
// A press held on it fades it as it fades them, the pointer resting on it deepens its face,
// and with the keyboard on it, it shows their focus ring.
struct RowButton {
    enum class Kind { ghost, primary };
    QString title;
    std::optional<QString> icon;
    Kind kind = Kind::ghost;
    Theme::Color color = Theme::blue;  // the filled one's
    int padX = 0;                      // beside the label; 0: 12 on the light one, 16 on the filled one
    QSize fixed = {};                  // a side above 0 takes the place of the label's with its padding

    QFont font() const;  // 13 pixels, semibold on the filled one
    QSize size() const;
    // Draws the button over all of `rect`, in the state `rp` gives it.
    void paint(QPainter& painter, const QRect& rect, const RowPaint& rp) const;
};

// The look of a row's button: it acts on a click, at its size in the middle of the cell,
// shows no tip of its own, and is called by its title.
RowLook rowButtonLook(const RowButton& button);

// A cell as large as `button`, showing it on every row; a click calls `call` with the row.
RowCell rowButtonCell(const RowButton& button, int gap, std::function<void(const QModelIndex&)> call);

}  // namespace vantrel

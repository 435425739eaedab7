#pragma once
#include "kit/Theme.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QModelIndex>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QStyleOptionViewItem;

namespace vantrel {

// The description of a list's rows that a RowDelegate paints and handles: cells at either
// end (a tick box, symbols, buttons, text columns), a stack of text lines between them
// (shortened or wrapped, with pills after a line's text), lines across the row under them,
// and what frames a row. A list of the program is one such description, not a delegate.

// What a row is painted with, for the parts a description paints itself.
struct RowPaint {
    const QStyleOptionViewItem& option;
    bool dark = false;
    bool enabled = true;
    QColor ink;  // the palette's text colour, dimmed on a disabled row
    // The cell being painted, when it is a control: the pointer rests on it, a press is
    // held on it, the keyboard is on it (shown while the list has the focus).
    bool hovered = false;
    bool pressed = false;
    bool focused = false;
};

// A colour of a row's part: a theme colour, or none for the palette's text colour.
using RowColor = std::optional<Theme::Color>;

// What a row asks of the model, by role or computed.
using RowText = std::function<QString(const QModelIndex&)>;
RowText roleText(int role);

using RowPainter = std::function<void(QPainter&, const QRect&, const QModelIndex&, const RowPaint&)>;

// What a cell shows on one row.
struct RowLook {
    enum class Kind { none, tick, lockedTick, symbol, text, spinner, custom };
    Kind kind = Kind::none;
    QString name;  // the symbol's name, or the text
    RowColor color;
    // A symbol's (or the indicator's) side, centred in the cell (at its top in rows whose
    // cells sit at the top); 0 draws it as large as the cell.
    int side = 0;
    RowPainter paint;  // custom: draws into the cell (its control's area, where it has one)
    // Shown while the pointer rests on what is drawn; empty: no tip there; none: the tip
    // of the line or row beneath.
    std::optional<QString> tip;
    bool acts = false;   // a click on it runs the cell's action (a tick box's: when the row is checkable)
    bool holds = false;  // a click on it does nothing else, even when it does not act
    // A custom look's control (a button, a switch): its size, centred in the cell; it takes
    // the clicks and shows the tip there. Empty: the whole cell.
    QSize area;
    // What a screen reader calls the control; empty: its text, else its tip.
    QString label;
};

// The common looks: a text, a symbol (`side` 0: as large as the cell), a tick box.
RowLook textLook(const QString& text, RowColor color = std::nullopt);
RowLook symbolLook(const QString& name, RowColor color = std::nullopt, int side = 0);
RowLook tickLook();

// What a click on a cell (or the row) does.
struct RowAction {
    enum class Kind {
        none,
        toggle,     // Qt::CheckStateRole to its other value, through setData
        check,      // Qt::CheckStateRole to Checked, through setData
        reveal,     // shows the path under `pathRole` in the file manager
        quickLook,  // shows the path under `pathRole` in the in-application preview
        call,       // runs `call`
    };
    Kind kind = Kind::none;
    int pathRole = 0;
    std::function<void(const QModelIndex&)> call;
};

// A cell at the leading or the trailing end of a row.
struct RowCell {
    int width = 0;   // 0: a text's width
    int height = 0;  // 0: a text's font height (or the look's side); -1: the band's height
    int gap = 0;     // between it and the next cell inward, or the text stack
    bool keepsRoom = true;  // takes its room on rows where it shows nothing
    QFont font;             // a text's
    int align = Qt::AlignLeft | Qt::AlignVCenter;  // a text's, in the cell
    bool inkWidth = false;  // a text's width: its box at the font (else its advance)
    // A text wider than this (width 0) wraps at words onto two lines within it, the second
    // shortened where it goes on; 0: a text keeps to one line.
    int maxWidth = 0;
    std::function<RowLook(const QModelIndex&)> look;
    RowAction action;
};

// A pill after a line's text. Pills never reach past their line: where the line's room
// after its least text room is too small for them, the last ones are shortened, and those
// that cannot show a letter are left out.
struct RowPill {
    QString text;
    Theme::Color color;
};

// A line of the text stack, or (under) one across the row below the band.
struct RowLine {
    RowText text;
    QFont font;
    RowColor color;
    enum class Fit { elideRight, elideMiddle, wrap };
    Fit fit = Fit::elideRight;
    int maxLines = 0;  // wrap: at most so many lines, the last shortened (0: as many as needed)
    // Room above the font's ascent for marks stacked on a letter: none, the room the
    // font's tallest Vietnamese capitals need (the same on every row), or the room this
    // row's text needs.
    enum class Marks { none, font, text };
    Marks marks = Marks::none;
    // The text sits below the room for marks (else the text and that room are centred
    // together).
    bool belowMarks = true;
    bool band = false;  // as tall as the band, the text centred in it
    std::function<QList<RowPill>(const QModelIndex&)> pills;
    int pillGap = 0;
    bool reservePill = false;  // as tall as a pill even on rows without one
    bool pillsTop = false;     // pills at the line's top (else centred on it)
    bool pillAfterInk = false;  // a pill follows the shortened text (else the room it had)
    bool tip = false;           // the pointer over the line shows its whole text
    bool skipEmpty = false;     // an empty text takes no line, nor the gap before it
    int height = 0;             // a drawn line (paint set): its height
    RowPainter paint;           // draws the line itself
};

// Where a row's items line up: at the top of its content, or centred on its band.
enum class RowAlign { top, centre };

struct RowColumns {
    QMargins pad;
    int gap = 0;  // between the text stack and the cells either side of it
    RowAlign align = RowAlign::top;
    // RowAlign::centre: the band the cells and the stack centre on, from the content's
    // top; 0: the whole row inside the padding.
    std::function<int()> band;
    int lineGap = 0;
    int rowGap = 0;          // below every row but the last
    int minTextWidth = 0;    // the text stack's least width
    int minTextRoom = 0;     // a line's text's least room once its pills are placed
    QList<RowCell> lead;     // from the leading edge inward
    QList<RowCell> trail;    // from the trailing edge inward
    QList<RowLine> lines;    // the text stack, top down
    QList<RowLine> under;    // across the row below the band, top down

    // A row's height without the gap below it, where every row has one; else the
    // height follows the content.
    std::function<int()> fixedHeight;
    // Rows whose layout the description paints whole (a group's header): it paints them
    // and they have no cells.
    std::function<bool(const QModelIndex&)> whole;
    RowPainter paintWhole;
    RowPainter background;  // under the content, over the row's rectangle
    enum class Divider { none, full, inset };
    Divider divider = Divider::none;  // the hairline under a row
    Theme::Color dividerColor = Theme::line;
    bool dividerUnderLast = false;
    int dividerRoom = 0;  // the height it adds to a row

    bool tickFocus = true;   // a tick box shows the row's focus
    bool widthHint = false;  // a row's size hint has the row's width (else 1: the view's)

    RowText rowTip;        // the pointer elsewhere on the row
    RowAction rowAction;   // a click elsewhere on the row
    RowText accessibleText;  // what a screen reader says for a row; empty: its texts in order
};

}  // namespace vantrel

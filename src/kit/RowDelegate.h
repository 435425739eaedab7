#pragma once
#include "kit/RowColumns.h"
#include "kit/RowMeasures.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QPersistentModelIndex>
#include <QTimer>

class QAbstractItemView;
class QKeyEvent;

namespace vantrel {

// Paints the rows of a list from its description (RowColumns) and handles them as a
// person uses them: a click on a cell runs its action (a tick box asks the model through
// setData, a button reveals, previews or calls), Space ticks the current row, the pointer
// shows the tip of the part it rests on. The press is left to the view, which makes the
// row current; the release acts, and a double click is no second action.
//
// A cell that acts (a button, a switch) is a control, as the kit's buttons are: it shows
// the pointer resting on it and a press held on it; a press acts only when it is released
// on the control it began on. Left and Right put the keyboard on the current row's
// controls in turn (it shows the focus ring), Space or Enter presses the one it is on, Esc
// leaves it; a screen reader hears that control's name before the row's text.
class RowDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    RowDelegate(RowColumns columns, QAbstractItemView* view);

    const RowColumns& columns() const { return columns_; }

    // What a screen reader says for a row: the description's text, else the row's
    // texts in the order they are shown.
    QString accessibleText(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

Q_SIGNALS:
    // No file manager answered a click on a row's reveal button; `message` says so.
    void revealFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A control of a row: its row and its cell.
    struct Control {
        QPersistentModelIndex row;
        const RowCell* cell = nullptr;
        bool operator==(const Control&) const = default;
        bool on(const QModelIndex& index) const { return cell && row == index; }
    };
    // The control under `at` in the viewport, if any.
    Control controlAt(const QPoint& at) const;
    // The controls of a row, left to right.
    QList<const RowCell*> controlsOf(const QModelIndex& index) const;
    // What a screen reader calls the control `cell` on `index`.
    QString controlLabel(const RowCell& cell, const QModelIndex& index) const;
    void setControl(Control& which, Control now);
    bool keyPress(const QKeyEvent& key);

    void act(const RowAction& action, QAbstractItemModel* model, const QModelIndex& index);
    bool isWhole(const QModelIndex& index) const { return columns_.whole && columns_.whole(index); }
    int rowHeight(int width, const QModelIndex& index) const;
    // Moves the turning indicators of the rows that show one; stops when there are none.
    void turn();

    RowColumns columns_;
    QAbstractItemView* view_;
    // The view's viewport, kept from the start: the event filter compares with it and never
    // calls into a view that may be in the middle of its destruction.
    QWidget* viewport_;
    mutable RowMeasures measures_;
    // Rows' heights at a width, by what they depend on: a list asks for every row's
    // height each time it is laid out, and rows that show the same texts share one.
    mutable QHash<QString, int> heights_;
    mutable QTimer spin_;
    int angle_ = 0;
    Control hovered_;   // the pointer rests on it
    Control pressed_;   // a press began on it and is held
    Control released_;  // the press just released, for the release's action
    Control keyed_;     // the keyboard is on it (while its row is current)
};

}  // namespace vantrel
